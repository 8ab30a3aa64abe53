// ESLint over the project's JavaScript, run from the source tree's root with this file and its
// packages installed in the build tree (docs/tools/package.json): the page's modules, the
// browser tests and benchmark, and the web edition's pre-script.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        rules: {
            'eqeqeq': 'error',
            'no-var': 'error',
            'prefer-const': 'error',
            'no-unused-vars': ['error', {caughtErrors: 'none'}],
        },
    },
    {
        files: ['docs/src/**/*.js'],
        languageOptions: {
            sourceType: 'module',
            globals: {...globals.browser, createQuadrel: 'readonly'},
        },
        rules: {
            // The page's script is bound to the module in small pieces.
            'max-lines-per-function': ['error', {max: 40, skipBlankLines: true, skipComments: true}],
        },
    },
    {
        files: ['tests/web/**/*.js', 'bench/web/**/*.js'],
        // Their page.evaluate() callbacks run in the page.
        languageOptions: {sourceType: 'commonjs', globals: {...globals.node, ...globals.browser}},
    },
    {
        files: ['docs/sw.js'],
        languageOptions: {sourceType: 'script', globals: {...globals.serviceworker}},
    },
    {
        files: ['web/NoFetch.js'],
        languageOptions: {sourceType: 'script', globals: {Module: 'writable'}},
    },
    {
        files: ['docs/tools/eslint.config.mjs'],
        languageOptions: {sourceType: 'module'},
    },
];

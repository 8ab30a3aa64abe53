// What the browser tests share: their arguments, a headless Chromium with a fresh profile, and
// axe-core's audit.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {same} = require('./checks.js');

const kChromium = '/usr/bin/chromium';

// The command line's --name value pairs as {name: value}.
function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2)
        options[argv[i].replace(/^--/, '')] = argv[i + 1];
    return options;
}

// Debian's Chromium, headless, with a profile of its own made in `work`: {browser, profile}.
async function launchBrowser(work) {
    const profile = fs.mkdtempSync(path.join(work, 'profile-'));
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        // A key that scrolls the page scrolls it at once, before its check.
        '--disable-smooth-scrolling', `--user-data-dir=${profile}`
    ];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch(
        {executablePath: kChromium, ignoreDefaultArgs: true, args: [...args, 'about:blank'], pipe: true});
    return {browser, profile};
}

// axe-core's audit of the page as it stands: no serious or critical violation.
async function audit(page, what) {
    await page.addScriptTag({path: require.resolve('axe-core')});
    const found = await page.evaluate(async () => {
        const result = await window.axe.run(document, {resultTypes: ['violations'], preload: false});
        return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    same(found, [], `axe-core, ${what}: serious or critical violations`);
}

module.exports = {kChromium, parseArguments, launchBrowser, audit};

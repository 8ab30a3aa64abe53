#!/usr/bin/env node
// The live page's figures in headless Chromium, printed, never asserted: the script's size; the
// start (start_up.js) and a key press (key_press.js), each against the bare-module page that
// bare_module.js writes, as ratios to it; the start's layout shift; the main thread's idle share
// while the scenario runs at its 100 ticks a second; Lighthouse's scores.
//
// Usage: measure_page.js --page INDEX_HTML --tools DIR [--loads N] [--rounds N] [--keys N]
//        [--seconds S] [--parts start,shift,keys,scenario,lighthouse]
// (DIR: where Lighthouse, pinned by this folder's package-lock.json, is installed by npm ci.)
// (puppeteer-core is found through NODE_PATH: the browser tests' node_modules.)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');
const {writeBareModulePage} = require('./bare_module.js');
const {measureKeys} = require('./key_press.js');
const {metric} = require('./figures.js');
const {measureLighthouse, measureShift, measureStart} = require('./start_up.js');

function parseArguments(argv) {
    const options = {loads: 9, rounds: 9, keys: 60, seconds: 5,
                     parts: 'start,shift,keys,scenario,lighthouse'};
    for (let i = 0; i < argv.length; i += 2)
        options[argv[i].replace(/^--/, '')] = argv[i + 1];
    return options;
}

const kArgs = [
    '--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--window-size=1200,900'
];

// A browser with a fresh profile of its own; close() ends it and removes the profile.
async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quadrel-bench-'));
    const args = [...kArgs, `--user-data-dir=${profile}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const launchOptions = {executablePath: '/usr/bin/chromium', ignoreDefaultArgs: true, args};
    const browser = await puppeteer.launch({...launchOptions, pipe: true});
    return {
        browser,
        launchOptions,
        close: async () => {
            await browser.close();
            fs.rmSync(profile, {recursive: true, force: true});
        },
    };
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const pageFile = path.resolve(options.page);
    const dir = path.dirname(pageFile);
    for (const file of ['quadrel.js', 'live.js', 'live.css']) {
        const bytes = fs.readFileSync(path.join(dir, file));
        console.log(
            `${file}: ${bytes.length} bytes, ${zlib.gzipSync(bytes, {level: 9}).length} gzipped`);
    }
    const parts = new Set(options.parts.split(','));
    const bareDir = writeBareModulePage(dir);
    if (parts.has('start'))
        await measureStart(launch, pageFile, bareDir, Number(options.loads));

    const {browser, launchOptions, close} = await launch();
    try {
        if (parts.has('shift'))
            await measureShift(browser, pageFile);
        if (parts.has('keys'))
            await measureKeys(browser, pageFile, bareDir,
                              {rounds: Number(options.rounds), keys: Number(options.keys)});

        if (parts.has('scenario'))
            await measureScenario(browser, pathToFileURL(pageFile).href, Number(options.seconds));
        if (parts.has('lighthouse'))
            await measureLighthouse(puppeteer, launchOptions, pageFile, options.tools);
    } finally {
        await close();
        fs.rmSync(bareDir, {recursive: true, force: true});
    }
}

// The scenario: the main thread's busy share over a few seconds of ticks.
async function measureScenario(browser, url, seconds) {
    const page = await browser.newPage();
    await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    await page.goto(url);
    await page.evaluate(() => window.quadrelReady);
    const box = await page.evaluate(() => {
        const r = document.querySelector('.live-canvas').getBoundingClientRect();
        return {x: r.left + 700, y: r.top + 500};
    });
    await page.mouse.click(box.x, box.y);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const ticksBefore = await page.evaluate(() => window.quadrel.ticks());
    const taskBefore = await metric(cdp, 'TaskDuration');
    const scenarioScriptBefore = await metric(cdp, 'ScriptDuration');
    const started = Date.now();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const taskAfter = await metric(cdp, 'TaskDuration');
    const scenarioScriptAfter = await metric(cdp, 'ScriptDuration');
    const ticksAfter = await page.evaluate(() => window.quadrel.ticks());
    const wall = (Date.now() - started) / 1000;
    await page.mouse.click(box.x, box.y);
    const busy = (taskAfter - taskBefore) / wall;
    console.log(
        `scenario: ${
            ((ticksAfter - ticksBefore) / wall).toFixed(1)} ticks a second, main thread ` +
        `busy ${(100 * busy).toFixed(2)} % (script ${
            (100 * (scenarioScriptAfter - scenarioScriptBefore) / wall).toFixed(2)} %),` +
        ` idle ${(100 * (1 - busy)).toFixed(2)} %`);
    await page.close();
}

main().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
});

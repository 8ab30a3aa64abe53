#!/usr/bin/env node
// The live page's figures in headless Chromium, printed, never asserted: the script's size, the
// time from navigation to the first picture against a bare canvas page and the start's layout
// shift (start_up.js), Lighthouse's scores, the script time from a key press to its new
// picture, and the main thread's idle share while the scenario runs at its 100 ticks a second.
//
// Usage: measure_page.js --page INDEX_HTML --tools DIR [--loads N] [--keys N] [--seconds S]
// (DIR: where Lighthouse, pinned by this folder's package-lock.json, is installed by npm ci.)
// (puppeteer-core is found through NODE_PATH: the browser tests' node_modules.)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');
const {measureLighthouse, measureStart} = require('./start_up.js');

function parseArguments(argv) {
    const options = {loads: 20, keys: 500, seconds: 5};
    for (let i = 0; i < argv.length; i += 2)
        options[argv[i].replace(/^--/, '')] = argv[i + 1];
    return options;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) =>
    `median ${median(values).toFixed(3)}, min ${Math.min(...values).toFixed(3)}, ` +
    `max ${Math.max(...values).toFixed(3)}`;

async function metric(cdp, name) {
    const {metrics} = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === name).value;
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

    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quadrel-bench-'));
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        `--user-data-dir=${profile}`, '--window-size=1200,900', 'about:blank'
    ];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch(
        {executablePath: '/usr/bin/chromium', ignoreDefaultArgs: true, args, pipe: true});
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
        const url = pathToFileURL(pageFile).href;

        // Navigation to the first picture, against a bare canvas page; the start's layout shift.
        await measureStart(browser, pageFile, Number(options.loads));
        await page.goto(url);
        await page.evaluate(() => window.quadrelReady);

        // The key-down handler alone: the step and the paint in the module, for keys dispatched to
        // the canvas one by one (the picture reaches the canvas at the next frame, below).
        const perKey = await page.evaluate((count) => {
            const canvas = document.querySelector('.live-canvas');
            const codes = ['KeyA', 'KeyS', 'KeyQ', 'Numpad7', 'Numpad4', 'Numpad8'];
            const times = [];
            for (let i = 0; i < count; ++i) {
                const code = codes[i % codes.length];
                const key = code.startsWith('Numpad') ? code.slice(6) : code.slice(3).toLowerCase();
                const event =
                    new KeyboardEvent('keydown', {code, key, bubbles: true, cancelable: true});
                const start = performance.now();
                canvas.dispatchEvent(event);
                times.push(performance.now() - start);
            }
            return times;
        }, Number(options.keys));
        console.log(
            `key-down handler, script ms (${options.keys} keys, timer resolution of ` +
            `the page): ${range(perKey)}, mean ${
                (perKey.reduce((a, b) => a + b) / perKey.length).toFixed(4)}`);

        // The same through the browser's input, each key's picture drawn in the frame after it:
        // all the script a key costs, as Chromium counts it (with the small evaluation that
        // waits for the frame; an empty frame's cost is measured alone and taken off).
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        const keys = Number(options.keys);
        const nextFrame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
        const scriptPerStep = async (step) => {
            const before = await metric(cdp, 'ScriptDuration');
            for (let i = 0; i < keys; ++i) {
                await step(i);
                await nextFrame();
            }
            return ((await metric(cdp, 'ScriptDuration')) - before) * 1000 / keys;
        };
        for (const rate of [1, 4]) {
            await cdp.send('Emulation.setCPUThrottlingRate', {rate});
            const empty = await scriptPerStep(async () => {});
            const withKey = await scriptPerStep((i) => page.keyboard.press(i % 2 ? 'KeyA' : 'KeyW'));
            console.log(
                `key press to its picture on the next frame, CPU ${rate === 1 ? 'at its speed' : `slowed ${rate}x`}, ` +
                `script ms per key (Chromium's ScriptDuration): ${(withKey - empty).toFixed(4)} (${
                    withKey.toFixed(4)} with the frame's wait, ${empty.toFixed(4)} for the wait alone)`);
        }
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});

        // The scenario: the main thread's busy share over a few seconds of ticks.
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
        await new Promise((resolve) => setTimeout(resolve, Number(options.seconds) * 1000));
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
    } finally {
        await browser.close();
    }
    await measureLighthouse(puppeteer, {executablePath: '/usr/bin/chromium', ignoreDefaultArgs: true,
                                        args}, pageFile, options.tools);
    fs.rmSync(profile, {recursive: true, force: true});
}

main().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
});

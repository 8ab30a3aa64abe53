// A key on the live page against the same key on the bare-module page (bare_module.js), printed,
// never asserted: all the main thread's work from the key's input to its picture on screen
// (Chromium's TaskDuration: the input, the script, style, layout, paint), per key, at the
// machine's speed and with the CPU slowed 4x as on a cheap phone. The keys alternate between two
// that each write another last action into the status strip, so each key changes the strip.
// Both pages are measured in turn in rounds in one browser; each round gives a ratio. Beside it,
// the main thread's CPU time (ThreadTime), which a loaded machine's waits for a CPU do not swell
// as they swell TaskDuration's wall time.
'use strict';
const {pathToFileURL} = require('url');
const {figures, metric} = require('./figures.js');

const kKeys = ['KeyA', 'KeyS'];  // вращение вокруг XY, вращение вокруг XZ
const kMetrics = ['TaskDuration', 'ThreadTime', 'ScriptDuration', 'RecalcStyleDuration',
                  'LayoutDuration'];

async function metrics(cdp) {
    const values = {};
    for (const name of kMetrics)
        values[name] = await metric(cdp, name);
    return values;
}

// The time between two keys: room for each key's frame even with the CPU slowed.
const kKeyPeriodMs = 40;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The main thread's ms per key, the keys kKeyPeriodMs apart, less the same time with no key. The
// wait asks nothing of the page, so that what is subtracted is small and steady and what is left
// is the key's own work. Each run starts a second after the last, when what the page does once
// the keys pause (it tells assistive technology the texts) is done.
async function perKey(tab, keys) {
    const {page, cdp} = tab;
    const run = async (step) => {
        await pause(1000);
        const before = await metrics(cdp);
        for (let i = 0; i < keys; ++i) {
            await step(i);
            await pause(kKeyPeriodMs);
        }
        const after = await metrics(cdp);
        return Object.fromEntries(kMetrics.map((m) => [m, (after[m] - before[m]) * 1000 / keys]));
    };
    const empty = await run(async () => {});
    const withKey = await run((i) => page.keyboard.press(kKeys[i % kKeys.length]));
    return Object.fromEntries(kMetrics.map((m) => [m, withKey[m] - empty[m]]));
}

async function openTab(browser, url, ready) {
    const page = await browser.newPage();
    await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
    await page.goto(url);
    await page.evaluate(ready);
    await page.focus('canvas');
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    return {page, cdp};
}

async function measureKeys(browser, pageFile, bareDir, {rounds, keys}) {
    const tabs = {
        page: await openTab(browser, pathToFileURL(pageFile).href, () => window.quadrelReady),
        bare: await openTab(browser, pathToFileURL(`${bareDir}/bare.html`).href,
                            () => new Promise((resolve) => {
                                const wait = () => performance.getEntriesByName('quadrel-keys').length
                                    ? resolve() : setTimeout(wait, 5);
                                wait();
                            })),
    };
    for (const rate of [1, 4]) {
        const runs = {page: [], bare: []};
        for (let round = 0; round <= rounds; ++round) {
            for (const which of ['page', 'bare']) {
                const tab = tabs[which];
                await tab.page.bringToFront();
                await tab.page.focus('canvas');
                await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate});
                const result = await perKey(tab, keys);
                if (round > 0)  // the first round warms both pages up
                    runs[which].push(result);
            }
        }
        const what = rate === 1 ? 'CPU at its speed' : `CPU slowed ${rate}x`;
        const of = (which, name) => runs[which].map((r) => r[name]);
        console.log(`key press to its picture, ${what}, ${rounds} rounds of ${keys} keys ` +
                    `(${kKeys.join(', ')} in turn), main-thread ms per key:`);
        console.log(`  all of it (TaskDuration): ${figures(of('page', 'TaskDuration'),
                                                            of('bare', 'TaskDuration'))}`);
        console.log(`  its CPU time (ThreadTime): ${figures(of('page', 'ThreadTime'),
                                                             of('bare', 'ThreadTime'))}`);
        for (const [name, label] of [['ScriptDuration', 'script'], ['RecalcStyleDuration', 'style'],
                                     ['LayoutDuration', 'layout']]) {
            console.log(`  of which ${label}: page ${figures(of('page', name))}, bare page ${
                figures(of('bare', name))}`);
        }
    }
    for (const tab of Object.values(tabs)) {
        await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
        await tab.page.close();
    }
}

module.exports = {measureKeys};

// The live page's start next to a bare page, printed, never asserted: the time from navigation
// to the first picture of the page and of a bare page that draws the same start-up picture on an
// 800 x 600 canvas, loaded in turn in one run, at the machine's speed and with the CPU slowed 4x
// as on a cheap phone; the layout shift of the page's start on a desktop and on a phone; and
// Lighthouse's scores over a local server, where Lighthouse installs from npm.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
// The page served as a host serves it, by the browser tests' server.
const {serve} = require(path.join(__dirname, '..', '..', 'tests', 'web', 'serve.js'));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A page with nothing but a canvas on which an inline script draws these segments (one-pixel
// lines stepped along their major axis, as the window draws them) and marks its first picture.
function writeBarePage(folder, segments) {
    const file = path.join(folder, 'bare.html');
    fs.writeFileSync(file, `<!doctype html>
<html lang="ru"><head><meta charset="utf-8"><title>bare</title></head><body>
<canvas width="800" height="600"></canvas>
<script>
const segments = ${JSON.stringify(segments)};
const canvas = document.querySelector('canvas');
const context = canvas.getContext('2d', {alpha: false});
const image = context.createImageData(800, 600);
const pixels = new Uint32Array(image.data.buffer).fill(0xffffffff);
for (const [x1, y1, x2, y2] of segments) {
    const steps = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1), 1);
    for (let i = 0; i < steps; ++i) {
        const x = Math.round(x1 + (x2 - x1) * i / steps);
        const y = Math.round(y1 + (y2 - y1) * i / steps);
        if (x >= 0 && y >= 0 && x < 800 && y < 600)
            pixels[y * 800 + x] = 0xff000000;
    }
}
context.putImageData(image, 0, 0);
performance.mark('quadrel-first-picture');
</script></body></html>
`);
    return pathToFileURL(file).href;
}

async function firstPicture(page, url) {
    await page.goto(url);
    const mark = await page.waitForFunction(
        () => performance.getEntriesByName('quadrel-first-picture')[0], {polling: 'raf'});
    return mark.evaluate((entry) => entry.startTime);
}

// The page and the bare page loaded in turn, `loads` times each; the first load of each is left
// out (the files' first read from disk).
async function againstBare(page, url, bareUrl, loads, what) {
    const times = {page: [], bare: []};
    for (let i = 0; i <= loads; ++i) {
        const pageTime = await firstPicture(page, url);
        const bareTime = await firstPicture(page, bareUrl);
        if (i > 0) {
            times.page.push(pageTime);
            times.bare.push(bareTime);
        }
    }
    const [live, bare] = [median(times.page), median(times.bare)];
    console.log(`first picture after navigation, ${what}, median of ${loads} loads each: page ${
        live.toFixed(1)} ms, bare canvas page ${bare.toFixed(1)} ms (${(live / bare).toFixed(2)}x)`);
}

// The sum of the layout shifts of the page's start (none with recent input), at one viewport.
async function layoutShift(page, url, viewport, what) {
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
        window.quadrelShift = 0;
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                if (!entry.hadRecentInput)
                    window.quadrelShift += entry.value;
            }
        }).observe({type: 'layout-shift', buffered: true});
    });
    await page.goto(url, {waitUntil: 'load'});
    await page.evaluate(() => window.quadrelReady);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const shift = await page.evaluate(() => window.quadrelShift);
    console.log(`layout shift of the start, ${what}: ${shift.toFixed(4)}`);
}

async function measureStart(browser, pageFile, loads) {
    const page = await browser.newPage();
    await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
    const url = pathToFileURL(pageFile).href;
    await page.goto(url);
    await page.evaluate(() => window.quadrelReady);
    const segments = await page.evaluate(() => window.quadrel.segments());
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quadrel-bare-'));
    const bareUrl = writeBarePage(folder, segments);
    const cdp = await page.createCDPSession();
    await againstBare(page, url, bareUrl, loads, 'CPU at its speed');
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await againstBare(page, url, bareUrl, loads, 'CPU slowed 4x');
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    await page.close();
    for (const [viewport, what] of [[{width: 1200, height: 900}, 'desktop 1200x900'],
                                    [{width: 390, height: 844, deviceScaleFactor: 3,
                                      isMobile: true, hasTouch: true}, 'phone 390x844']]) {
        const shiftPage = await browser.newPage();
        await layoutShift(shiftPage, url, viewport, what);
        await shiftPage.close();
    }
    fs.rmSync(folder, {recursive: true, force: true});
}

// ---- Lighthouse over a local server ---------------------------------------------------------


// Lighthouse, pinned by this folder's package-lock.json, installed into `tools` by npm ci; null
// with the reason when it does not install.
async function loadLighthouse(tools) {
    try {
        if (!fs.existsSync(path.join(tools, 'node_modules', 'lighthouse'))) {
            fs.mkdirSync(tools, {recursive: true});
            for (const file of ['package.json', 'package-lock.json'])
                fs.copyFileSync(path.join(__dirname, file), path.join(tools, file));
            childProcess.execFileSync('npm', ['ci', '--ignore-scripts', '--no-audit', '--no-fund',
                                              '--loglevel=error'], {cwd: tools, stdio: 'pipe'});
        }
        const where = (name) => pathToFileURL(path.join(tools, 'node_modules', 'lighthouse', name)).href;
        return {
            run: (await import(where('core/index.js'))).default,
            desktop: (await import(where('core/config/desktop-config.js'))).default,
        };
    } catch (error) {
        return {reason: String(error.message || error).split('\n')[0]};
    }
}

async function measureLighthouse(puppeteer, launchOptions, pageFile, tools) {
    const lighthouse = await loadLighthouse(tools);
    if (!lighthouse.run) {
        console.log(`Lighthouse: none, it did not install from npm (${lighthouse.reason})`);
        return;
    }
    const server = await serve(path.dirname(pageFile));
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const browser = await puppeteer.launch({...launchOptions, pipe: false,
        args: [...launchOptions.args, '--remote-debugging-port=0']});
    try {
        const port = Number(new URL(browser.wsEndpoint()).port);
        for (const [what, config] of [['mobile', undefined], ['desktop', lighthouse.desktop]]) {
            const result = await lighthouse.run(url, {port, output: 'json', logLevel: 'error',
                onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo']}, config);
            const scores = Object.values(result.lhr.categories)
                .map((c) => `${c.title} ${Math.round(100 * c.score)}`).join(', ');
            console.log(`Lighthouse ${result.lhr.lighthouseVersion}, ${what}, over a local server: ${scores}`);
        }
    } finally {
        await browser.close();
        server.close();
    }
}

module.exports = {measureStart, measureLighthouse};

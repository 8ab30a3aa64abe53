// The live page's start next to its floor, printed, never asserted: the time from navigation to
// the first picture and to the moment the keys work, for the page and for the bare-module page
// (bare_module.js), each load in a browser of its own with a fresh profile (nothing cached, no
// service worker), the two pages loaded in turn, from file:// and over http (the browser tests'
// server, which compresses as a host does), at the machine's speed and with the CPU slowed 4x as
// on a cheap phone; the layout shift of the page's start on a desktop and on a phone; and
// Lighthouse's scores over a local server, where Lighthouse installs from npm.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const {figures} = require('./figures.js');
// The page served as a host serves it, by the browser tests' server.
const {serve} = require(path.join(__dirname, '..', '..', 'tests', 'web', 'serve.js'));

const kMarks = ['quadrel-first-picture', 'quadrel-keys'];

// One load in a fresh browser: the times of both marks after navigation, in ms.
async function oneStart(launch, url, rate) {
    const {browser, close} = await launch();
    try {
        const [page] = await browser.pages();
        await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setCPUThrottlingRate', {rate});
        await page.goto(url, {waitUntil: 'domcontentloaded'});
        const marks = await page.waitForFunction((names) => {
            const entries = names.map((name) => performance.getEntriesByName(name)[0]);
            return entries.every(Boolean) && entries.map((entry) => entry.startTime);
        }, {polling: 50, timeout: 60000}, kMarks);
        return await marks.jsonValue();
    } finally {
        await close();
    }
}

// `loads` starts of each page in turn, for each origin and CPU rate.
async function measureStart(launch, pageFile, bareDir, loads) {
    const servers = [await serve(path.dirname(pageFile)), await serve(bareDir)];
    const http = (server, file) => `http://127.0.0.1:${server.address().port}/${file}`;
    const origins = [
        ['from file://', pathToFileURL(pageFile).href, pathToFileURL(path.join(bareDir, 'bare.html')).href],
        ['over http', http(servers[0], 'index.html'), http(servers[1], 'bare.html')],
    ];
    try {
        for (const [where, url, bareUrl] of origins) {
            for (const rate of [1, 4]) {
                const times = {page: [], bare: []};
                for (let i = 0; i < loads; ++i) {
                    times.page.push(await oneStart(launch, url, rate));
                    times.bare.push(await oneStart(launch, bareUrl, rate));
                }
                const what = rate === 1 ? 'CPU at its speed' : `CPU slowed ${rate}x`;
                console.log(`start, ${where}, ${what}, ${loads} loads each in fresh profiles:`);
                kMarks.forEach((mark, m) => {
                    const label = m === 0 ? 'first picture' : 'keys work';
                    console.log(`  ${label}: ${figures(times.page.map((t) => t[m]),
                                                        times.bare.map((t) => t[m]))}`);
                });
            }
        }
    } finally {
        for (const server of servers)
            server.close();
    }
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

async function measureShift(browser, pageFile) {
    const url = pathToFileURL(pageFile).href;
    for (const [viewport, what] of [[{width: 1200, height: 900}, 'desktop 1200x900'],
                                    [{width: 390, height: 844, deviceScaleFactor: 3,
                                      isMobile: true, hasTouch: true}, 'phone 390x844']]) {
        const shiftPage = await browser.newPage();
        await layoutShift(shiftPage, url, viewport, what);
        await shiftPage.close();
    }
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

module.exports = {measureLighthouse, measureShift, measureStart};

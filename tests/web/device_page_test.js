#!/usr/bin/env node
// The live page on the devices students carry, in Debian's Chromium, headless, with puppeteer's
// emulated viewports and touch: at every size of the table the viewer fits the width without
// sideways scrolling, the picture keeps 4:3 and is drawn at the device's resolution with the same
// segments, the key buttons take a finger, the dialog opens centred and every menu item lies on
// the screen; taps through both stages' menus, a closing tap, the mouse's diagonal path into a
// submenu, a walk through the menus by keyboard alone, axe-core's audit, full screen, and, served
// over http from this machine alone, the service worker's offline reload.
//
// Usage: device_page_test.js --page INDEX_HTML --work DIR
'use strict';
const fs = require('fs');
const path = require('path');
const {serve} = require('./serve.js');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');

const kChromium = '/usr/bin/chromium';
// width, height, device pixel ratio, touch
const kViewports = [
    [320, 640, 2, true], [360, 740, 3, true], [390, 844, 3, true], [820, 1180, 2, true],
    [1024, 768, 1, false], [1366, 768, 1, false], [1280, 800, 1.5, false], [1920, 1080, 2, false],
];
// The least size of a target for a finger, CSS px.
const kFingerPx = 44;

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2)
        options[argv[i].replace(/^--/, '')] = argv[i + 1];
    return options;
}

const {check, same, run} = require('./checks.js');
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function launch(work) {
    const profile = fs.mkdtempSync(path.join(work, 'profile-'));
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        '--disable-smooth-scrolling', `--user-data-dir=${profile}`
    ];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch(
        {executablePath: kChromium, ignoreDefaultArgs: true, args: [...args, 'about:blank'], pipe: true});
    return {browser, profile};
}

async function openPage(browser, url, [width, height, ratio, touch]) {
    const page = await browser.newPage();
    page.on('console', (message) => {
        check(message.type() !== 'error', `${width}x${height}: console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => check(false, `${width}x${height}: page error: ${error.message}`));
    await page.setViewport(
        {width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch});
    await page.goto(url);
    await page.evaluate(() => window.quadrelReady);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    return page;
}

// ---- what the page shows at one size -------------------------------------------------------

// The sizes of the viewer's parts, the page's width, and whether the picture shows its segments.
async function measure(page) {
    return page.evaluate(() => {
        const canvas = document.querySelector('#live canvas');
        const r = canvas.getBoundingClientRect();
        const ratio = window.devicePixelRatio;
        const outside = [...document.querySelectorAll('#live *')]
            .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden' &&
                         !e.closest('.live-submenu') && !e.closest('dialog'))
            .filter((e) => e.getBoundingClientRect().right > window.innerWidth + 0.5)
            .map((e) => e.className || e.tagName);
        const keys = [...document.querySelectorAll('.live-key')].map((b) => b.getBoundingClientRect());
        // Each segment's middle, clipped to the picture, must be dark in the backing store.
        const context = canvas.getContext('2d');
        const image = context.getImageData(0, 0, canvas.width, canvas.height);
        const scale = canvas.width / 800;
        const dark = (x, y) => {
            for (let dy = -1; dy <= 1; ++dy) {
                for (let dx = -1; dx <= 1; ++dx) {
                    const i = 4 * ((Math.round(y) + dy) * canvas.width + Math.round(x) + dx);
                    if (image.data[i] < 128)
                        return true;
                }
            }
            return false;
        };
        const middles = window.quadrel.segments()
            .map(([x1, y1, x2, y2]) => [(x1 + x2) / 2 + 0.5, (y1 + y2) / 2 + 0.5])
            .filter(([x, y]) => x > 2 && y > 2 && x < 798 && y < 598);
        const darkPixels = image.data.filter((v, i) => i % 4 === 0 && v < 128).length;
        // The window's rule at any ratio: each lit pixel of the picture at its own size is a
        // block of ceil(ratio) device pixels at its place scaled down to a whole pixel.
        const own = window.quadrel.pixels();
        const rule = new Uint8Array(canvas.width * canvas.height);
        const [blockX, blockY] = [Math.ceil(canvas.width / 800), Math.ceil(canvas.height / 600)];
        for (let y = 0; y < 600; ++y) {
            for (let x = 0; x < 800; ++x) {
                if (own[4 * (y * 800 + x)] === 255)
                    continue;
                const [left, top] = [Math.floor(x * canvas.width / 800), Math.floor(y * canvas.height / 600)];
                for (let v = top; v < Math.min(top + blockY, canvas.height); ++v)
                    rule.fill(1, v * canvas.width + left, v * canvas.width + Math.min(left + blockX, canvas.width));
            }
        }
        const unlike = rule.filter((lit, i) => lit !== (image.data[4 * i] === 0 ? 1 : 0)).length +
            image.data.filter((v, i) => i % 4 !== 3 && v !== 0 && v !== 255).length;
        return {
            pageWidth: document.documentElement.scrollWidth,
            innerWidth: window.innerWidth,
            shown: [r.width, r.height],
            store: [canvas.width, canvas.height],
            wanted: [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)],
            outside,
            smallestKey: [Math.min(...keys.map((k) => k.width)), Math.min(...keys.map((k) => k.height))],
            keyData: [...document.querySelectorAll('.live-key')].map((b) => b.dataset.key),
            segments: window.quadrel.segments(),
            undrawn: middles.filter(([x, y]) => !dark(x * scale, y * scale)).length,
            darkPixels,
            unlike,
            storePixels: canvas.width * canvas.height,
        };
    });
}

// width: the viewport's (a phone's browser widens its layout to a page wider than the screen).
function checkFit(size, width, m, reference) {
    check(m.pageWidth <= width && m.innerWidth === width,
          `${size}: the page is ${m.pageWidth} px wide, its layout ${m.innerWidth}, on a screen of ${width}`);
    same(m.outside, [], `${size}: parts of the viewer beyond the right edge`);
    check(Math.abs(m.shown[0] * 3 - m.shown[1] * 4) < 2, `${size}: the picture is ${m.shown} CSS px, not 4:3`);
    check(m.shown[0] <= 800, `${size}: the picture is wider than it may be`);
    same(m.store, m.wanted, `${size}: the backing store against the shown size in device pixels`);
    same(m.segments, reference, `${size}: the segments against the desktop's`);
    check(m.undrawn === 0, `${size}: ${m.undrawn} segments without dark pixels at their middle`);
    check(m.unlike === 0, `${size}: ${m.unlike} device pixels not as the window's rule lights them`);
    check(m.smallestKey[0] >= kFingerPx && m.smallestKey[1] >= kFingerPx,
          `${size}: a key button of ${m.smallestKey} CSS px`);
}

// Every item of every submenu, opened one after the other, lies within the screen's width.
async function menusOnScreen(page, size) {
    const beyond = await page.evaluate(async () => {
        const found = [];
        const entries = [...document.querySelectorAll('.live-menubar li.has-submenu')];
        for (const li of entries) {
            [li, ...entries.filter((o) => o.contains(li))].forEach((o) => o.classList.add('open'));
            await new Promise((resolve) => requestAnimationFrame(resolve));
            for (const b of li.querySelectorAll(':scope > ul > li > button')) {
                const r = b.getBoundingClientRect();
                if (r.left < 0 || r.right > window.innerWidth + 0.5)
                    found.push(b.textContent);
            }
            entries.forEach((o) => o.classList.remove('open'));
        }
        return found;
    });
    same(beyond, [], `${size}: menu items beyond the screen`);
}

async function dialogCentred(page, size) {
    await page.evaluate(() => document.querySelector('[data-command="57670"]').click());
    const box = await page.evaluate(() => {
        const r = document.querySelector('.live-dialog').getBoundingClientRect();
        const view = document.documentElement;
        return {left: r.left, right: view.clientWidth - r.right, top: r.top,
                bottom: view.clientHeight - r.bottom};
    });
    check(box.left >= 0 && box.right >= 0 && Math.abs(box.left - box.right) <= 2 &&
          Math.abs(box.top - box.bottom) <= 2, `${size}: the dialog is not centred: ${JSON.stringify(box)}`);
    await page.click('.live-ok');
}

// ---- touch --------------------------------------------------------------------------------

const menuButton = (page, label, scope = '.live-menubar') => page.evaluateHandle((wanted, from) => {
    const open = [...document.querySelectorAll(`${from} button`)].filter(
        (b) => b.textContent === wanted && b.getClientRects().length);
    return open[0] || null;
}, label, scope);

async function tap(page, label) {
    const button = await menuButton(page, label);
    if (!(await button.evaluate((b) => b !== null)))
        throw new Error(`no menu item ${label} on screen`);
    await button.tap();
}

const openMenus = (page) => page.evaluate(
    () => [...document.querySelectorAll('.live-menubar li.open > button')].map((b) => b.textContent));
const kinds = (page) => page.evaluate(() => window.quadrel.kinds());
const ticks = (page) => page.evaluate(() => window.quadrel.ticks());

async function touchMenus(page, size) {
    await tap(page, 'проекция на 3D');
    await tap(page, 'центральные');
    await tap(page, 'одноточечная');
    same(await openMenus(page), [], `${size}: the menus after a tapped choice`);
    await tap(page, 'проекция на 2D');
    await tap(page, 'косоугольные');
    await tap(page, 'кабинетная');
    same(await kinds(page), {proj3d: 7, proj2d: 6}, `${size}: the kinds chosen by tap`);
    await tap(page, 'проекция на 2D');
    same(await openMenus(page), ['проекция на 2D'], `${size}: a tap opens a menu title`);
    await tap(page, 'проекция на 2D');
    same(await openMenus(page), [], `${size}: a second tap closes it`);
    // A tap on the picture while a menu is open closes the menu and does nothing else.
    await tap(page, 'файл');
    const before = await ticks(page);
    await page.tap('.live-canvas');
    await pause(200);
    same(await openMenus(page), [], `${size}: a tap outside closes the menu`);
    same(await ticks(page), before, `${size}: the closing tap started nothing`);
    // Later than a double tap, whose second press toggles nothing, as a double click's.
    await pause(700);
    await page.tap('.live-canvas');
    await pause(300);
    check((await ticks(page)) > 0, `${size}: a tap on the picture starts the scenario`);
    await page.tap('.live-canvas');
}

// ---- mouse --------------------------------------------------------------------------------

const centre = (page, label) => menuButton(page, label).then((b) => b.evaluate((e) => {
    const r = e.getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2, left: r.left, right: r.right};
}));

// From a submenu's entry straight to the third item of its submenu, across the next entry.
async function diagonalPath(page) {
    for (let attempt = 1; attempt <= 5; ++attempt) {
        await page.mouse.move(5, 700);
        await pause(400);
        const bar = await centre(page, 'проекция на 2D');
        await page.mouse.move(bar.x, bar.y);
        const entry = await centre(page, 'аксонометрические');
        await page.mouse.move(entry.x, entry.y, {steps: 4});
        await pause(50);
        const target = await centre(page, 'триметрия');
        await page.mouse.move(target.left + 10, target.y, {steps: 12});
        await page.mouse.click(target.left + 10, target.y);
        same(await kinds(page).then((k) => k.proj2d), 4, `diagonal path, try ${attempt}: the item chosen`);
        same(await ticks(page), 0, `diagonal path, try ${attempt}: the scenario`);
        await page.evaluate(() => document.querySelector('[data-command="40025"]').click());
    }
}

// ---- keyboard alone --------------------------------------------------------------------------

const focused = (page) => page.evaluate(() => {
    const e = document.activeElement;
    return e.classList.contains('live-canvas') ? 'picture' : e.textContent.trim();
});

async function keys(page, ...names) {
    for (const name of names)
        await page.keyboard.press(name);
}

async function keyboardWalk(page) {
    await page.focus('.live-canvas');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    same(await focused(page), 'файл', 'keyboard: Shift+Tab from the picture reaches the menu bar');
    await keys(page, 'ArrowRight');
    same(await focused(page), 'проекция на 2D', 'keyboard: Right along the bar');
    await keys(page, 'ArrowDown', 'ArrowDown', 'ArrowRight');
    same(await focused(page), 'диметрия', 'keyboard: Down opens, Right opens the submenu');
    same(await openMenus(page), ['проекция на 2D', 'аксонометрические'], 'keyboard: the open menus');
    await keys(page, 'End');
    same(await focused(page), 'триметрия', 'keyboard: End');
    await keys(page, 'Home', 'ArrowDown');
    same(await focused(page), 'изометрия', 'keyboard: Home, Down');
    await keys(page, 'ArrowLeft');
    same(await focused(page), 'аксонометрические', 'keyboard: Left closes the submenu');
    await keys(page, 'ArrowRight', 'End', 'Enter');
    same(await kinds(page).then((k) => k.proj2d), 4, 'keyboard: Enter chooses');
    same(await focused(page), 'picture', 'keyboard: the focus back on the picture after a choice');
    same(await openMenus(page), [], 'keyboard: the menus closed after a choice');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await keys(page, 'Home', 'ArrowDown');
    same(await openMenus(page), ['файл'], 'keyboard: Home, Down opens файл');
    // A greyed item is reached and announced, and Enter on it does nothing; a letter goes to the
    // next item that begins with it.
    await keys(page, 'ArrowRight');
    same(await focused(page), 'тетраэдр', 'keyboard: the greyed item is reached');
    same(await page.evaluate(() => document.activeElement.getAttribute('aria-disabled')), 'true',
        'keyboard: the greyed item is announced as unavailable');
    await keys(page, 'Enter');
    same(await openMenus(page), ['файл', 'загрузить'], 'keyboard: Enter on a greyed item');
    const letter = async (text) => {
        const cdp = await page.target().createCDPSession();
        for (const type of ['keyDown', 'keyUp'])
            await cdp.send('Input.dispatchKeyEvent', {type, key: text, text});
        await cdp.detach();
    };
    await letter('г');
    same(await focused(page), 'гиперкуб', 'keyboard: type-ahead');
    await letter('Е');
    same(await focused(page), 'ещё', 'keyboard: type-ahead takes either case');
    await letter('я');
    same(await focused(page), 'ещё', 'keyboard: a letter no item begins with');
    await keys(page, 'Escape');
    same(await openMenus(page), [], 'keyboard: Escape closes');
    same(await focused(page), 'picture', 'keyboard: Escape gives the focus to the picture');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await keys(page, 'ArrowDown', 'Tab');
    same(await openMenus(page), [], 'keyboard: Tab leaving the bar closes its menu');
    // No key scrolls the page while the picture has the focus; Tab still leaves it.
    await page.focus('.live-canvas');
    await keys(page, 'Space', 'End', 'PageDown', 'ArrowDown', 'Home');
    same(await page.evaluate(() => window.scrollY), 0, 'keyboard: the page scrolled under the picture');
    await keys(page, 'Tab');
    check((await focused(page)) !== 'picture', 'keyboard: Tab leaves the picture');
    // "в инет" takes the focus to the text it shows, so that Page Down reads on.
    await page.focus('.live-canvas');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await keys(page, 'End', 'Enter', 'Home', 'Enter');
    const atText = await page.evaluate(() => [window.scrollY,
        document.activeElement === document.getElementById('live').nextElementSibling]);
    check(atText[1], 'keyboard: в инет gives the focus to the text below');
    await keys(page, 'PageDown');
    check((await page.evaluate(() => window.scrollY)) > atText[0], 'keyboard: Page Down reads on');
    await page.evaluate(() => window.scrollTo(0, 0));
}

// ---- axe-core -----------------------------------------------------------------------------

async function audit(page, what) {
    await page.addScriptTag({path: require.resolve('axe-core')});
    const found = await page.evaluate(async () => {
        const result = await window.axe.run(document, {resultTypes: ['violations'], preload: false});
        return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    same(found, [], `axe-core, ${what}: serious or critical violations`);
}

// ---- full screen --------------------------------------------------------------------------

async function fullScreen(page, size) {
    await page.click('.live-fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await pause(200);
    const m = await measure(page);
    check(m.shown[0] > 800 || m.innerWidth <= 800, `${size}, full screen: the picture is ${m.shown} CSS px`);
    check(Math.abs(m.shown[0] * 3 - m.shown[1] * 4) < 2, `${size}, full screen: the picture is not 4:3`);
    same(m.store, m.wanted, `${size}, full screen: the backing store`);
    check(m.undrawn === 0, `${size}, full screen: segments not drawn`);
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => document.fullscreenElement === null);
}

// ---- served over http: installable, and offline after one visit -----------------------------


// Keys, an on-screen key and a click pressed while the module is still on its way are kept and
// applied in order once it is ready: the same picture as the same presses after it.
async function earlyPresses(browser, folder) {
    const server = await serve(folder);
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const context = await browser.createBrowserContext();
    const press = async (page) => {
        await page.keyboard.press('KeyA');
        await page.keyboard.press('KeyS');
        await page.click('.live-key[data-key="PgUp"]');
        await page.keyboard.press('Numpad8');
    };
    const early = await context.newPage();
    await early.setViewport({width: 1366, height: 768});
    await early.setRequestInterception(true);
    let held = null;
    early.on('request', (request) => {
        if (request.url().endsWith('/quadrel.js'))
            held = request;
        else
            request.continue();
    });
    await early.goto(url, {waitUntil: 'domcontentloaded'});
    await early.waitForFunction(() => performance.getEntriesByName('quadrel-first-picture').length);
    check(await early.evaluate(() => window.quadrel === undefined && document.querySelectorAll(
        '#live .live-canvas').length === 1), 'early: the start-up picture before the module');
    await press(early);
    await early.waitForFunction(() => true);
    held.continue();
    await early.evaluate(() => window.quadrelReady);
    const state = (page) => page.evaluate(async () => {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        return {segments: window.quadrel.segments(), status: window.quadrel.status()};
    });
    const kept = await state(early);
    const later = await openPage(context, url, [1366, 768, 1, false]);
    await press(later);
    const after = await state(later);
    same(kept.status, after.status, 'early: the texts after presses before the module');
    same(kept, after, 'early: presses before the module against the same after it');
    await context.close();
    await new Promise((resolve) => server.close(resolve));
}

async function offline(browser, folder) {
    const server = await serve(folder);
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const page = await openPage(browser, url, kViewports[2]);
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        const data = await (await fetch(link.href)).json();
        const icons = await Promise.all(data.icons.map((i) => fetch(i.src).then((r) => r.ok)));
        return {name: Boolean(data.name), start: data.start_url, display: data.display, icons};
    });
    same(manifest, {name: true, start: './index.html', display: 'standalone', icons: [true, true]},
         'served: the manifest');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000})
        .catch(() => {});
    const drawn = await page.evaluate(() => window.quadrel.segments());
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections && server.closeAllConnections();
    await page.reload();
    await page.evaluate(() => window.quadrelReady);
    const again = await page.evaluate(async () => {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        const image = document.querySelector('img[src="img/start.png"]');
        image.scrollIntoView();
        await image.decode().catch(() => {});
        return {segments: window.quadrel.segments(), picture: image.naturalWidth};
    });
    same(again.segments, drawn, 'offline: the viewer after a reload without the server');
    check(again.picture > 0, 'offline: the page\'s pictures after a reload without the server');
    await page.close();
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const work = path.resolve(options.work);
    fs.rmSync(work, {recursive: true, force: true});
    fs.mkdirSync(work, {recursive: true});
    const pageFile = path.resolve(options.page);
    const url = pathToFileURL(pageFile).href;
    const {browser, profile} = await launch(work);

    const desktop = await openPage(browser, url, [1366, 768, 1, false]);
    const reference = (await measure(desktop)).segments;
    check(await desktop.evaluate(() => !document.querySelector('link[rel=manifest]') &&
                                   !(navigator.serviceWorker && navigator.serviceWorker.controller)),
          'from a file: no manifest and no service worker');
    await audit(desktop, 'the desktop');
    await desktop.evaluate(() => document.querySelector('[data-command="57670"]').click());
    await audit(desktop, 'the key dialog open');
    await desktop.click('.live-ok');
    await diagonalPath(desktop);
    await keyboardWalk(desktop);
    await desktop.close();

    for (const viewport of kViewports) {
        const size = `${viewport[0]}x${viewport[1]} at ${viewport[2]}${viewport[3] ? ' touch' : ''}`;
        const page = await openPage(browser, url, viewport);
        checkFit(size, viewport[0], await measure(page), reference);
        await menusOnScreen(page, size);
        await dialogCentred(page, size);
        if (viewport[0] === 390)
            await audit(page, 'the phone');
        if (viewport[3])
            await touchMenus(page, size);
        if (viewport[0] === 1920)
            await fullScreen(page, size);
        console.log(`${size}: checked`);
        await page.close();
    }

    await earlyPresses(browser, path.dirname(pageFile));
    await offline(browser, path.dirname(pageFile));
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
}

run(main);

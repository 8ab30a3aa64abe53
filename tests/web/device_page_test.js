#!/usr/bin/env node
// The live page on the devices students carry, in Debian's Chromium, headless, with puppeteer's
// emulated viewports and touch: at every size of the table the viewer fits the width without
// sideways scrolling, the picture keeps 4:3 and is drawn at the device's resolution with the same
// segments, the key buttons take a finger, the dialog opens centred and every menu item lies on
// the screen; taps through both stages' menus, a closing tap, the mouse's diagonal path into a
// submenu, a walk through the menus by keyboard alone, axe-core's audit, full screen, one screen
// on a phone, drags and held keys, texts that fit in both of the page's fonts, and, served over
// http from this machine alone, the service worker's scope, cache and offline reloads.
//
// Usage: device_page_test.js --page INDEX_HTML --work DIR
'use strict';
const fs = require('fs');
const path = require('path');
const {serve} = require('./serve.js');
const {pathToFileURL} = require('url');

// width, height, device pixel ratio, touch
const kViewports = [
    [320, 640, 2, true], [360, 740, 3, true], [740, 360, 3, true], [390, 844, 3, true],
    [412, 915, 2.625, true], [820, 1180, 2, true], [1024, 768, 1, false], [1366, 768, 1, false],
    [1280, 800, 1.5, false], [1920, 1080, 2, false],
];
// A phone: its bar, whole picture and status strip on one screen, in both orientations.
const isPhone = ([width, height, , touch]) => touch && Math.min(width, height) < 600;
// The least size of a target for a finger, CSS px.
const kFingerPx = 44;

const {check, same, run} = require('./checks.js');
const {parseArguments, launchBrowser, audit} = require('./browser.js');
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const launch = launchBrowser;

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
            innerHeight: window.innerHeight,
            bar: document.querySelector('.live-bar').getBoundingClientRect().toJSON(),
            status: document.querySelector('.live-status').getBoundingClientRect().toJSON(),
            fullScreenButton: [...document.querySelectorAll('#live button')]
                .find((b) => b.textContent === 'во весь экран').getBoundingClientRect().toJSON(),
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
    check(m.fullScreenButton.bottom <= m.innerHeight && m.fullScreenButton.top >= 0,
          `${size}: «во весь экран» at ${m.fullScreenButton.top} CSS px, off the first screen`);
}

// At the top of the page a phone shows the bar, the whole picture and the status strip at once.
function checkOneScreen(size, m) {
    check(m.bar.top >= 0 && m.status.bottom <= m.innerHeight + 0.5,
          `${size}: the bar from ${m.bar.top} to the status strip's end at ${m.status.bottom}, ` +
          `on a screen ${m.innerHeight} CSS px tall`);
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

// ---- what assistive technology and a newcomer read ---------------------------------------------

// The viewer is a named region; a line above the picture says what to do first; "сценарий" says
// whether the scenario runs.
async function namedParts(page) {
    const live = await page.$('#live');
    const node = await page.accessibility.snapshot({root: live});
    same([node.role, Boolean(node.name)], ['region', true], 'the viewer as a named region');
    const hint = await page.evaluate(() => {
        const line = document.querySelector('.live-hint');
        return [line.textContent.length > 0, line.getBoundingClientRect().bottom <=
                document.querySelector('.live-canvas').getBoundingClientRect().top];
    });
    same(hint, [true, true], 'a line above the picture on what to do first');
    const scenario = '.live-menubar [role=menuitemcheckbox]';
    const states = [];
    for (let i = 0; i < 2; ++i) {
        states.push(await page.$eval(scenario, (item) => item.getAttribute('aria-checked')));
        await page.$eval(scenario, (item) => item.click());
    }
    states.push(await page.$eval(scenario, (item) => item.getAttribute('aria-checked')));
    same(states, ['false', 'true', 'false'], '«сценарий»: its on/off state');
}

// ---- full screen --------------------------------------------------------------------------

// Phones and a tablet both ways, a laptop at scale 2, a projector, a 4K monitor.
const kFullScreens = [
    [740, 360, 3, true], [360, 740, 3, true], [412, 915, 2.625, true], [820, 1180, 2, true],
    [1180, 820, 2, true], [1366, 768, 2, false], [1024, 768, 1, false], [3840, 2160, 1, false],
];

const activate = (page, touch, selector) => (touch ? page.tap(selector) : page.click(selector));

// The picture, the bar, the status strip, the shown keys and the focus in full screen.
const fullScreenState = (page) => page.evaluate(() => {
    const box = (selector) => {
        const e = document.querySelector(selector);
        return e.getClientRects().length ? e.getBoundingClientRect().toJSON() : null;
    };
    const canvas = document.querySelector('.live-canvas');
    const ratio = window.devicePixelRatio;
    return {
        screen: [window.innerWidth, window.innerHeight], canvas: box('.live-canvas'),
        bar: box('.live-bar'), status: box('.live-status'), keys: box('.live-keys'),
        store: [canvas.width, canvas.height],
        wanted: [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)],
        focused: document.activeElement === canvas,
    };
});
const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
    b.top < a.bottom - 0.5;

// In full screen the picture is the largest 4:3 box between the bar and the status strip, the keys
// fold away, the picture has the focus (a key works at once); the data-show-keys button shows the
// keys beside it, and Escape leaves.
async function fullScreen(browser, url, viewport) {
    const size = `${viewport[0]}x${viewport[1]} at ${viewport[2]}${viewport[3] ? ' touch' : ''}`;
    const page = await openPage(browser, url, viewport);
    const enter = await page.evaluateHandle(() => [...document.querySelectorAll('#live button')]
        .find((b) => b.textContent === 'во весь экран'));
    await (viewport[3] ? enter.tap() : enter.click());
    await page.waitForFunction(() => document.fullscreenElement === document.getElementById('live'));
    await pause(300);
    const m = await fullScreenState(page);
    const room = [m.screen[0], m.status.top - m.bar.bottom];
    const largest = Math.min(room[0], room[1] * 4 / 3);
    console.log(`${size}, full screen: the picture is ${m.canvas.width.toFixed(1)}x${m.canvas.height.toFixed(1)} ` +
                `CSS px, ${m.store.join('x')} device px`);
    check(Math.abs(m.canvas.width - largest) <= 1 && Math.abs(m.canvas.width * 3 - m.canvas.height * 4) < 2,
          `${size}, full screen: the picture is ${m.canvas.width}x${m.canvas.height}, the room ${room}`);
    check(m.canvas.top >= m.bar.bottom - 0.5 && m.canvas.bottom <= m.status.top + 0.5,
          `${size}, full screen: the picture under the bar and over the status strip`);
    same(m.store, m.wanted, `${size}, full screen: the backing store`);
    same(m.keys, null, `${size}, full screen: the keys folded away`);
    check(m.focused, `${size}, full screen: the picture has the focus`);
    await page.keyboard.press('KeyA');
    same(await page.evaluate(() => window.quadrel.keysApplied()), 1, `${size}, full screen: a key at once`);
    await activate(page, viewport[3], '[data-show-keys]');
    await pause(100);
    const shown = await fullScreenState(page);
    check(shown.keys !== null && !overlap(shown.keys, shown.canvas),
          `${size}, full screen: the shown keys beside the picture`);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 2000})
        .catch(() => check(false, `${size}, full screen: Escape did not leave it`));
    await page.close();
}

// ---- hands on the picture -------------------------------------------------------------------

// A drag's fingers and way (CSS px, from the picture's middle) and the on-screen keys it must have
// pressed: a step for every 8 px. Two fingers spread apart (a pinch) turn nothing, zoom nothing.
const kDrags = [
    {what: 'one finger right', fingers: 1, way: [84, 0], key: 's', steps: 10},
    {what: 'one finger up', fingers: 1, way: [0, -44], key: 'num9', steps: 5},
    {what: 'one finger left, then down', fingers: 1, way: [[-20, 0], [0, 30]], key: ['w', 'num7'], steps: [2, 3]},
    {what: 'two fingers left', fingers: 2, way: [-60, 0], key: 'e', steps: 7},
    {what: 'two fingers down', fingers: 2, way: [0, 36], key: 'num4', steps: 4},
    {what: 'a pinch', fingers: 2, spread: 60, key: [], steps: []},
];

// The fingers down at the picture's middle, moved along `way` (one leg, or a list of legs) in small
// moves, lifted.
async function drag(page, {fingers, way = [0, 0], spread = 0}) {
    const r = await page.evaluate(() => document.querySelector('.live-canvas').getBoundingClientRect().toJSON());
    const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
    const starts = fingers === 1 ? [[x, y]] : [[x - 30, y], [x + 30, y]];
    const touches = [];
    for (const [sx, sy] of starts)
        touches.push(await page.touchscreen.touchStart(sx, sy));
    const legs = Array.isArray(way[0]) ? way : [way];
    const at = [0, 0];
    for (const leg of legs) {
        for (let step = 1; step <= 10; ++step) {
            for (let i = 0; i < touches.length; ++i) {
                const apart = (i === 0 ? -1 : 1) * spread / 2 * step / 10;
                await touches[i].move(starts[i][0] + at[0] + leg[0] * step / 10 + apart,
                                      starts[i][1] + at[1] + leg[1] * step / 10);
            }
        }
        at[0] += leg[0];
        at[1] += leg[1];
    }
    for (const touch of touches)
        await touch.end();
}

const viewState = (page) => page.evaluate(async () => {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    return {segments: window.quadrel.segments(), status: window.quadrel.status(),
            keys: window.quadrel.keysApplied()};
});

// Each drag on a phone against the same keys pressed on the desktop: the same picture, texts and
// count of key steps; the page neither scrolled nor zoomed, and the scenario did not start.
async function drags(browser, url) {
    const phone = await openPage(browser, url, [360, 740, 3, true]);
    const desktop = await openPage(browser, url, [1366, 768, 1, false]);
    // Only the page in front gets input and animation frames.
    for (const row of kDrags) {
        await phone.bringToFront();
        await drag(phone, row);
        const dragged = await viewState(phone);
        const page = await phone.evaluate(() => [window.scrollY, window.visualViewport.scale,
                                                  window.quadrel.ticks()]);
        same(page, [0, 1, 0], `drag, ${row.what}: the page's scroll, zoom and the scenario's ticks`);
        await desktop.bringToFront();
        const keys = [row.key].flat();
        const counts = [row.steps].flat();
        for (let k = 0; k < keys.length; ++k) {
            for (let i = 0; i < counts[k]; ++i)
                await desktop.click(`.live-key[data-key="${keys[k]}"]`);
        }
        same(dragged, await viewState(desktop), `drag, ${row.what}: against the keys`);
    }
    await phone.close();
    // A mouse press on the picture toggles the scenario at once, as in the window, and its drag
    // turns nothing.
    await desktop.evaluate(() => window.scrollTo(0, 0));
    const [x, y] = [desktop.viewport().width / 2, 300];
    const before = await desktop.evaluate(() => window.quadrel.keysApplied());
    await desktop.mouse.move(x, y);
    await desktop.mouse.down();
    await desktop.mouse.move(x + 100, y + 50, {steps: 10});
    await pause(300);
    await desktop.mouse.up();
    check((await ticks(desktop)) > 0, 'drag, the mouse: its press starts the scenario');
    same(await desktop.evaluate(() => window.quadrel.keysApplied()), before, 'drag, the mouse: no key steps');
    await desktop.close();
}

// A held key button: a step at the press, then after half a second about thirty a second, and
// none after the release, the loss of the pointer, or while the page is hidden.
const kHolds = [
    {what: 'a finger held 1.5 s', touch: true, holdMs: 1500},
    {what: 'the mouse held 1.2 s', touch: false, holdMs: 1200},
    {what: 'the pointer lost after 1 s', touch: false, holdMs: 1000, end: 'lose'},
    {what: 'the page hidden after 1 s', touch: false, holdMs: 1000, end: 'hide'},
];

async function holds(browser, url) {
    for (const row of kHolds) {
        const page = await openPage(browser, url, row.touch ? [412, 915, 2.625, true] : [1366, 768, 1, false]);
        const key = await page.$('.live-key[data-key="PgUp"]');
        await key.evaluate((b) => b.scrollIntoView({block: 'center'}));
        const box = await key.boundingBox();
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        await page.evaluate(() => document.addEventListener('pointerdown', (event) => {
            window.heldPointer = event.pointerId;
        }, true));
        let release;
        if (row.touch) {
            const touch = await page.touchscreen.touchStart(x, y);
            release = () => touch.end();
        } else {
            await page.mouse.move(x, y);
            await page.mouse.down();
            release = () => page.mouse.up();
        }
        await pause(row.holdMs);
        let other = null;
        if (row.end === 'lose') {
            // The loss is told at the pointer's next event.
            await key.evaluate((b) => b.releasePointerCapture(window.heldPointer));
            await page.mouse.move(x + 1, y);
        } else if (row.end === 'hide') {
            other = await browser.newPage();
            await other.bringToFront();
        } else {
            await release();
        }
        const held = await page.evaluate(() => window.quadrel.keysApplied());
        if (other) {
            await pause(300);
            await page.bringToFront();
            await other.close();
        }
        await pause(400);
        const later = await page.evaluate(() => window.quadrel.keysApplied());
        const most = 1 + Math.floor((row.holdMs - 500) / 33);
        check(held >= Math.max(2, most / 2) && held <= most + 2,
              `hold, ${row.what}: ${held} steps, up to ${most} expected`);
        same(later, held, `hold, ${row.what}: steps after it ended`);
        if (row.end)
            await release();
        await page.close();
    }
}

// ---- texts that fit, controls a finger can hit ------------------------------------------------

const kFonts = ['DejaVu Sans', 'Liberation Sans'];
const kFitWidths = [320, 360, 412, 600, 800, 1024];

// The widest texts the panes show: the four-point kinds and a refused load.
async function widestTexts(page) {
    await page.evaluate(() => {
        const choose = (text) => [...document.querySelectorAll('[data-command]')]
            .filter((b) => b.textContent === text).forEach((b) => b.click());
        choose('четырёхточечная');
        choose('трёхточечная');
        document.querySelector('.live-load').click();
    });
    await page.waitForFunction(() => window.quadrel.status().includes('не получилось загрузить'));
}

// What is cut (its text wider or taller than its box) or drawn over a neighbour, by selector.
const cutTexts = (page) => page.evaluate(() => {
    const found = [];
    const wider = (e) => e.scrollWidth > e.clientWidth + 1;
    const cut = (e) => wider(e) || e.scrollHeight > e.clientHeight + 1;
    const boxes = (selector) => [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length);
    // The boxes of a text's lines as drawn.
    const lines = (e) => {
        const range = document.createRange();
        range.selectNodeContents(e);
        return [...range.getClientRects()].filter((r) => r.width > 0.5);
    };
    // Lines that share more than a quarter of a line's height; a text's leading may touch the next.
    const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > Math.min(a.height, b.height) / 4;
    // A status pane draws its text on a canvas over its line, as wide as the widest text it can
    // show (its hidden lines of each): that line must hold them, and the panes not meet.
    const kinds = [
        {selector: '.live-pane', cut: (e) => wider(e.querySelector('.live-pane-widest')),
         lines: (e) => [e.getBoundingClientRect()]},
        ...['.live-key', '.live-label', '.live-ok', '.live-note'].map((selector) => ({selector, cut, lines})),
    ];
    for (const {selector, cut: isCut, lines: drawn} of kinds) {
        const all = boxes(selector);
        all.filter(isCut).forEach((e) => found.push(`${selector} «${e.textContent}» cut`));
        for (let i = 0; i < all.length; ++i) {
            for (let j = i + 1; j < all.length; ++j) {
                if (drawn(all[i]).some((a) => drawn(all[j]).some((b) => meet(a, b))))
                    found.push(`${selector} «${all[i].textContent}» over «${all[j].textContent}»`);
            }
        }
    }
    return found;
});

// With each font, at each width: no status pane, key label, note or dialog label cut or over
// another.
async function textsFit(browser, url) {
    for (const font of kFonts) {
        const page = await openPage(browser, url, [kFitWidths[0], 800, 1, false]);
        await page.addStyleTag({content: `.live, .live *, .live-dialog, .live-dialog * { font-family: "${font}" !important; }`});
        check(await page.evaluate((f) => document.fonts.check(`14px "${f}"`), font), `${font}: the font is there`);
        await widestTexts(page);
        await page.evaluate(() => document.querySelector('[data-command="57670"]').click());
        for (const width of kFitWidths) {
            await page.setViewport({width, height: 800});
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
            same(await cutTexts(page), [], `${font} at ${width} px: texts cut or over another`);
        }
        await page.close();
    }
}

// Where the pointer is coarse, every control of the viewer, the chooser, the file inputs, the
// dialog and the exercises is at least 44 x 44 CSS px.
async function fingerTargets(page, size) {
    const small = await page.evaluate(async (least) => {
        await window.quadrelLabReady;
        document.querySelector('[data-command="57670"]').click();
        await new Promise((resolve) => requestAnimationFrame(resolve));
        const controls = [...document.querySelectorAll(
            '#live button, #live select, #live input, #live a[href], #live summary, .lab button, ' +
            '.lab input, .lab select')]
            .filter((e) => e.getClientRects().length && !e.closest('.live-submenu'))
            .map((e) => [e.textContent || e.type, e.getBoundingClientRect()]);
        document.querySelector('.live-dialog').close();
        return controls.filter(([, r]) => r.width < least - 0.5 || r.height < least - 0.5)
            .map(([text, r]) => `${text} ${Math.round(r.width)}x${Math.round(r.height)}`);
    }, kFingerPx);
    same([...new Set(small)], [], `${size}: controls smaller than ${kFingerPx} px`);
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
        await drag(page, {fingers: 1, way: [44, 0]});
    };
    // A touch screen, for the drag.
    const screen = {width: 1366, height: 768, hasTouch: true};
    const early = await context.newPage();
    await early.setViewport(screen);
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
    // On screen: the first frame waits a moment for the module before it shows the picture alone.
    await early.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    check(await early.evaluate(() => window.quadrel === undefined && document.querySelectorAll(
        '#live .live-canvas').length === 1), 'early: the start-up picture before the module');
    await press(early);
    await early.waitForFunction(() => true);
    held.continue();
    await early.evaluate(() => window.quadrelReady);
    const state = (page) => page.evaluate(async () => {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        return {segments: window.quadrel.segments(), status: window.quadrel.status(),
                keys: window.quadrel.keysApplied()};
    });
    const kept = await state(early);
    const later = await context.newPage();
    await later.setViewport(screen);
    await later.goto(url);
    await later.evaluate(() => window.quadrelReady);
    await press(later);
    const after = await state(later);
    same(kept.status, after.status, 'early: the texts after presses before the module');
    same(kept, after, 'early: presses before the module against the same after it');
    await context.close();
    await new Promise((resolve) => server.close(resolve));
}

// The worker as two hosts serve the page: from the site's root (where other applications live
// beside it) and from a folder of its own. Its scope is the page's folder; after one visit of
// `visit` the page opens without the network at each of `offline`.
const kHosts = [
    {at: '/', visit: '/', offline: ['/', '/index.html', '/?lecture=1']},
    {at: '/quadrel/', visit: '/quadrel/index.html', offline: ['/quadrel/', '/quadrel/index.html?x=1']},
];
// Another application's file on the same origin, which the worker must neither answer nor keep.
const kOtherFile = '/private/marks.json';

// What the worker keeps: its caches' names and the addresses kept.
const kept = (page) => page.evaluate(async () => {
    const names = await caches.keys();
    const addresses = [];
    for (const name of names)
        addresses.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
    return {names, addresses};
});

async function offline(browser, folder, host) {
    const listFile = fs.readFileSync(path.join(folder, 'offline-files.js'), 'utf8');
    const extra = {[kOtherFile]: '{"marks": [5, 4]}'};
    const server = await serve(folder, {at: host.at, extra});
    const origin = `http://127.0.0.1:${server.address().port}`;
    const what = `served at ${host.at}`;
    const context = await browser.createBrowserContext();
    const page = await openPage(context, origin + host.visit, kViewports[3]);
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        const data = await (await fetch(link.href)).json();
        const icons = await Promise.all(data.icons.map((i) => fetch(i.src).then((r) => r.ok)));
        return {name: Boolean(data.name), start: data.start_url, display: data.display, icons};
    });
    same(manifest, {name: true, start: './index.html', display: 'standalone', icons: [true, true]},
         `${what}: the manifest`);
    const scope = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
    same(scope, origin + host.at, `${what}: the worker's scope`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000})
        .catch(() => {});
    const drawn = await page.evaluate(() => window.quadrel.segments());
    // Queries, another application's file: nothing new kept.
    await page.evaluate(async (other, at) => {
        for (const address of [`${at}?lecture=1`, `${at}index.html?v=2`, `${at}live.js?v=3`, other])
            await fetch(address);
    }, kOtherFile, host.at);
    const cache = await kept(page);
    const files = JSON.parse(listFile.match(/quadrelOfflineFiles = (\[.*\]);/)[1].replace(/'/g, '"'));
    const version = listFile.match(/quadrelOfflineVersion = '(.*)';/)[1];
    same(cache.names, [`quadrel-page-${version}`], `${what}: the worker's caches`);
    same(cache.addresses.map((a) => a.slice(origin.length + host.at.length)).sort(), [...files].sort(),
         `${what}: the addresses kept`);
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections && server.closeAllConnections();
    for (const address of host.offline) {
        await page.goto(origin + address);
        await page.evaluate(() => window.quadrelReady);
        const again = await page.evaluate(async () => {
            await new Promise((resolve) => requestAnimationFrame(resolve));
            const image = document.querySelector('img[src="img/start.png"]');
            image.scrollIntoView();
            await image.decode().catch(() => {});
            return {segments: window.quadrel.segments(), picture: image.naturalWidth};
        });
        same(again.segments, drawn, `${what}, offline at ${address}: the viewer`);
        check(again.picture > 0, `${what}, offline at ${address}: the page's pictures`);
    }
    await context.close();
}

// A new version of the list: the worker that takes over drops the caches of older versions, the
// first one's without a version included.
async function newVersion(browser, folder) {
    const listFile = fs.readFileSync(path.join(folder, 'offline-files.js'), 'utf8');
    const extra = {};
    const server = await serve(folder, {extra});
    const context = await browser.createBrowserContext();
    const page = await openPage(context, `http://127.0.0.1:${server.address().port}/`, kViewports[7]);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        await caches.open('quadrel-page');
    });
    extra['/offline-files.js'] = listFile.replace(/quadrelOfflineVersion = '.*';/,
                                                  'quadrelOfflineVersion = \'next\';');
    await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
    await page.waitForFunction(async () => (await caches.keys()).join() === 'quadrel-page-next',
                               {timeout: 10000, polling: 100})
        .catch(() => {});
    same((await kept(page)).names, ['quadrel-page-next'], 'a new version: the caches');
    await context.close();
    await new Promise((resolve) => server.close(resolve));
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
    await namedParts(desktop);
    await desktop.close();

    for (const viewport of kViewports) {
        const size = `${viewport[0]}x${viewport[1]} at ${viewport[2]}${viewport[3] ? ' touch' : ''}`;
        const page = await openPage(browser, url, viewport);
        const m = await measure(page);
        checkFit(size, viewport[0], m, reference);
        if (isPhone(viewport))
            checkOneScreen(size, m);
        await menusOnScreen(page, size);
        await dialogCentred(page, size);
        if (viewport[0] === 390)
            await audit(page, 'the phone');
        if (viewport[3]) {
            await fingerTargets(page, size);
            await touchMenus(page, size);
        }
        console.log(`${size}: checked`);
        await page.close();
    }
    for (const viewport of kFullScreens)
        await fullScreen(browser, url, viewport);
    await drags(browser, url);
    await holds(browser, url);
    await textsFit(browser, url);

    await earlyPresses(browser, path.dirname(pageFile));
    for (const host of kHosts)
        await offline(browser, path.dirname(pageFile), host);
    await newVersion(browser, path.dirname(pageFile));
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
}

run(main);

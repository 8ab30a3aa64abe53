#!/usr/bin/env node
// The page's exercises beside the live viewer, in Debian's Chromium, headless, on a desktop and a
// phone, by the keyboard alone: a new task docks its box by the viewer, with the viewer's picture,
// the task's picture and its fields on one screen and the focus on a control that is on it; the
// task's picture is drawn at the device's resolution; a few Tabs lead from the viewer's picture
// to the task's first field; Enter checks; a new task stops a running scenario; the task's
// controls take a finger on the phone; numbers are read only as a student writes them; closing
// the task gives the box back to the text with the focus on its «новая задача».
//
// Usage: lab_page_test.js --page INDEX_HTML --work DIR
'use strict';
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');
const {check, same, run} = require('./checks.js');

const kChromium = '/usr/bin/chromium';
// name, width, height, device pixel ratio, touch
const kDevices = [['desktop', 1366, 768, 1, false], ['phone', 360, 740, 3, true]];
const kFingerPx = 44;
// The most Tabs from the viewer's picture to the docked task's first control.
const kMostTabs = 3;

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2)
        options[argv[i].replace(/^--/, '')] = argv[i + 1];
    return options;
}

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

const frame = (page) => page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Where the open task stands: every part the student needs and the focus, against the screen.
function dockedState(lab) {
    const box = document.querySelector(`[data-lab="${lab}"]`);
    const onScreen = (node) => {
        if (!node)
            return null;
        const r = node.getBoundingClientRect();
        return r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 &&
            r.right <= innerWidth + 0.5 && r.width > 0;
    };
    const focused = document.activeElement;
    const taskCanvas = box.querySelector('.lab-canvas');
    const controls = [...box.querySelectorAll('button, input')].filter((n) => n.getClientRects().length);
    return {
        docked: box.closest('#live .live-task') !== null,
        viewer: onScreen(document.querySelector('#live .live-canvas')),
        taskPicture: taskCanvas ? onScreen(taskCanvas) : true,
        sharp: !taskCanvas ||
            (taskCanvas.width === Math.round(taskCanvas.clientWidth * devicePixelRatio) &&
             taskCanvas.height === Math.round(taskCanvas.clientHeight * devicePixelRatio)),
        check: onScreen(box.querySelector('.lab-check')),
        firstField: onScreen(box.querySelector('input') || box.querySelector('.lab-check')),
        focusInBox: box.contains(focused),
        focusOnScreen: onScreen(focused),
        lowest: Math.min(...controls.map((n) => n.getBoundingClientRect().height)),
    };
}

// Presses «новая задача» of `lab` as a keyboard user does: Tab reaches it in the text, Enter.
async function newTask(page, lab) {
    await page.$eval(`[data-lab="${lab}"] .lab-next`, (node) => {
        node.scrollIntoView({block: 'center'});
        node.focus();
    });
    await page.keyboard.press('Enter');
    await frame(page);
}

async function tabsToFirstControl(page, lab) {
    await page.focus('#live .live-canvas');
    for (let tabs = 1; tabs <= 10; ++tabs) {
        await page.keyboard.press('Tab');
        const there = await page.evaluate((name) => {
            const box = document.querySelector(`[data-lab="${name}"]`);
            const first = box.querySelector('input') || box.querySelector('.lab-check');
            return document.activeElement === first;
        }, lab);
        if (there)
            return tabs;
    }
    return Infinity;
}

async function checkDocked(page, device, lab) {
    const state = await page.evaluate(dockedState, lab);
    const what = `${device[0]}, task ${lab}`;
    check(state.docked, `${what}: the box is not docked by the viewer`);
    for (const part of ['viewer', 'taskPicture', 'check', 'firstField'])
        check(state[part], `${what}: ${part} is not wholly on the screen`);
    check(state.focusInBox && state.focusOnScreen, `${what}: the focus is not on the task on the screen`);
    check(state.sharp, `${what}: the task's picture is not drawn at the device's resolution`);
    if (device[4])
        check(state.lowest >= kFingerPx, `${what}: a control ${state.lowest} px high`);
    const tabs = await tabsToFirstControl(page, lab);
    check(tabs <= kMostTabs, `${what}: ${tabs} Tabs from the picture to the task's first control`);
}

// Types into the field `name` of `lab` and presses Enter there; the verdict's class and text.
async function answerWithEnter(page, lab, values) {
    for (const [name, value] of Object.entries(values)) {
        const field = `[data-lab="${lab}"] input[name="${name}"]`;
        await page.$eval(field, (input) => {
            input.value = '';
        });
        await page.focus(field);
        await page.keyboard.type(value);
    }
    await page.keyboard.press('Enter');
    return page.$eval(`[data-lab="${lab}"] .lab-verdict`, (v) => ({kind: v.className, text: v.textContent}));
}

// α and β from the lengths that the task states, by the page's length formulas.
function angles(lengths) {
    const [x, y, z] = lengths.split(' ').map(Number);
    const sinBeta = Math.sqrt((1 - y * y) / (x * x));
    const cosBeta = Math.sqrt(1 - sinBeta * sinBeta);
    const sinAlpha = Math.sqrt((1 - z * z) / (cosBeta * cosBeta * x * x));
    return [Math.asin(sinAlpha), Math.asin(sinBeta)];
}

// Right, wrong and edge answers, typed as students type them; Enter checks each.
async function answers(page, device) {
    const lengths = await page.$eval('[data-lab="angles"]', (box) => box.dataset.lengths);
    const [alpha, beta] = angles(lengths);
    const comma = (v) => v.toFixed(5).replace('.', ',');
    const cases = [
        ['right, decimal comma', {a0: comma(alpha), a1: comma(beta)}, 'lab-right'],
        ['right, point and spaces', {a0: ` ${alpha.toFixed(5)} `, a1: beta.toFixed(5)}, 'lab-right'],
        ['wrong by 0.01', {a0: comma(alpha + 0.01), a1: comma(beta)}, 'lab-wrong'],
        ['hexadecimal', {a0: '0x1', a1: comma(beta)}, 'lab-wrong'],
        ['binary', {a0: '0b1', a1: comma(beta)}, 'lab-wrong'],
        ['exponent', {a0: '1e-1', a1: comma(beta)}, 'lab-wrong'],
    ];
    for (const [what, values, kind] of cases) {
        const verdict = await answerWithEnter(page, 'angles', values);
        check(verdict.kind.includes(kind), `${device[0]}: angles, ${what}: «${verdict.text}»`);
        if (['hexadecimal', 'binary', 'exponent'].includes(what))
            same(verdict.text, 'Введите оба угла числами.', `${device[0]}: angles, ${what}`);
    }
}

// A new pair task stops the scenario that runs in the viewer.
async function scenarioStops(page, device) {
    await page.evaluate(() => {
        const canvas = document.querySelector('#live .live-canvas');
        canvas.dispatchEvent(new MouseEvent('mousedown', {button: 0, detail: 1, bubbles: true}));
    });
    await new Promise((resolve) => setTimeout(resolve, 100));
    check(await page.evaluate(() => window.quadrel.ticks()) > 0, `${device[0]}: the scenario did not start`);
    await newTask(page, 'pair');
    const ticks = await page.evaluate(() => window.quadrel.ticks());
    await new Promise((resolve) => setTimeout(resolve, 100));
    same(await page.evaluate(() => window.quadrel.ticks()), ticks, `${device[0]}: ticks after a new task`);
}

async function closeTask(page, device, lab) {
    await page.$eval('#live .live-task-close', (node) => node.focus());
    await page.keyboard.press('Enter');
    const state = await page.evaluate((name) => {
        const box = document.querySelector(`[data-lab="${name}"]`);
        const r = document.activeElement.getBoundingClientRect();
        return {
            inText: !box.closest('#live'),
            focus: document.activeElement.className,
            onScreen: r.top >= 0 && r.bottom <= innerHeight,
            away: document.querySelectorAll('.lab-away').length,
        };
    }, lab);
    same(state, {inText: true, focus: 'lab-next', onScreen: true, away: 0}, `${device[0]}: closing task ${lab}`);
}

async function onDevice(browser, url, device) {
    const [, width, height, ratio, touch] = device;
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `${device[0]}: page error: ${error.message}`));
    await page.setViewport({width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch});
    await page.goto(url);
    await page.evaluate(() => window.quadrelLabReady);
    await scenarioStops(page, device);
    await checkDocked(page, device, 'pair');
    for (const lab of ['vertex', 'angles']) {
        await newTask(page, lab);
        check(await page.$$eval('[data-lab="pair"]', (b) => !b[0].closest('#live')),
              `${device[0]}: the pair task stays docked beside ${lab}`);
        await checkDocked(page, device, lab);
    }
    await answers(page, device);
    await closeTask(page, device, 'angles');
    await page.close();
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const work = path.resolve(options.work);
    fs.rmSync(work, {recursive: true, force: true});
    fs.mkdirSync(work, {recursive: true});
    const url = pathToFileURL(path.resolve(options.page)).href;
    const {browser, profile} = await launch(work);
    for (const device of kDevices)
        await onDevice(browser, url, device);
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
}

run(main);

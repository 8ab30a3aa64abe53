#!/usr/bin/env node
// The page's exercises beside the live viewer, in Debian's Chromium, headless, on a desktop and a
// phone, by the keyboard alone: a new task docks its box by the viewer, with the viewer's picture,
// the task's picture and its fields on one screen and the focus on a control that is on it; the
// task's picture is drawn at the device's resolution; a few Tabs lead from the viewer's picture
// to the task's first field; Enter checks; a new task stops a running scenario; the task's
// controls take a finger on the phone; every exercise takes a right, a wrong and some edge
// answers as the core's key has them (numbers read only as a student writes them); axe-core finds
// nothing serious with a task docked; closing the task gives the box back to the text with the
// focus on its «новая задача»; and the page prints as a handout, with no control on it.
//
// Usage: lab_page_test.js --page INDEX_HTML --work DIR
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const {check, same, run} = require('./checks.js');
const {parseArguments, launchBrowser, audit} = require('./browser.js');

// name, width, height, device pixel ratio, touch
const kDevices = [['desktop', 1366, 768, 1, false], ['phone', 360, 740, 3, true]];
const kFingerPx = 44;
// The most Tabs from the viewer's picture to the docked task's first control.
const kMostTabs = 3;

const launch = launchBrowser;

const frame = (page) => page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Where the open task stands: every part the student needs and the focus, against the screen.
function dockedState(lab) {
    const box = document.querySelector(`[data-exercise="${lab}"]`);
    const onScreen = (node) => {
        if (!node)
            return null;
        const r = node.getBoundingClientRect();
        return r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 &&
            r.right <= innerWidth + 0.5 && r.width > 0;
    };
    const focused = document.activeElement;
    const shown = box.querySelector('.lab-canvas');
    const taskCanvas = shown && !shown.hidden ? shown : null;
    const controls = [...box.querySelectorAll('button, input')].filter((n) => n.getClientRects().length);
    // The task's lines in black on white, lit by the window's rule: no pixel of another shade.
    const shades = {dark: 1, grey: 0};
    if (taskCanvas) {
        const data = taskCanvas.getContext('2d').getImageData(0, 0, taskCanvas.width, taskCanvas.height).data;
        shades.dark = data.filter((v, i) => i % 4 === 0 && v === 0).length;
        shades.grey = data.filter((v, i) => i % 4 !== 3 && v !== 0 && v !== 255).length;
    }
    return {
        shades,
        docked: box.closest('#live .live-task') !== null,
        viewer: onScreen(document.querySelector('#live .live-canvas')),
        taskPicture: taskCanvas ? onScreen(taskCanvas) : true,
        sharp: !taskCanvas ||
            (taskCanvas.width === Math.round(taskCanvas.clientWidth * devicePixelRatio) &&
             taskCanvas.height === Math.round(taskCanvas.clientHeight * devicePixelRatio)),
        check: onScreen(box.querySelector('.lab-check')),
        firstField: onScreen(box.querySelector('.lab-answer input') || box.querySelector('.lab-check')),
        focusInBox: box.contains(focused),
        focusOnScreen: onScreen(focused),
        lowest: Math.min(...controls.map((n) => n.getBoundingClientRect().height)),
    };
}

// Presses «новая задача» of `lab` as a keyboard user does: Tab reaches it in the text, Enter.
async function newTask(page, lab) {
    await page.$eval(`[data-exercise="${lab}"] .lab-next`, (node) => {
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
            const box = document.querySelector(`[data-exercise="${name}"]`);
            const first = box.querySelector('.lab-answer input') || box.querySelector('.lab-check');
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
    check(state.shades.dark > 0 && state.shades.grey === 0,
          `${what}: the task's picture has ${state.shades.dark} black and ${state.shades.grey} grey pixels`);
    if (device[4])
        check(state.lowest >= kFingerPx, `${what}: a control ${state.lowest} px high`);
    const tabs = await tabsToFirstControl(page, lab);
    check(tabs <= kMostTabs, `${what}: ${tabs} Tabs from the picture to the task's first control`);
}

// ---- answers, right, wrong and at the edge, for every exercise --------------------------------

// The numbers of the teacher's key that follow «=» (fields), or all of them in order (a matrix).
const keyFields = (key) => [...key.matchAll(/= (−?[\d ]+(?:,\d+)?) ±/g)].map((m) => m[1]);
const keyNumbers = (key) => [...key.matchAll(/−?\d+(?:,\d+)?/g)].map((m) => m[0]);
const shifted = (text, by) => String(Number(text.replace('−', '-').replace(',', '.')) + by).replace('.', ',');
const degrees = (text) => shifted(String(Number(text.replace(',', '.')) * 180 / Math.PI), 0);
const replaced = (values, i, value) => values.map((v, j) => (j === i ? value : v));

// A figure's two files from the key of exercise 7: its vertex lines and its edges; `drop` edges
// left out of the matrix.
function figureFiles(work, key, drop) {
    const vertices = key.slice(key.indexOf(':') + 1, key.indexOf('x ') + 1).trim();
    const count = vertices.split('\n').length - 1;
    const matrix = Array.from({length: count}, () => Array(count).fill(0));
    const edges = [...key.matchAll(/(\d+)–(\d+)/g)].slice(drop);
    for (const [, a, b] of edges) {
        matrix[a][b] = 1;
        matrix[b][a] = 1;
    }
    const files = [path.join(work, 'figure.txt'), path.join(work, 'figurem.txt')];
    fs.writeFileSync(files[0], `${vertices.replace(/\n?x$/, '\nx')}`);
    fs.writeFileSync(files[1], matrix.map((row) => row.join(' ')).join('\n') + '\n');
    return files;
}

// code, what is typed, how it is made from the key, the verdict's class, and a text the hint or
// the verdict must hold.
const kCases = [
    ['1-7', 'the pair of the key', (key) => ({pair: keyNumbers(key).slice(-2)}), 'lab-right'],
    ['1-7', 'another pair', () => ({pair: ['1', '1']}), 'lab-wrong', 'проекц'],
    ['2-7', 'every stage', (key) => ({fields: keyFields(key)}), 'lab-right'],
    ['2-7', 'the pixel alone right', (key) => ({fields: replaced(keyFields(key), 0, shifted(keyFields(key)[0], 5))}),
     'lab-wrong', 'x'],
    ['2-7', 'x as 0x10', (key) => ({fields: replaced(keyFields(key), 0, '0x10')}), 'lab-incomplete', 'не число'],
    ['3-7', 'α and β', (key) => ({fields: keyFields(key)}), 'lab-right'],
    ['3-7', 'α 0.01 off', (key) => ({fields: replaced(keyFields(key), 0, shifted(keyFields(key)[0], 0.01))}),
     'lab-wrong', 'α'],
    ['3-7', 'degrees', (key) => ({fields: keyFields(key).map(degrees)}), 'lab-wrong', 'градус'],
    ['4-7', 'the matrix', (key) => ({fields: keyNumbers(key).slice(0, 20)}), 'lab-right'],
    ['4-7', 'the shift of z wrong', (key) => ({fields: replaced(keyNumbers(key).slice(0, 20), 14, '0')}),
     'lab-wrong', 'm35'],
    ['5-7', 'the standard of the key', (key) => ({choice: keyNumbers(key)[0]}), 'lab-right'],
    ['5-7', 'another standard', (key) => ({choice: keyNumbers(key)[0] === '1' ? '2' : '1'}), 'lab-wrong'],
    ['6-7', 'W′, t and the point', (key) => ({fields: keyFields(key)}), 'lab-right'],
    ['6-7', 't 0.1 off', (key) => ({fields: replaced(keyFields(key), 2, shifted(keyFields(key)[2], 0.1))}),
     'lab-wrong', 't'],
    ['7-7', 'the figure', (key, work) => ({files: figureFiles(work, key, 0)}), 'lab-right'],
    ['7-7', 'an edge left out', (key, work) => ({files: figureFiles(work, key, 1)}), 'lab-wrong'],
];

// Opens a variant as a keyboard user does: its code typed into «вариант», Enter.
async function openByCode(page, code) {
    const box = `[data-exercise="${code.split('-')[0]}"]`;
    await page.$eval(`${box} .lab-code`, (input) => {
        input.value = '';
        input.scrollIntoView({block: 'center'});
        input.focus();
    });
    await page.keyboard.type(code);
    await page.keyboard.press('Enter');
    return page.$eval(`${box} .lab-key p`, (p) => p.textContent);
}

// The viewer's menus to the pair [proj3d, proj2d]: the items of each projection menu tried in
// turn until the viewer has the wanted kind.
async function choosePair(page, pair) {
    await page.evaluate(([proj3d, proj2d]) => {
        const items = (menu) => [...document.querySelectorAll('.live-menubar > li')]
            .find((li) => li.querySelector(':scope > button').textContent === menu)
            .querySelectorAll('button[data-command]');
        for (const [menu, stage, want] of [['проекция на 3D', 'proj3d', proj3d], ['проекция на 2D', 'proj2d', proj2d]]) {
            for (const button of items(menu)) {
                if (window.quadrel.kinds()[stage] === Number(want))
                    break;
                button.click();
            }
        }
    }, pair);
}

async function giveAnswer(page, box, answer) {
    if (answer.pair)
        await choosePair(page, answer.pair);
    if (answer.choice)
        await page.$eval(`${box} input[value="${answer.choice}"]`, (radio) => radio.click());
    if (answer.files) {
        const inputs = await page.$$('#live input[type=file]');
        await inputs[0].uploadFile(answer.files[0]);
        await inputs[1].uploadFile(answer.files[1]);
        await page.click('#live .live-load');
        await page.waitForFunction(() => !document.querySelector('#live .live-load').disabled);
    }
    for (const [i, value] of (answer.fields || []).entries()) {
        await page.focus(`${box} input[name="f${i}"]`);
        await page.keyboard.type(value);
    }
    await page.focus(answer.fields ? `${box} input[name="f0"]` : `${box} .lab-check`);
    await page.keyboard.press('Enter');
}

async function answers(page, device, work) {
    for (const [code, what, make, kind, said] of kCases) {
        const key = await openByCode(page, code);
        const box = `[data-exercise="${code.split('-')[0]}"]`;
        await giveAnswer(page, box, make(key, work));
        const verdict = await page.$eval(`${box}`, (b) => {
            const hint = b.querySelector('.lab-hint-button');
            if (!hint.hidden)
                hint.click();
            const v = b.querySelector('.lab-verdict');
            return {kind: v.className, text: `${v.textContent} ${b.querySelector('.lab-hint').textContent}`};
        });
        check(verdict.kind.includes(kind), `${device[0]}: ${code}, ${what}: «${verdict.text}» (${verdict.kind})`);
        if (code.startsWith('1-') && kind === 'lab-right') {
            // The viewer stands in the task's state: with the right pair it draws the task's picture.
            await frame(page);
            const [shown, asked] = await page.evaluate((c) => [window.quadrel.segments().flat(), window.quadrelLab.picture(c)], code);
            same(shown, asked, `${device[0]}: ${code}: the viewer's picture with the right pair`);
        }
        if (said)
            check(verdict.text.includes(said), `${device[0]}: ${code}, ${what}: «${verdict.text}» says nothing of ${said}`);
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
    await newTask(page, 1);
    const ticks = await page.evaluate(() => window.quadrel.ticks());
    await new Promise((resolve) => setTimeout(resolve, 100));
    same(await page.evaluate(() => window.quadrel.ticks()), ticks, `${device[0]}: ticks after a new task`);
}

async function closeTask(page, device, lab) {
    await page.$eval('#live .live-task-close', (node) => node.focus());
    await page.keyboard.press('Enter');
    await frame(page);
    const state = await page.evaluate((name) => {
        const box = document.querySelector(`[data-exercise="${name}"]`);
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

async function onDevice(browser, url, device, work) {
    const [, width, height, ratio, touch] = device;
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `${device[0]}: page error: ${error.message}`));
    await page.setViewport({width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch});
    await page.goto(url);
    await page.evaluate(() => window.quadrelLabReady);
    await scenarioStops(page, device);
    await checkDocked(page, device, 1);
    for (const exercise of [2, 3, 4, 5, 6, 7]) {
        await newTask(page, exercise);
        check(await page.$$eval('[data-exercise="1"]', (b) => !b[0].closest('#live')),
              `${device[0]}: exercise 1 stays docked beside exercise ${exercise}`);
        await checkDocked(page, device, exercise);
    }
    await answers(page, device, work);
    await audit(page, `${device[0]}, a task docked`);
    await closeTask(page, device, 7);
    await page.close();
}

// The page opened at a task's address, then printed as a handout with that task by the viewer: nothing to press or pick shows,
// the live picture does, and every picture of the text has loaded by the time it is printed.
async function printed(browser, url, work) {
    const page = await browser.newPage();
    await page.setViewport({width: 1366, height: 768, deviceScaleFactor: 1});
    // The task named by the page's address opens docked.
    await page.goto(`${url}#task=2-7`);
    await page.evaluate(() => window.quadrelLabReady);
    same(await page.$eval('[data-exercise="2"]', (box) => [box.dataset.code, box.closest('#live') !== null]),
         ['2-7', true], 'the task of the address #task=2-7');
    // Another task opened takes its place in the address.
    await page.evaluate(() => window.quadrelLab.open('3-12'));
    check(/[#&]task=3-12(&|$)/.test(await page.evaluate(() => location.hash)),
          `the address of task 3-12: ${await page.evaluate(() => location.hash)}`);
    await page.emulateMediaType('print');
    const shown = await page.evaluate(() => {
        const visible = (node) => node.getClientRects().length > 0 && getComputedStyle(node).visibility !== 'hidden';
        const controls = [...document.querySelectorAll('button, input[type=file], select, [role=menubar]')]
            .filter(visible).map((node) => node.className || node.tagName);
        const canvas = document.querySelector('#live .live-canvas');
        return {controls, picture: visible(canvas) && canvas.getBoundingClientRect().width > 100};
    });
    same(shown, {controls: [], picture: true}, 'printed: the controls shown and the live picture');
    const pdf = await page.pdf({format: 'A4', printBackground: false});
    const unloaded = await page.evaluate(
        () => [...document.images].filter((image) => !image.complete || image.naturalWidth === 0).length);
    same(unloaded, 0, 'printed: pictures of the text not loaded');
    const file = path.join(work, 'printed.pdf');
    fs.writeFileSync(file, pdf);
    const info = childProcess.execFileSync('pdfinfo', [file], {encoding: 'utf8'});
    console.log(`printed: ${/Pages:\s+(\d+)/.exec(info)[1]} A4 pages`);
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
        await onDevice(browser, url, device, work);
    await printed(browser, url, work);
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
}

run(main);

#!/usr/bin/env node
// The live page in Debian's Chromium, headless: real key events (code, key and virtual-key code),
// real clicks on the canvas, the menus and the on-screen keys, a student's files picked in the
// file inputs. After every step the page's segments and status texts must equal what
// quadrel-render draws for the same state and what the page's own script (quadrel.js, run here
// under node) computes when given the same calls, with the tables of the page's contract, and the picture on screen must match
// quadrel-render's PNG within one pixel. No console error, no request outside the page's folder.
//
// Usage: live_page_test.js --render QUADREL_RENDER --figures FIGURES_DIR --work DIR
//                          --contract CONTRACT_JSON (--page INDEX_HTML | --install CMAKE BUILD_DIR)
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');
const {darkPixels, farPixels, differentPixels} = require('./png.js');

const kChromium = '/usr/bin/chromium';
const kLoadFailed = 'не получилось загрузить';

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; ++i) {
        const name = argv[i].replace(/^--/, '');
        options[name] = name === 'install' ? [argv[++i], argv[++i]] : argv[++i];
    }
    return options;
}

const {check, same, text, run} = require('./checks.js');

// ---- quadrel-render: the desktop program's lines and pixels for a state it can name ----------

class Renderer {
    constructor(program, figures, work) {
        this.program = program;
        this.work = work;
        this.defaultFiles = [path.join(figures, 'Figure2.txt'), path.join(figures, 'Figure2m.txt')];
    }

    // scene: { keys: [names], proj3d, proj2d, scenario, files: [vertices, matrix] | null }
    sceneArguments(scene) {
        const [vertices, matrix] = scene.files || this.defaultFiles;
        const args = [
            '--vertices', vertices, '--matrix', matrix, '--proj3d', String(scene.proj3d),
            '--proj2d', String(scene.proj2d), '--size', '800x600'
        ];
        if (scene.keys.length)
            args.push('--keys', scene.keys.join(' '));
        if (scene.scenario)
            args.push('--scenario', String(scene.scenario));
        return args;
    }

    run(args) {
        return childProcess.spawnSync(this.program, args, {
            cwd: this.work,
            env: {...process.env, QT_QPA_PLATFORM: 'offscreen'},
            encoding: 'utf8'
        });
    }

    // The lines of the scene's SVG, or null when the figure files could not be read.
    lines(scene) {
        const args = this.sceneArguments(scene);
        const svg = path.join(this.work, 'expected.svg');
        const drawn = this.run([...args, '-o', svg]);
        if (drawn.status === 3)
            return null;
        if (drawn.status !== 0)
            throw new Error(`quadrel-render ${args.join(' ')}: ${drawn.stderr}`);
        return [
            ...fs.readFileSync(svg, 'utf8')
                .matchAll(/<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)"\/>/g)
        ].map((m) => m.slice(1).map(Number));
    }

    draw(scene) {
        const lines = this.lines(scene);
        if (lines === null) {
            return {failed: true, lines: []};  // the figure files could not be read
        }
        const png = path.join(this.work, 'expected.png');
        this.run([...this.sceneArguments(scene), '-o', png]);
        return {failed: false, lines, pixels: darkPixels(fs.readFileSync(png))};
    }
}

// ---- the page's own script under node, given the calls that the page should make ---------------

// The tables (keys, menu, figures, dialog) come from the page's contract, as the page reads them.
class Model {
    static async create(script, contract) {
        const model = new Model();
        model.contract = contract;
        model.M = await require(script)();
        model.M._qd_start();
        model.paint();
        return model;
    }

    string(pointer) { return this.M.UTF8ToString(pointer); }

    paint() {
        const M = this.M;
        const count = M._qd_paint();
        const first = M._qd_segments() >> 2;
        this.segments = Array.from(
            {length: count},
            (_, i) => Array.from(M.HEAP32.subarray(first + 4 * i, first + 4 * i + 4)));
        this.status = [0, 1, 2, 3].map((pane) => this.string(M._qd_status(pane)));
    }

    keyCode(name) {
        const key = this.contract.keys.find((row) => row.name === name);
        if (!key)
            throw new Error(`no key ${name}`);
        return key.virtualKey;
    }

    key(name) {
        this.M._qd_key(name ? this.keyCode(name) : 0);
        this.paint();
    }

    menuRows() {
        return this.contract.menu;
    }

    // The command id of the item at the end of a path of menu texts.
    menuId(menuPath) {
        const rows = this.menuRows();
        let from = 0;
        let id = 0;
        menuPath.forEach((wanted, depth) => {
            let i = from;
            while (i < rows.length && !(rows[i].depth === depth && rows[i].text === wanted))
                ++i;
            if (i === rows.length)
                throw new Error(`no menu item ${menuPath.join(' › ')}`);
            id = rows[i].id;
            from = i + 1;
        });
        return id;
    }

    command(menuPath) {
        if (this.M._qd_command(this.menuId(menuPath)) === 1)
            this.paint();
    }

    // A run of the scenario of `ticks` ticks, each painted.
    scenario(ticks) {
        this.M._qd_click();
        for (let i = 0; i < ticks; ++i) {
            if (this.M._qd_tick())
                this.paint();
        }
        this.M._qd_click();
    }

    loadUser(vertices, matrix) {
        const FS = this.M.FS;
        try {
            FS.mkdir('/model-user');
        } catch (e) {
            // made by an earlier load
        }
        const place = (file, name) => {
            const where = `/model-user/${name}`;
            try {
                FS.unlink(where);
            } catch (e) {
                // not written before
            }
            if (file)
                FS.writeFile(where, fs.readFileSync(file));
            return where;
        };
        this.M.ccall(
            'qd_load', 'number', ['string', 'string'],
            [place(vertices, 'v.txt'), place(matrix, 'm.txt')]);
        this.paint();
    }

    loadFigure(label) {
        const figure = this.contract.figures.find((row) => row.label === label);
        if (!figure)
            throw new Error(`no figure ${label}`);
        this.M.ccall('qd_load', 'number', ['string', 'string'], [figure.vertices, figure.matrix]);
        this.paint();
    }
}

// ---- the browser ---------------------------------------------------------------------------

async function launch(work) {
    const profile = fs.mkdtempSync(path.join(work, 'profile-'));
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        // A key that scrolls the page scrolls it at once, before its check.
        '--disable-smooth-scrolling', `--user-data-dir=${profile}`, '--window-size=1200,900'
    ];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: kChromium,
        ignoreDefaultArgs: true,
        args: [...args, 'about:blank'],
        pipe: true
    });
    return {browser, profile};
}

// Presses and releases one key as the keyboard would send it.
async function press(cdp, key) {
    const keypad = key.code.startsWith('Numpad');
    const event = {
        code: key.code,
        key: key.key,
        windowsVirtualKeyCode: key.keyCode,
        nativeVirtualKeyCode: key.keyCode,
        modifiers: key.modifiers || 0,
        autoRepeat: Boolean(key.repeat),
        isKeypad: keypad,
        location: keypad ? 3 : 0
    };
    const typed = key.key.length === 1 ? {text: key.key, unmodifiedText: key.key} : {};
    await cdp.send(
        'Input.dispatchKeyEvent',
        {type: typed.text ? 'keyDown' : 'rawKeyDown', ...event, ...typed});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...event});
}

// What the page shows and says after its next frame, when the latest paint is on screen.
async function pageState(page) {
    return page.evaluate(async () => {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        const canvas = document.querySelector('.live-canvas');
        return {
            panes: window.quadrel.strip(),
            segments: window.quadrel.segments(),
            status: window.quadrel.status(),
            kinds: window.quadrel.kinds(),
            ticks: window.quadrel.ticks(),
            focused: document.activeElement === canvas,
            scrollY: window.scrollY,
            menuOpen: [...document.querySelectorAll('.live-submenu')].some(
                (menu) => getComputedStyle(menu).display !== 'none'),
        };
    });
}

// The picture as shown: the canvas's content box in a screenshot at device pixel ratio 1.
async function shownPixels(page) {
    const box = await page.evaluate(() => {
        window.scrollTo(0, 0);
        const canvas = document.querySelector('.live-canvas');
        const r = canvas.getBoundingClientRect();
        return {
            x: Math.round(r.left + canvas.clientLeft),
            y: Math.round(r.top + canvas.clientTop),
            width: canvas.clientWidth,
            height: canvas.clientHeight
        };
    });
    // Without the page resized to its full height, which would move the centred canvas.
    const shot = await page.screenshot({clip: box, type: 'png', captureBeyondViewport: false});
    return darkPixels(Buffer.from(shot));
}

// Clicks through a path of menu texts as a user does: each submenu, then the item.
async function choose(page, menuPath) {
    for (let depth = 1; depth <= menuPath.length; ++depth) {
        const button = await page.evaluateHandle((wanted) => {
            let scope = document.querySelector('.live-menubar');
            let found = null;
            for (const label of wanted) {
                found = [...scope.children]
                            .map((li) => li.querySelector(':scope > button'))
                            .find((b) => b && b.textContent === label) ||
                    null;
                if (!found)
                    return null;
                scope = found.parentElement.querySelector(':scope > ul');
            }
            return found;
        }, menuPath.slice(0, depth));
        if (!(await button.evaluate((b) => b !== null)))
            throw new Error(`no menu item ${menuPath}`);
        await button.hover();
        await button.click();
    }
}

// Writes a figure of 20 vertices at random places in lowest..highest (both axes), each joined to
// every other, for a seed; returns the vertex and matrix file names.
function randomFigure(work, seed, lowest, highest) {
    let state = seed;
    const random = () => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return lowest + (state % (highest - lowest + 1));
    };
    const count = 20;
    const vertices = Array.from({length: count}, () => `${random()} ${random()} 0 0 1\n`);
    const matrix = Array.from(
        {length: count},
        (_, row) => Array.from({length: count}, (_, column) => (column > row ? 1 : 0)).join(' '));
    const files = [path.join(work, `random-${seed}.txt`), path.join(work, `random-${seed}m.txt`)];
    fs.writeFileSync(files[0], vertices.join('') + 'x\n');
    fs.writeFileSync(files[1], matrix.join('\n') + '\n');
    return files;
}

// ---- the steps ------------------------------------------------------------------------------

const K = (code, key, keyCode, name, more = {}) => ({code, key, keyCode, name, ...more});
const kShift = 8;
// Each key as a keyboard sends it, and the key of the window's table it must act as (null: none).
const kKeyCases = [
    K('KeyA', 'a', 65, 'a'),
    K('KeyA', 'ф', 65, 'a'),  // Russian layout
    K('KeyS', 'Ы', 83, 's', {modifiers: kShift}),
    K('KeyD', 'D', 68, 'd'),  // Caps Lock
    K('KeyW', 'ц', 87, 'w'),
    K('KeyQ', 'Q', 81, 'q', {modifiers: kShift}),
    K('KeyE', 'у', 69, 'e'),
    K('Comma', 'б', 188, 'comma'),
    K('Period', 'ю', 190, 'period'),
    K('Comma', 'Б', 188, 'comma', {modifiers: kShift}),
    K('Period', '.', 190, 'period'),
    ...[7, 9, 4, 6, 8, 5].map((d) => K(`Numpad${d}`, String(d), 96 + d, `num${d}`)),
    // Num Lock off: the keypad's other keys
    K('Numpad4', 'ArrowLeft', 37, 'Left'),
    K('Numpad6', 'ArrowRight', 39, 'Right'),
    K('Numpad8', 'ArrowUp', 38, 'Up'),
    K('Numpad2', 'ArrowDown', 40, 'Down'),
    K('Numpad9', 'PageUp', 33, 'PgUp'),
    K('Numpad3', 'PageDown', 34, 'PgDn'),
    K('Numpad7', 'Home', 36, null),
    K('Numpad1', 'End', 35, null),
    K('Numpad5', 'Clear', 12, null),
    K('Numpad0', 'Insert', 45, null),
    // the keypad's decimal sign is not the period key, with Num Lock (Russian: a comma) or without
    K('NumpadDecimal', ',', 110, null),
    K('NumpadDecimal', 'Delete', 46, null),
    K('PageUp', 'PageUp', 33, 'PgUp'),
    K('PageDown', 'PageDown', 34, 'PgDn'),
    K('ArrowLeft', 'ArrowLeft', 37, 'Left'),
    K('ArrowRight', 'ArrowRight', 39, 'Right'),
    K('ArrowUp', 'ArrowUp', 38, 'Up'),
    K('ArrowDown', 'ArrowDown', 40, 'Down'),
    K('KeyX', 'ч', 88, 'x'),
    K('KeyY', 'y', 89, 'y'),
    K('KeyZ', 'я', 90, 'z'),
    K('KeyP', 'P', 80, 'p', {modifiers: kShift}),
    K('KeyK', 'л', 75, 'k'),
    K('KeyL', 'l', 76, 'l'),
    // outside the table
    K('Enter', 'Enter', 13, null),
    K('F2', 'F2', 113, null),
    K('KeyR', 'к', 82, null),
    K('Digit7', '7', 55, null),
    // auto-repeat: a step for every key-down
    K('KeyA', 'a', 65, 'a', {repeat: true}),
    K('KeyA', 'a', 65, 'a', {repeat: true}),
];

// The projection items of both menus and the kind each selects.
const kProjectionItems = [
    [['проекция на 2D', 'ортографическая'], 'proj2d', 1],
    [['проекция на 2D', 'аксонометрические', 'диметрия'], 'proj2d', 3],
    [['проекция на 2D', 'аксонометрические', 'изометрия'], 'proj2d', 2],
    [['проекция на 2D', 'аксонометрические', 'триметрия'], 'proj2d', 4],
    [['проекция на 2D', 'косоугольные', 'свободная'], 'proj2d', 5],
    [['проекция на 2D', 'косоугольные', 'кабинетная'], 'proj2d', 6],
    [['проекция на 2D', 'центральные', 'одноточечная'], 'proj2d', 7],
    [['проекция на 2D', 'центральные', 'двухточечная'], 'proj2d', 8],
    [['проекция на 2D', 'центральные', 'трёхточечная'], 'proj2d', 9],
    [['проекция на 3D', 'ортографическая'], 'proj3d', 1],
    [['проекция на 3D', 'аксонометрические', 'диметрия'], 'proj3d', 3],
    [['проекция на 3D', 'аксонометрические', 'три орта равны'], 'proj3d', 20],
    [['проекция на 3D', 'аксонометрические', 'изометрия'], 'proj3d', 2],
    [['проекция на 3D', 'аксонометрические', 'триметрия'], 'proj3d', 4],
    [['проекция на 3D', 'косоугольная', 'свободная'], 'proj3d', 5],
    [['проекция на 3D', 'косоугольная', 'кабинетная'], 'proj3d', 6],
    [['проекция на 3D', 'центральные', 'одноточечная'], 'proj3d', 7],
    [['проекция на 3D', 'центральные', 'двухточечная'], 'proj3d', 8],
    [['проекция на 3D', 'центральные', 'трёхточечная'], 'proj3d', 9],
    [['проекция на 3D', 'центральные', 'чеырёхточечная'], 'proj3d', 10],
];
const kHypercube = ['файл', 'загрузить', 'гиперкуб'];

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const work = path.resolve(options.work);
    fs.rmSync(work, {recursive: true, force: true});
    fs.mkdirSync(work, {recursive: true});
    let pageFile = options.page;
    if (options.install) {
        const [cmake, build] = options.install;
        const prefix = path.join(work, 'prefix');
        childProcess.execFileSync(
            cmake, ['--install', build, '--prefix', prefix], {stdio: 'ignore'});
        pageFile = path.join(prefix, 'share', 'quadrel', 'docs', 'index.html');
    }
    pageFile = path.resolve(pageFile);
    const pageDir = path.dirname(pageFile);
    const pageDirUrl = pathToFileURL(pageDir).href + '/';
    options.figures = path.resolve(options.figures);
    const renderer = new Renderer(path.resolve(options.render), options.figures, work);
    const contract = JSON.parse(fs.readFileSync(options.contract, 'utf8'));
    const model = await Model.create(path.join(pageDir, 'quadrel.js'), contract);

    const {browser, profile} = await launch(work);
    const page = await browser.newPage();
    await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
    page.on('console', (message) => {
        check(message.type() !== 'error', `console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
    page.on('request', (request) => {
        const url = request.url();
        check(
            url.startsWith(pageDirUrl) || url.startsWith('data:'),
            `request outside the page's folder: ${url}`);
    });
    const cdp = await page.createCDPSession();

    await page.goto(pathToFileURL(pageFile).href);
    await page.evaluate(() => window.quadrelReady);

    let exactPixels = 0;
    let comparedPictures = 0;
    const scene = {keys: [], proj3d: 1, proj2d: 1, scenario: 0, files: null};
    // Compares the page with the model and, where the state is one quadrel-render can name, with
    // quadrel-render's lines and pixels.
    // refused: a pair of files was refused, so the picture is the scene's but the last action
    // reads the failed load.
    async function verify(what, {drawable = true, pixels = true, refused = false} = {}) {
        const state = await pageState(page);
        same(state.segments, model.segments, `${what}: segments against the model`);
        same(state.status, model.status, `${what}: status against the model`);
        same(state.panes, state.status, `${what}: the status strip`);
        same(
            state.kinds, {proj3d: model.M._qd_proj3d(), proj2d: model.M._qd_proj2d()},
            `${what}: kinds against the model`);
        if (drawable) {
            const expected = renderer.draw(scene);
            same(state.segments, expected.lines, `${what}: segments against quadrel-render`);
            same(state.kinds, {proj3d: scene.proj3d, proj2d: scene.proj2d}, `${what}: kinds`);
            check(
                (expected.failed || refused) === (state.status[3] === kLoadFailed),
                `${what}: load failure shown`);
            if (!expected.failed && pixels) {
                const shown = await shownPixels(page);
                check(
                    shown.grey === 0,
                    `${what}: ${shown.grey} pixels on screen neither black nor white`);
                const far = farPixels(shown, expected.pixels);
                check(
                    far === 0,
                    `${what}: ${far} pixels on screen more than 1 px from quadrel-render's`);
                ++comparedPictures;
                if (differentPixels(shown, expected.pixels) === 0)
                    ++exactPixels;
            }
        }
        return state;
    }

    // Start-up: the picture, the focus, the menu as the window has it.
    let state = await verify('start-up');
    check(state.focused, 'the canvas has the focus after loading');
    same(state.status[3], 'перемещение по OY', 'start-up: the last action');
    const menu = await page.evaluate(
        () => [...document.querySelectorAll('.live-menubar button')].map(
            (b) => ({text: b.textContent, disabled: b.getAttribute('aria-disabled') === 'true',
                     focusable: !b.disabled})));
    same(menu.map((m) => m.text), model.menuRows().map((r) => r.text), 'menu texts in order');
    same(
        menu.filter((m) => m.disabled).map((m) => m.text), ['тетраэдр', 'ещё', 'выход'],
        'greyed menu items');
    check(menu.every((m) => m.focusable), 'greyed menu items stay focusable');
    const texts = (selector) =>
        page.evaluate((s) => [...document.querySelectorAll(s)].map((e) => e.textContent), selector);
    same(
        await page.evaluate(
            () => [...document.querySelectorAll('.live-key')].map(
                (b) => [b.dataset.key, b.querySelector('.live-key-does').textContent])),
        model.contract.keys.map((key) => [key.name, key.label]),
        'the on-screen keys: the key table in order, each saying what it does');
    const figureLabels = model.contract.figures.map((figure) => figure.label);
    same(await texts('.live-chooser option'), figureLabels, 'the figures of the chooser');
    // The text below says why the items are greyed, and names the polytopes the chooser loads.
    const [greyedNote, polytopes] = await page.evaluate(
        () => ['greyed', 'polytope-table'].map((id) => document.getElementById(id).textContent));
    for (const item of menu.filter((m) => m.disabled))
        check(
            greyedNote.includes(`«${item.text}»`),
            `the page's text says why «${item.text}» is greyed`);
    for (const label of figureLabels.slice(1))
        check(polytopes.includes(label), `the polytope table names the chooser's ${label}`);
    // A submenu opens under the pointer, and closes when it leaves.
    await page.hover('.live-menubar > li:first-child > button');
    check((await pageState(page)).menuOpen, 'a submenu opens on hover');
    await page.hover('.live-status');
    await new Promise((resolve) => setTimeout(resolve, 400));
    check(!(await pageState(page)).menuOpen, 'a submenu closes when the pointer leaves it');

    // The keys.
    for (const key of kKeyCases) {
        await press(cdp, key);
        model.key(key.name);
        if (key.name)
            scene.keys.push(key.name);
        state = await verify(`key ${key.code}/${key.key}`);
        check(state.scrollY === 0, `key ${key.code}/${key.key}: the page scrolled`);
        check(state.focused, `key ${key.code}/${key.key}: the canvas kept the focus`);
    }

    // Keys in a row change no element of the page (the strip's texts are drawn on its panes'
    // canvases); once they pause, assistive technology is told the texts and the picture's
    // description.
    const told = () => page.evaluate(() => ({
        said: [...document.querySelectorAll('[role=status].live-said > *')].map((e) => e.textContent),
        described: document.querySelector('.live-canvas').getAttribute('aria-label'),
    }));
    const toldAfterPause = async (texts) => {
        await page.waitForFunction((wanted) => [...document.querySelectorAll('.live-said > *')]
            .map((e) => e.textContent).join('\n') === wanted.join('\n'), {timeout: 10000}, texts)
            .catch(() => {});
        return told();
    };
    await toldAfterPause(state.status);  // the keys before, told
    await page.evaluate(() => {
        // What the page tells once the keys pause (the spoken texts, the picture's description, the
        // link and the command line) may change when a slow machine leaves a pause between two
        // presses; every other element must stay as it is.
        const toldAtPause = (m) => {
            const target = m.target.nodeType === Node.ELEMENT_NODE ? m.target : m.target.parentElement;
            return target.closest('.live-said, .live-link, .live-command, .live-address-note') !== null ||
                (m.attributeName === 'aria-label' && target.matches('.live-canvas'));
        };
        window.quadrelChanges = [];
        new MutationObserver((list) => window.quadrelChanges.push(...list.filter((m) => !toldAtPause(m)).map(
            (m) => `${m.type} ${m.target.nodeName}.${m.target.className}`)))
            .observe(document, {subtree: true, childList: true, attributes: true, characterData: true});
    });
    for (const key of kKeyCases.filter((k) => ['a', 's', 'Left'].includes(k.name))) {
        await press(cdp, key);
        model.key(key.name);
        scene.keys.push(key.name);
    }
    same(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(
        () => resolve(window.quadrelChanges)))), [], 'keys in a row: elements changed');
    state = await verify('keys in a row');
    same(await toldAfterPause(state.status),
         {said: state.status, described: `Quadrel: ${state.status.slice(0, 3).join(', ')}`},
         'keys paused: the texts told to assistive technology');

    // The on-screen keys.
    for (const name of ['s', 'PgUp', 'comma']) {
        await page.click(`.live-key[data-key="${name}"]`);
        model.key(name);
        scene.keys.push(name);
        state = await verify(`on-screen key ${name}`);
        check(state.focused, `on-screen key ${name}: the focus went back to the canvas`);
    }

    // The projections of both menus.
    for (const [menuPath, stage, code] of kProjectionItems) {
        await choose(page, menuPath);
        model.command(menuPath);
        scene[stage] = code;
        state = await verify(menuPath.join(' › '));
        check(!state.menuOpen, `${menuPath.join(' › ')}: the menu closed after the choice`);
        check(state.focused, `${menuPath.join(' › ')}: the canvas has the focus`);
    }

    // Greyed items do nothing; a press outside the menu closes it.
    await choose(page, ['файл', 'загрузить', 'тетраэдр']);
    await page.click('.live-status');
    await choose(page, ['файл', 'выход']);
    await page.click('.live-status');
    state = await verify('greyed items chosen');
    check(!state.menuOpen, 'a press outside the menu closes it');
    await page.focus('.live-canvas');

    // "гиперкуб" loads afresh: the keys undone, the 2D projection back to orthographic.
    await choose(page, kHypercube);
    model.command(kHypercube);
    Object.assign(scene, {keys: [], proj2d: 1});
    await verify('гиперкуб after keys and projections');

    // The keys dialog: the module's texts, modal, closed by Escape or by OK.
    await choose(page, ['помощь', 'клавиши']);
    const dialog = await page.evaluate(() => {
        const d = document.querySelector('.live-dialog');
        return {
            open: d.open,
            caption: d.querySelector('.live-dialog-title span').textContent,
            texts: [...d.querySelectorAll('.live-dialog-body > *')].map((c) => c.textContent)
        };
    });
    check(dialog.open, 'клавиши opens the keys dialog');
    same(dialog.caption, model.contract.dialog.caption, 'the dialog\'s caption');
    same(dialog.texts, model.contract.dialog.controls.map((control) => control.text),
         'the dialog\'s texts in order');
    await press(cdp, K('KeyA', 'a', 65, null));
    await verify('a key while the dialog is open turns nothing', {pixels: false});
    await press(cdp, K('Escape', 'Escape', 27, null));
    state = await pageState(page);
    check(
        !(await page.evaluate(() => document.querySelector('.live-dialog').open)),
        'Escape closes the dialog');
    check(state.focused, 'the canvas has the focus after the dialog');
    await choose(page, ['помощь', 'клавиши']);
    await page.click('.live-ok');
    check(
        !(await page.evaluate(() => document.querySelector('.live-dialog').open)),
        'OK closes the dialog');

    // "в инет" leads to the page's text below and changes nothing else.
    await choose(page, ['помощь', 'в инет']);
    const below = await page.evaluate(
        () => ({
            scrollY: window.scrollY,
            top: document.getElementById('live').nextElementSibling.getBoundingClientRect().top,
            focused: document.activeElement === document.getElementById('live').nextElementSibling
        }));
    check(
        below.scrollY > 0 && Math.abs(below.top) < 2,
        `в инет shows the text below: ${text(below)}`);
    check(below.focused, 'в инет: the text it shows has the focus');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.focus('.live-canvas');
    await verify('в инет');

    // The scenario: a click starts and stops it; every delivered tick is one step.
    const canvasCentre = await page.evaluate(() => {
        const r = document.querySelector('.live-canvas').getBoundingClientRect();
        return {x: r.left + 700, y: r.top + 500};
    });
    async function runScenario(what, begin, milliseconds) {
        await choose(page, kHypercube);
        model.command(kHypercube);
        const started = Date.now();
        await begin();
        await new Promise((resolve) => setTimeout(resolve, milliseconds));
        await page.mouse.click(canvasCentre.x, canvasCentre.y);
        const elapsed = Date.now() - started;
        const ticks = (await pageState(page)).ticks;
        check(ticks > 0, `${what}: the scenario ran`);
        check(
            ticks <= elapsed / 10 + 2,
            `${what}: ${ticks} ticks in ${elapsed} ms, more than 100 a second`);
        await new Promise((resolve) => setTimeout(resolve, 100));
        same((await pageState(page)).ticks, ticks, `${what}: the scenario stopped`);
        model.scenario(ticks);
        Object.assign(scene, {keys: [], proj2d: 1, scenario: ticks});
        console.log(`${what}: ${ticks} ticks in ${elapsed} ms`);
        await verify(`${what}, ${ticks} ticks`);
    }
    await runScenario(
        'a click on the canvas', () => page.mouse.click(canvasCentre.x, canvasCentre.y), 2000);
    await runScenario(
        'a double click', () => page.mouse.click(canvasCentre.x, canvasCentre.y, {count: 2}), 1000);
    await runScenario('сценарий', () => choose(page, ['сценарий']), 500);
    scene.scenario = 0;

    // A student's own files: a good pair loads, and every pair from which the loader reads no
    // figure is refused with the figure shown before kept and a note that says why.
    const ownFile = (name, bytes) => {
        const file = path.join(work, name);
        fs.writeFileSync(file, bytes);
        return file;
    };
    const polytope = (name) =>
        [path.join(options.figures, 'polytopes', `${name}.txt`),
         path.join(options.figures, 'polytopes', `${name}m.txt`)];
    let seed = 11;
    const randomBytes = Buffer.from(Array.from({length: 1000}, () => {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        return seed >> 16 & 255;
    }));
    const tesseract =
        [path.join(options.figures, 'Figure2.txt'), path.join(options.figures, 'Figure2m.txt')];
    // The page's own example of a student's files, copied from its text.
    const example = [path.join(work, 'square.txt'), path.join(work, 'squarem.txt')];
    const exampleTexts = await page.evaluate(
        () => ['example-vertices', 'example-matrix'].map(
            (id) => document.getElementById(id).textContent));
    exampleTexts.forEach((text, i) => fs.writeFileSync(example[i], text));
    const ownFileCases = [
        ['the page\'s example', example, 'прочитано: '],
        ['a good pair of files', polytope('16-cell'), 'прочитано: 8 вершин, 24 ребра'],
        [
            'garbage',
            [ownFile('garbage.txt', '1 2 3 x\n4 5\n'), ownFile('garbagem.txt', '1 0\nzz\n')],
            'не загружено: в файле вершин'
        ],
        [
            'random bytes',
            [ownFile('random.bin', randomBytes), ownFile('randomm.bin', randomBytes.reverse())],
            'не загружено: '
        ],
        [
            'two empty files', [ownFile('empty.txt', ''), ownFile('emptym.txt', '')],
            'не загружено: в первых 1000 байтах файла вершин нет буквы x'
        ],
        [
            'the two files swapped', [tesseract[1], tesseract[0]],
            'не загружено: в первых 1000 байтах файла вершин нет буквы x'
        ],
        [
            'a missing matrix file', [polytope('5-cell')[0], null],
            'не загружено: файл матрицы не выбран или не читается'
        ],
    ];
    for (const [what, [vertices, matrix], note] of ownFileCases) {
        const inputs = await page.$$('.live-chooser input[type=file]');
        await (vertices ? inputs[0].uploadFile(vertices) : inputs[0].uploadFile());
        await (matrix ? inputs[1].uploadFile(matrix) : inputs[1].uploadFile());
        await page.click('.live-load');
        await page.waitForFunction(() => !document.querySelector('.live-load').disabled);
        model.loadUser(vertices, matrix);
        const loaded = note.startsWith('прочитано');
        if (loaded)
            Object.assign(scene, {keys: [], proj2d: 1, files: [vertices, matrix]});
        state = await verify(what, {refused: !loaded});
        check(state.focused, `${what}: the canvas has the focus`);
        same(
            state.status[3], loaded ? 'перемещение по OY' : kLoadFailed,
            `${what}: the last action`);
        same(state.status[0], 'фигура: свои файлы', `${what}: the figure pane`);
        const shownNote =
            await page.evaluate(() => document.querySelector('.live-note').textContent);
        check(shownNote.startsWith(note), `${what}: the note reads ${shownNote}, want ${note}`);
        same(
            shownNote, model.string(model.M._qd_load_note()),
            `${what}: the note against the model`);
        same(
            await page.evaluate(() => window.quadrel.figure()), {
                name: 'свои файлы',
                vertices: model.M._qd_figure_vertex_count(),
                edges: model.M._qd_figure_edge_count()
            },
            `${what}: the figure shown`);
    }

    // Lines of every slope and length, many of them reaching far beyond the canvas: figures of
    // random vertices with an edge between every two, drawn orthographically.
    const orthographic = ['проекция на 3D', 'ортографическая'];
    await choose(page, orthographic);
    model.command(orthographic);
    scene.proj3d = 1;
    for (const [seed, lowest, highest] of [
             [1, 0, 600], [2, -200, 900], [3, -3000, 3800], [4, -1000000, 1000000],
             [5, 250, 350]]) {
        const files = randomFigure(work, seed, lowest, highest);
        const inputs = await page.$$('.live-chooser input[type=file]');
        await inputs[0].uploadFile(files[0]);
        await inputs[1].uploadFile(files[1]);
        await page.click('.live-load');
        await page.waitForFunction(() => !document.querySelector('.live-load').disabled);
        model.loadUser(...files);
        Object.assign(scene, {keys: [], proj2d: 1, files});
        await verify(`random lines ${seed} in ${lowest}..${highest}`);
    }
    await page.select('.live-chooser select', '24-cell');
    model.loadFigure('24-cell');
    Object.assign(scene, {keys: [], proj2d: 1, files: polytope('24-cell')});
    await verify('the chooser: 24-cell');

    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
    console.log(`${comparedPictures} pictures compared with quadrel-render's, ${
        exactPixels} identical to the pixel`);
}

run(main);

#!/usr/bin/env node
// The live page as a student's workbench, in Debian's Chromium, headless: a student's files
// picked in the file inputs, each warning of the reading with its file and line; a file the
// browser cannot read and one of 5 GiB, of which only the loader's bytes are read; a load made
// before the module is ready, kept and applied in order; the numbers panel against the module's
// rows and quadrel-render's trace of the same state.
//
// The picture saved as PNG and SVG against quadrel-render's of the same state, on a desktop and
// on a phone; the view in the address, opened in a fresh profile from the file as the same
// segments and status texts, and its quadrel-render command drawing them too; a table of hostile
// addresses, each giving the start-up view and its note.
//
// Usage: workbench_page_test.js --page INDEX_HTML --render QUADREL_RENDER --figures FIGURES_DIR
//                               --contract CONTRACT_JSON --work DIR
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const {fileURLToPath, pathToFileURL} = require('url');
const {check, same, run} = require('./checks.js');
const {parseArguments, launchBrowser} = require('./browser.js');
const {darkPixels} = require('./png.js');


// A browser with a fresh profile of its own.
const launch = async (work) => (await launchBrowser(work)).browser;

async function openPage(browser, url, {beforeReady} = {}) {
    const page = await browser.newPage();
    page.on('console', (m) => check(m.type() !== 'error', `console error: ${m.text()}`));
    page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
    await page.setViewport({width: 1024, height: 900});
    await page.goto(url, {waitUntil: beforeReady ? 'domcontentloaded' : 'load'});
    if (!beforeReady)
        await settle(page);
    return page;
}

// Two animation frames: the picture that the last step asked for has been shown.
const nextFrames = (page) => page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

async function settle(page) {
    await page.evaluate(() => window.quadrelReady);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
}

// ---- figure files ------------------------------------------------------------------------------

const vertexText = (rows) => `${rows.map((r) => r.join(' ')).join('\n')}\nx`;
// A ring of n vertices: i joined to i + 1 both ways; the digits spaced or side by side.
function ringMatrix(n, spaced) {
    const rows = [];
    for (let i = 0; i < n; ++i) {
        const row = Array.from({length: n}, (_, j) => (j === (i + 1) % n || i === (j + 1) % n ? 1 : 0));
        rows.push(row.join(spaced ? ' ' : ''));
    }
    return `${rows.join('\n')}\n`;
}
const ringVertices = (n) => vertexText(Array.from({length: n}, (_, i) => [i * 15, (i % 6) * 30, 0, 0, 1]));

async function pick(page, vertices, matrix) {
    const inputs = await page.$$('.live-chooser input[type=file]');
    await (vertices ? inputs[0].uploadFile(vertices) : inputs[0].uploadFile());
    await (matrix ? inputs[1].uploadFile(matrix) : inputs[1].uploadFile());
}

async function loadPicked(page, vertices, matrix) {
    await pick(page, vertices, matrix);
    await page.click('.live-load');
    await page.waitForFunction(() => !document.querySelector('.live-load').disabled);
    await nextFrames(page);
    return page.evaluate(() => ({
        reading: window.quadrel.reading(),
        note: document.querySelector('.live-note').textContent,
        figure: window.quadrel.figure(),
        lastAction: window.quadrel.status()[3],
    }));
}

const warningsOf = (reading) => reading.warnings.map((w) => `${w.file}:${w.line ?? '-'}:${w.kind}`);

// Each warning's file, picked as a student picks it: the verdict, the warnings with their lines,
// and the note beside the chooser, which names the first of them.
async function readings(browser, url, work, figures) {
    const page = await openPage(browser, url);
    const write = (name, bytes) => {
        const file = path.join(work, name);
        fs.writeFileSync(file, bytes);
        return file;
    };
    const example = await page.evaluate(
        () => ['example-vertices', 'example-matrix'].map((id) => document.getElementById(id).textContent));
    const square = write('square.txt', example[0]);
    const squareMatrix = write('squarem.txt', example[1]);
    const tesseract = [path.join(figures, 'Figure2.txt'), path.join(figures, 'Figure2m.txt')];
    const cases = [
        ['the page\'s square', [square, squareMatrix], 'read', 4, []],
        ['the square with a byte-order mark',
         [write('bom.txt', `\ufeff${example[0]}`), squareMatrix], 'read', 4, ['vertices:1:bom']],
        ['O for 0', [write('letter.txt', example[0].replace('200 100', '2OO 100')), squareMatrix],
         'read', 4, ['vertices:2:letter']],
        ['l for 1 in the matrix', [square, write('lm.txt', example[1].replace('1 0 1 0\n0', 'l 0 1 0\n0'))],
         'read', 4,
         ['matrix:-:cut', 'matrix:1:asymmetric', 'matrix:2:letter', 'matrix:3:asymmetric', 'matrix:4:asymmetric']],
        ['a one-way edge', [square, write('onewaym.txt', example[1].replace('0 1 0 1', '0 1 1 1'))],
         'read', 4, ['matrix:1:asymmetric']],
        ['a 32-vertex ring', [write('ring32.txt', ringVertices(32)), write('ring32m.txt', ringMatrix(32, false))],
         'read', 32, ['vertices:32:too-many', 'matrix:1:asymmetric', 'matrix:30:asymmetric', 'matrix:31:cut']],
        ['a 23-vertex ring with spaced digits',
         [write('ring23.txt', ringVertices(23)), write('ring23m.txt', ringMatrix(23, true))], 'read', 23,
         ['vertices:23:too-many', 'matrix:1:asymmetric', 'matrix:21:asymmetric', 'matrix:22:cut']],
        ['the two files swapped', [tesseract[1], tesseract[0]], 'refused', 16,
         ['vertices:-:malformed', 'vertices:-:swapped']],
        ['a line of four numbers', [write('four.txt', example[0].replace('200 200 0 0 1', '200 200 0 1')), squareMatrix],
         'refused', 4, ['vertices:3:malformed']],
        ['no line end before the x', [write('open.txt', example[0].replace('\nx', 'x')), squareMatrix],
         'refused', 3, ['vertices:4:malformed']],
        ['no matrix file', [square, null], 'refused', 4, ['matrix:-:unreadable']],
    ];
    for (const [what, [vertices, matrix], verdict, count, warnings] of cases) {
        const got = await loadPicked(page, vertices, matrix);
        same(got.reading.verdict, verdict, `${what}: the verdict`);
        same(got.reading.vertices, count, `${what}: the vertices read`);
        same(warningsOf(got.reading), warnings, `${what}: the warnings`);
        check(got.note.startsWith(verdict === 'read' ? 'прочитано: ' : 'не загружено: '),
              `${what}: the note reads ${got.note}`);
        const first = got.reading.warnings.find((w) => w.line !== null);
        if (first)
            check(got.note.includes(`строка ${first.line}`), `${what}: the note names line ${first.line}: ${got.note}`);
        same(got.lastAction, verdict === 'read' ? 'перемещение по OY' : 'не получилось загрузить',
             `${what}: the last action`);
    }
    // What was read, line by line: the byte-order mark's square reads vertex 0's x as 0.
    await loadPicked(page, write('bom.txt', `\ufeff${example[0]}`), squareMatrix);
    const lines = await page.evaluate(() => window.quadrel.reading().lines.map((l) => l.fields.map((f) => f.value)));
    same(lines, [[0, 100, 0, 0, 1], [200, 100, 0, 0, 1], [200, 200, 0, 0, 1], [100, 200, 0, 0, 1]],
         'the byte-order mark\'s square, line by line');

    // A file the browser cannot read (gone after it was picked) has a note of its own; of a file of
    // 5 GiB only the loader's bytes are read, and it is refused for what they hold.
    const gone = write('gone.txt', example[0]);
    await pick(page, gone, squareMatrix);
    same(await page.evaluate(() => document.querySelector('.live-vertices input').files[0].size),
         example[0].length, 'the picked file\'s size');
    fs.unlinkSync(gone);
    await page.click('.live-load');
    await page.waitForFunction(() => !document.querySelector('.live-load').disabled);
    same(await page.evaluate(() => [document.querySelector('.live-note').textContent,
                                    window.quadrel.reading().warnings]),
         ['не загружено: файл вершин выбран, но браузер не смог его прочитать',
          [{file: 'vertices', line: null, kind: 'unreadable'}]],
         'a picked file that cannot be read');
    const huge = path.join(work, 'huge.txt');
    fs.writeFileSync(huge, example[0].replace('\nx', '\n'));
    fs.truncateSync(huge, 5 * 1024 ** 3);
    const before = await page.metrics();
    const got = await loadPicked(page, huge, squareMatrix);
    const after = await page.metrics();
    fs.unlinkSync(huge);
    same(got.note, 'не загружено: в первых 1000 байтах файла вершин нет буквы x, которой кончаются данные',
         'a file of 5 GiB');
    check(after.JSHeapUsedSize - before.JSHeapUsedSize < 64 * 1024 ** 2,
          `a file of 5 GiB: the page's heap grew by ${after.JSHeapUsedSize - before.JSHeapUsedSize} bytes`);
    await page.close();
}

// A figure chosen and a pair of files picked while the module is still coming: the note says
// that they wait, never what no load has read, and once the module is ready they are applied in
// order with the keys pressed before and after them.
async function keptLoads(browser, url, work) {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((resolve) => {
        release = resolve;
    });
    page.on('request', (request) => {
        if (request.url().endsWith('/quadrel.js'))
            held.then(() => request.continue());
        else
            request.continue();
    });
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    await page.waitForSelector('.live-load');
    const junk = path.join(work, 'junk.txt');
    fs.writeFileSync(junk, 'это не фигура\n');
    await page.focus('#live canvas');
    await page.keyboard.press('KeyA');
    await pick(page, junk, junk);
    await page.click('.live-load');
    await page.focus('#live canvas');
    await page.keyboard.press('ArrowUp');
    const kept = 'файлы будут прочитаны, когда программа загрузится';
    const waiting = await page.waitForFunction(
        (text) => document.querySelector('.live-note').textContent === text, {timeout: 5000}, kept)
        .then(() => true, () => false);
    check(waiting, 'the note of a kept load says that it waits');
    same(await page.evaluate(() => document.querySelector('.live-command').textContent),
         'quadrel-render --proj3d 1 --proj2d 1 -o quadrel.png', 'the start-up command line before the module');
    release();
    await settle(page);
    const state = await page.evaluate(() => ({
        note: document.querySelector('.live-note').textContent,
        verdict: window.quadrel.reading().verdict,
        last: window.quadrel.status()[3],
        segments: window.quadrel.segments(),
    }));
    same([state.verdict, state.last], ['refused', 'перемещение по OY'],
         'the kept load refused in its place, the key after it applied after it');
    check(state.note.startsWith('не загружено: '), `the kept load's note: ${state.note}`);
    await page.close();
    return state.segments;
}

// ---- the numbers -------------------------------------------------------------------------------

function trace(render, work, args, vertex) {
    const traced = childProcess.spawnSync(render, [...args, '--trace', String(vertex)], {
        cwd: work, env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, encoding: 'utf8'});
    if (traced.status !== 0)
        throw new Error(`quadrel-render --trace: ${traced.stderr}`);
    const model = /model: x=(\S+) y=(\S+) z=(\S+) q=(\S+)/.exec(traced.stdout).slice(1).map(Number);
    const pixel = /pixel: \((-?\d+), (-?\d+)\)/.exec(traced.stdout).slice(1).map(Number);
    const after2D = /after 3D->2D[^:]*: X=\S+ Y=\S+ Z=\S+ W=(\S+)/.exec(traced.stdout);
    return {model, pixel, w: Number(after2D[1])};
}

// The panel shows the module's rows; the tesseract's start is the file's vertices moved into
// view; after keys and a central pair each row is quadrel-render's trace of the same state.
async function numbers(browser, url, options, contract) {
    const page = await openPage(browser, url);
    await page.click('[data-panel="numbers"] summary');
    // The panel is written at its toggle event, which follows the click.
    await page.waitForSelector('[data-panel="numbers"] table tbody tr');
    const start = await page.evaluate(() => window.quadrel.vertices());
    const file = fs.readFileSync(path.join(options.figures, 'Figure2.txt'), 'utf8').split('x')[0]
        .trim().split('\n').map((line) => line.trim().split(/\s+/).map(Number));
    same(start, file.map(([x, y, z, q]) => ({x: x + 150, y: y + 50, z, q, w: null, pixel: [x + 150, y + 50]})),
         'the tesseract\'s vertices at start');
    const shownRows = () => page.evaluate(() => [...document.querySelectorAll(
        '[data-panel="numbers"] table:first-of-type tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)));
    same((await shownRows())[0], ['0', '250', '150', '-50', '-50', '—', '(250, 150)'], 'the panel\'s first row at start');

    const keys = ['a', 'a', 'q', 'Up', 's', 'PgUp'];
    const command = (stage, kind) => contract.menu.find((row) => row.stage === stage && row.kind === kind).id;
    await page.focus('#live canvas');
    for (const name of keys)
        await page.keyboard.press(contract.keys.find((k) => k.name === name).code);
    await page.evaluate((ids) => ids.forEach((id) => window.quadrel.command(id)), [command('3D', 10), command('2D', 9)]);
    await nextFrames(page);
    const rows = await page.evaluate(() => window.quadrel.vertices());
    const args = ['--vertices', path.join(options.figures, 'Figure2.txt'), '--matrix',
                  path.join(options.figures, 'Figure2m.txt'), '--proj3d', '10', '--proj2d', '9', '--keys', keys.join(' ')];
    for (const k of [0, 5, 15]) {
        const traced = trace(options.render, options.work, args, k);
        same([rows[k].x, rows[k].y, rows[k].z, rows[k].q], traced.model, `vertex ${k}: the model against --trace`);
        same(rows[k].pixel, traced.pixel, `vertex ${k}: the pixel against --trace`);
        check(Math.abs(rows[k].w - traced.w) <= 1e-12 * Math.abs(traced.w), `vertex ${k}: W' ${rows[k].w}, want ${traced.w}`);
    }
    const panel = await shownRows();
    same(panel.length, 16, 'the panel\'s rows');
    same(panel[5][6], `(${rows[5].pixel[0]}, ${rows[5].pixel[1]})`, 'the panel follows the steps');
    await page.close();
}

// ---- keep and share ---------------------------------------------------------------------------

function render(options, args, output) {
    const drawn = childProcess.spawnSync(options.render, [...args, '--size', '800x600', '-o', output], {
        cwd: path.dirname(options.figures), env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, encoding: 'utf8'});
    if (drawn.status !== 0)
        throw new Error(`quadrel-render ${args.join(' ')}: ${drawn.stderr}`);
    return fs.readFileSync(output);
}

const svgLines = (text) => [...text.matchAll(/<line x1="(-?\d+)" y1="(-?\d+)" x2="(-?\d+)" y2="(-?\d+)"\/>/g)]
    .map((m) => m.slice(1).map(Number));

// What the page shows: its segments, its status texts and the address note.
const shownView = (page) => page.evaluate(() => ({
    segments: window.quadrel.segments(),
    status: window.quadrel.status(),
    note: document.querySelector('.live-address-note').textContent,
}));

async function pressKeys(page, contract, names) {
    await page.focus('#live canvas');
    for (const name of names) {
        await page.keyboard.press(contract.keys.find((k) => k.name === name).code);
        await nextFrames(page);
    }
}

// The save control's two files, fetched from the links it offers.
async function savedFiles(page, press) {
    await press('.live-save-button');
    await page.waitForFunction(() => !document.querySelector('.live-save-svg').hidden);
    return page.evaluate(async () => {
        const fetched = async (link) => {
            const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
            return {name: link.download, bytes: Array.from(bytes)};
        };
        return [await fetched(document.querySelector('.live-save-png')),
                await fetched(document.querySelector('.live-save-svg'))];
    });
}

// The PNG equal pixel for pixel to quadrel-render's of the state, the SVG of the same segments,
// downloaded as quadrel-*.png and quadrel-*.svg; by a mouse on a desktop and a tap on a phone.
async function saving(browser, url, options, contract) {
    const devices = [
        ['a desktop', {width: 1024, height: 900}, (page) => (selector) => page.click(selector)],
        ['a phone', {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
         (page) => (selector) => page.tap(selector)],
    ];
    for (const [device, viewport, presser] of devices) {
        const page = await openPage(browser, url);
        await page.setViewport(viewport);
        await pressKeys(page, contract, ['a', 'a', 'w', 'Up']);
        const [png, svg] = await savedFiles(page, presser(page));
        check(/^quadrel-.+\.png$/.test(png.name) && /^quadrel-.+\.svg$/.test(svg.name),
              `${device}: the files are named ${png.name} and ${svg.name}`);
        const args = await page.evaluate(() => window.quadrel.command());
        const expected = darkPixels(render(options, args, path.join(options.work, 'expected.png')));
        const saved = darkPixels(Buffer.from(png.bytes));
        same([saved.width, saved.height, saved.grey], [800, 600, 0], `${device}: the saved PNG's size and colours`);
        check(Buffer.compare(Buffer.from(saved.dark), Buffer.from(expected.dark)) === 0,
              `${device}: the saved PNG differs from quadrel-render's in ${saved.dark.filter((d, i) => d !== expected.dark[i]).length} pixels`);
        const segments = await page.evaluate(() => window.quadrel.segments());
        same(svgLines(Buffer.from(svg.bytes).toString('utf8')), segments, `${device}: the saved SVG's lines`);
        same(svgLines(render(options, args, path.join(options.work, 'expected.svg')).toString('utf8')), segments,
             `${device}: quadrel-render's SVG of the command`);
        await page.close();
    }
}

// A view made by keys, a central pair and a scenario run, kept in the address: a link opened
// in a fresh profile, from the file, shows the same segments and status texts; and the view
// without the scenario is the one its quadrel-render command draws.
async function links(browser, url, options, contract) {
    const page = await openPage(browser, url);
    const command = (stage, kind) => contract.menu.find((row) => row.stage === stage && row.kind === kind).id;
    await pressKeys(page, contract, ['a', 's', 's', 'q']);
    await page.evaluate((ids) => ids.forEach((id) => window.quadrel.command(id)), [command('3D', 8), command('2D', 9)]);
    await nextFrames(page);
    await pressKeys(page, contract, ['PgUp', 'Left']);
    same(await page.evaluate(() => [window.quadrel.addressFields('task=3-17'), window.quadrel.addressFields('task=<b>')]),
         [true, false], 'another program\'s field taken, a broken one refused');
    check((await page.evaluate(() => window.quadrel.link())).endsWith('&task=3-17'), 'the link carries the task');
    const keysOnly = {link: await page.evaluate(() => window.quadrel.link()), ...(await shownView(page))};
    await page.reload();
    await settle(page);
    same({link: await page.evaluate(() => window.quadrel.link()), ...(await shownView(page))}, keysOnly,
         'the view after a reload');
    const args = await page.evaluate(() => window.quadrel.command());
    same(args, [], 'the command of a view with a projection chosen between its keys');
    await page.click('#live canvas');
    await page.waitForFunction(() => window.quadrel.ticks() >= 30);
    await page.click('#live canvas');
    await nextFrames(page);
    const scenario = {link: await page.evaluate(() => window.quadrel.link()), ...(await shownView(page))};
    await page.close();
    check(scenario.link.includes('._r.') && scenario.link.startsWith(url), `the scenario's link: ${scenario.link}`);

    const fresh = await launch(options.work);
    try {
        for (const [what, made] of [['the keys\' view', keysOnly], ['the scenario\'s view', scenario]]) {
            const opened = await openPage(fresh, made.link);
            same(await shownView(opened), {segments: made.segments, status: made.status, note: ''},
                 `${what} opened in a fresh profile`);
            same(await opened.evaluate(() => window.quadrel.link()), made.link, `${what}: its link again`);
            await opened.close();
        }
    } finally {
        await fresh.close();
    }

    // A view of keys alone: its quadrel-render command draws its segments.
    const plain = await openPage(browser, url);
    await pressKeys(plain, contract, ['d', 'e', 'e', 'k', 'z']);
    const plainArgs = await plain.evaluate(() => window.quadrel.command());
    same(plainArgs, ['--proj3d', '1', '--proj2d', '1', '--keys', 'd e*2 k z'], 'the command of a view of keys');
    same(svgLines(render(options, plainArgs, path.join(options.work, 'plain.svg')).toString('utf8')),
         await plain.evaluate(() => window.quadrel.segments()), 'quadrel-render draws the view of its command');
    await plain.close();
}

// A link into the page's text (the contents' "#keys") is not a view: it neither reloads the page
// nor loses the view, and the view comes back into the address; opened with one, the page shows
// the start-up view without a note.
async function linksIntoText(browser, url, contract) {
    const page = await openPage(browser, url);
    await pressKeys(page, contract, ['a', 's']);
    const before = await shownView(page);
    await page.evaluate(() => {
        window.stayed = true;
    });
    await page.click('a[href="#keys"]');
    await nextFrames(page);
    same(await page.evaluate(() => window.stayed), true, 'a link into the text: no reload');
    same(await shownView(page), before, 'a link into the text: the view kept');
    check((await page.evaluate(() => window.quadrel.link())).includes('#v=1&'),
          'a link into the text: the view back in the address');
    await page.close();
    const start = await openPage(browser, url);
    const startUp = await shownView(start);
    await start.close();
    const anchored = await openPage(browser, `${url}#keys`);
    same(await shownView(anchored), {...startUp, note: ''}, 'opened at #keys: the start-up view, no note');
    await anchored.close();
    const late = await pageTextLater(path.dirname(fileURLToPath(url)));
    const arriving = await openPage(browser, `${late.url}#keys`);
    same(await shownView(arriving), {...startUp, note: ''},
         'opened at #keys, the text arriving after the module has run: the start-up view, no note');
    const top = await arriving.evaluate(() => document.getElementById('keys').getBoundingClientRect().top);
    check(Math.abs(top) < 2, `opened at #keys, the text arriving late: the heading at the top, not at ${top}`);
    await arriving.close();
    late.close();
}

// The page's folder over http, its index.html sent in two parts: up to the viewer's block at
// once, the text after it only once the viewer has been bound to the module (the script and the
// module are answered at once), as a slow connection may bring them.
async function pageTextLater(folder) {
    const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
    const cut = page.indexOf('</section>') + '</section>'.length;
    const types = {'.js': 'text/javascript', '.css': 'text/css', '.html': 'text/html; charset=utf-8'};
    let bound = null;
    const server = http.createServer((request, response) => {
        const name = new URL(request.url, 'http://localhost').pathname.slice(1) || 'index.html';
        const file = path.join(folder, path.normalize(`/${name}`));
        if (name === 'viewer-bound') {
            response.end();
            bound();
        } else if (name === 'index.html') {
            response.writeHead(200, {'Content-Type': types['.html']});
            response.write(`${page.slice(0, cut)}<script>new PerformanceObserver((list, seen) => {
                if (list.getEntriesByName('quadrel-keys').length) {
                    seen.disconnect();
                    fetch('viewer-bound');
                }
            }).observe({type: 'mark', buffered: true});</script>`);
            new Promise((resolve) => {
                bound = resolve;
            }).then(() => response.end(page.slice(cut)));
        } else if (fs.existsSync(file) && fs.statSync(file).isFile()) {
            response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
            response.end(fs.readFileSync(file));
        } else {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {url: `http://127.0.0.1:${server.address().port}/index.html`, close: () => server.close()};
}

// Addresses that are not a view: each gives the start-up view, its note, no error and nothing
// of the address on the page but the note's own text.
async function hostileAddresses(browser, url) {
    const start = await openPage(browser, url);
    const startUp = await shownView(start);
    await start.close();
    const tooLong = 'адрес длиннее 2000 знаков или 20000 событий: показан вид при запуске';
    const malformed = 'адрес не описывает вид: показан вид при запуске';
    const cases = [
        ['garbage', '#garbage', malformed],
        ['markup', '#<img src=x onerror="window.injected=1">', malformed],
        ['markup encoded', '#%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D1%22%3E', malformed],
        ['a field of no program', '#v=1&f=0&3d=1&2d=1&onLoad=window.injected=1', malformed],
        ['a NUL', '#v=1&f=0&3d=1&2d=1&s=a%00', malformed],
        ['an unknown figure', '#v=1&f=99&3d=1&2d=1', malformed],
        ['an unknown kind', '#v=1&f=0&3d=12&2d=1', malformed],
        ['an unknown key', '#v=1&f=0&3d=1&2d=1&s=_f.nokey', malformed],
        ['a tick without a scenario', '#v=1&f=0&3d=1&2d=1&s=_f._t*5', malformed],
        ['another version', '#v=9&f=0&3d=1&2d=1', malformed],
        ['2001 characters', `#v=1&f=0&3d=1&2d=1&s=${'a.'.repeat(990)}a`, tooLong],
        ['a megabyte', `#${'x'.repeat(1 << 20)}`, tooLong],
        ['too many events', '#v=1&f=0&3d=1&2d=1&s=a*10000.a*10000.a', tooLong],
        ['own files', '#v=1&f=own&3d=1&2d=1', 'свои файлы адрес не передаёт: показан вид при запуске'],
    ];
    // Another program's field alone: the start-up view, the field kept in the address.
    const task = await openPage(browser, `${url}#task=2-7`);
    same(await shownView(task), {...startUp, note: ''}, 'a task\'s field alone: the start-up view');
    check((await task.evaluate(() => window.quadrel.link())).endsWith('#v=1&f=0&3d=1&2d=1&s=_f&task=2-7'),
          'a task\'s field alone: kept in the address');
    await task.close();
    for (const [what, hash, note] of cases) {
        const page = await openPage(browser, `${url}${hash}`);
        const shown = await shownView(page);
        same(shown, {...startUp, note}, `${what}: the start-up view and its note`);
        same(await page.evaluate(() => [window.injected, document.querySelectorAll('#live img').length]),
             [undefined, 0], `${what}: nothing of the address on the page`);
        await page.close();
    }
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    fs.rmSync(options.work, {recursive: true, force: true});
    fs.mkdirSync(options.work, {recursive: true});
    const contract = JSON.parse(fs.readFileSync(options.contract, 'utf8'));
    const url = pathToFileURL(options.page).href;
    const browser = await launch(options.work);
    try {
        await readings(browser, url, options.work, options.figures);
        await keptLoads(browser, url, options.work);
        await numbers(browser, url, options, contract);
        await saving(browser, url, options, contract);
        await links(browser, url, options, contract);
        await hostileAddresses(browser, url);
        await linksIntoText(browser, url, contract);
    } finally {
        await browser.close();
    }
}

run(main);

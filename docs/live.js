// The live viewer at the top of the page: the program's own core and model, compiled to
// WebAssembly in quadrel.js, behind page elements that stand for the window's menu bar, picture,
// status bar and keys dialog. Every text and table shown (menu, greyed items, keys, dialog,
// status texts, figures) is read from the module; this file only binds the browser's events to
// it, as the viewer binds Qt's.
'use strict';

(function() {
if (typeof createQuadrel !== 'function') {
    return;
}

// What the page does after a menu command (the result of qd_command).
const kEffect = {
    nothing: 0,
    repaintWhole: 1,
    showKeys: 2,
    openPage: 3,
    exit: 4
};
// The window's timer never runs faster than this, whatever period it is asked for.
const kTickFloorMs = 10;
// Where a student's picked files are written in the module's file system.
const kUserVertices = '/user/vertices.txt';
const kUserMatrix = '/user/matrix.txt';

// Windows virtual-key codes of the keys the browser names by their place (KeyboardEvent.code),
// so that the layout, Shift and Caps Lock change nothing, as for the window.
const kCodeKeys = {
    Semicolon: 186,
    Equal: 187,
    Comma: 188,
    Minus: 189,
    Period: 190,
    Slash: 191,
    Backquote: 192,
    BracketLeft: 219,
    Backslash: 220,
    BracketRight: 221,
    Quote: 222,
    IntlBackslash: 226,
    Space: 32,
};
// Virtual-key codes of the keys named by their meaning (KeyboardEvent.key): the keypad with
// Num Lock off arrives as these, as it does in the window.
const kNamedKeys = {
    Backspace: 8,
    Tab: 9,
    Clear: 12,
    Enter: 13,
    Shift: 16,
    Control: 17,
    Alt: 18,
    Pause: 19,
    CapsLock: 20,
    Escape: 27,
    PageUp: 33,
    PageDown: 34,
    End: 35,
    Home: 36,
    ArrowLeft: 37,
    ArrowUp: 38,
    ArrowRight: 39,
    ArrowDown: 40,
    Insert: 45,
    Delete: 46,
    NumLock: 144,
};
const kVkNumpad0 = 96;

function virtualKeyOf(event) {
    const code = event.code || '';
    let match = /^Key([A-Z])$/.exec(code);
    if (match) {
        return match[1].charCodeAt(0);
    }
    match = /^Digit([0-9])$/.exec(code);
    if (match) {
        return 48 + Number(match[1]);
    }
    if (/^Numpad[0-9]$/.test(code)) {
        // A keypad digit only while Num Lock is on, told by the key it gives.
        return /^[0-9]$/.test(event.key) ? kVkNumpad0 + Number(event.key) :
                                           kNamedKeys[event.key] || 0;
    }
    if (code in kCodeKeys) {
        return kCodeKeys[code];
    }
    match = /^F([0-9]+)$/.exec(event.key);
    if (match) {
        return 111 + Number(match[1]);
    }
    if (event.key in kNamedKeys) {
        return kNamedKeys[event.key];
    }
    // A keyboard that names no place (some on-screen ones): the code the browser gives.
    return code === '' && event.keyCode !== 229 ? event.keyCode || 0 : 0;
}

// The picture: the module draws each frame into its own pixels (RGBA, the canvas's size) with
// the window's line rule, and the area that the frame marked is copied to the screen, as the
// window copies its marked area.
function makePicture(canvas, Module) {
    // Low latency: the canvas reaches the screen without a copy per frame through the
    // compositor, which halves the main thread's work while the scenario runs.
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    const width = Module._qd_width();
    const height = Module._qd_height();
    let image = null;
    return function draw() {
        const pixels = Module._qd_pixels();
        if (!image || image.data.buffer !== Module.HEAPU8.buffer) {
            image = new ImageData(
                new Uint8ClampedArray(Module.HEAPU8.buffer, pixels, 4 * width * height), width,
                height);
        }
        const r = Module._qd_frame_rect() >> 2;
        const [left, top, right, bottom] = Module.HEAP32.subarray(r, r + 4);
        if (right > left && bottom > top) {
            context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
        }
    };
}

function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className)
        node.className = className;
    if (text !== undefined)
        node.textContent = text;
    return node;
}

function start(Module, root) {
    const text = (pointer) => Module.UTF8ToString(pointer);
    const q = {
        start: Module._qd_start,
        key: Module._qd_key,
        command: Module._qd_command,
        click: Module._qd_click,
        tick: Module._qd_tick,
        ticks: Module._qd_ticks,
        running: Module._qd_running,
        paint: Module._qd_paint,
        framePending: () => Module._qd_frame_pending() !== 0,
        segments: Module._qd_segments,
        status: (pane) => text(Module._qd_status(pane)),
        proj3d: Module._qd_proj3d,
        proj2d: Module._qd_proj2d,
        load: (vertices, matrix) =>
            Module.ccall('qd_load', 'number', ['string', 'string'], [vertices, matrix]),
    };
    const rows = (count, read) => Array.from({length: count}, (_, i) => read(i));

    root.textContent = '';
    const menuBar = element('ul', 'live-menubar');
    menuBar.setAttribute('role', 'menubar');
    const canvas = element('canvas', 'live-canvas');
    canvas.width = Module._qd_width();
    canvas.height = Module._qd_height();
    canvas.tabIndex = 0;
    canvas.setAttribute('aria-label', 'Quadrel');
    const statusBar = element('div', 'live-status');
    const panes = rows(4, () => statusBar.appendChild(element('span', 'live-pane')));
    const keyPad = element('div', 'live-keys');
    const chooser = element('div', 'live-chooser');
    root.append(menuBar, canvas, statusBar, keyPad, chooser);
    const drawPicture = makePicture(canvas, Module);

    // A step or a command marks an area of the picture in the module; the next animation frame
    // paints once for every step since, as the window's repaint requests merge into one paint:
    // the module projects the figure, draws its pixels and keeps the lines and the status texts.
    let count = 0;
    const segmentView = () => {
        const first = q.segments() >> 2;
        return Module.HEAP32.subarray(first, first + 4 * count);
    };
    const statusTexts = () => rows(4, q.status);
    let frameAsked = false;
    let shownOnce = false;
    function show() {
        count = q.paint();
        drawPicture();
        statusTexts().forEach((pane, i) => {
            if (panes[i].textContent !== pane)
                panes[i].textContent = pane;
        });
        if (!shownOnce) {
            shownOnce = true;
            performance.mark('quadrel-first-picture');
        }
    }
    function repaint() {
        if (!frameAsked && q.framePending()) {
            frameAsked = true;
            requestAnimationFrame(() => {
                frameAsked = false;
                show();
            });
        }
    }

    const focusCanvas = () => canvas.focus({preventScroll: true});

    // The scenario's timer follows the module's running flag; each delivered tick is one step
    // and one repaint, and ticks that come late are not made up.
    let timer = 0;
    function followScenario() {
        const running = q.running() !== 0;
        if (running && !timer) {
            timer = setInterval(() => {
                if (q.tick())
                    repaint();
            }, kTickFloorMs);
        } else if (!running && timer) {
            clearInterval(timer);
            timer = 0;
        }
    }

    const keys = makeKeysDialog(Module, focusCanvas);
    root.appendChild(keys.dialog);
    const effects = {
        [kEffect.repaintWhole]: repaint,
        [kEffect.showKeys]: keys.open,
        [kEffect.openPage]: () => {
            const below = root.nextElementSibling;
            if (below)
                below.scrollIntoView();
        },
    };
    function runCommand(id) {
        const effect = q.command(id);
        followScenario();
        if (effect !== kEffect.showKeys)
            focusCanvas();
        if (effects[effect])
            effects[effect]();
    }
    // A page cannot end the program: its item is greyed.
    buildMenu(menuBar, Module, (id) => Module._qd_command_effect(id) === kEffect.exit, runCommand);

    canvas.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey) {
            return;  // the browser's own shortcuts
        }
        const taken = q.key(virtualKeyOf(event)) !== 0;
        repaint();
        // The keypad is the viewer's whatever its key does: with Num Lock off its Home and End
        // would otherwise scroll the page.
        if (taken || event.code.startsWith('Numpad'))
            event.preventDefault();
    });
    // A double click's second press toggles nothing, as in the window.
    canvas.addEventListener('mousedown', (event) => {
        if (event.button === 0 && (event.detail % 2 !== 0 || event.detail === 0)) {
            q.click();
            followScenario();
        }
    });

    const keyCount = Module._qd_key_count();
    for (let i = 0; i < keyCount; ++i) {
        const vk = Module._qd_key_vk(i);
        const button = element('button', 'live-key', text(Module._qd_key_name(i)));
        button.type = 'button';
        button.dataset.vk = String(vk);
        button.addEventListener('click', () => {
            q.key(vk);
            repaint();
            focusCanvas();
        });
        keyPad.appendChild(button);
    }

    buildChooser(chooser, Module, q, () => {
        repaint();
        focusCanvas();
    });

    q.start();
    root.hidden = false;
    show();  // the first picture at once, in the page's first frame
    focusCanvas();

    return Object.freeze({
        segments: () => {
            const view = segmentView();
            return rows(count, (i) => Array.from(view.subarray(4 * i, 4 * i + 4)));
        },
        status: statusTexts,
        kinds: () => ({proj3d: q.proj3d(), proj2d: q.proj2d()}),
        ticks: () => q.ticks(),
    });
}

// The menu bar from the module's rows: depth 0 in the bar, deeper rows in the submenu of the
// entry before them (id 0). A submenu opens on hover or click and every one closes after a
// choice; items without a handler in the window, and the end of the program, are greyed.
function buildMenu(bar, Module, isExit, run) {
    const count = Module._qd_menu_count();
    const lists = [bar];
    const entries = [];
    const closeAll = () => entries.forEach((li) => li.classList.remove('open'));
    document.addEventListener('mousedown', (event) => {
        if (!bar.contains(event.target))
            closeAll();
    });
    for (let i = 0; i < count; ++i) {
        const depth = Module._qd_menu_depth(i);
        const id = Module._qd_menu_id(i);
        const li = element('li', depth === 0 ? 'live-top' : 'live-item');
        const button = element('button', '', Module.UTF8ToString(Module._qd_menu_text(i)));
        button.type = 'button';
        li.setAttribute('role', 'none');
        li.appendChild(button);
        lists[depth].appendChild(li);
        if (id === 0) {
            button.setAttribute('role', 'menuitem');
            button.setAttribute('aria-haspopup', 'true');
            const submenu = element('ul', 'live-submenu');
            submenu.setAttribute('role', 'menu');
            li.appendChild(submenu);
            lists[depth + 1] = submenu;
            li.classList.add('has-submenu');
            entries.push(li);
            li.addEventListener('mouseenter', () => li.classList.add('open'));
            li.addEventListener('mouseleave', () => li.classList.remove('open'));
            // A click opens (a touch screen has no hover); a press outside the bar closes.
            button.addEventListener('click', () => {
                entries.filter((other) => !other.contains(li))
                    .forEach((other) => other.classList.remove('open'));
                li.classList.add('open');
            });
            continue;
        }
        button.setAttribute('role', 'menuitem');
        button.dataset.command = String(id);
        button.disabled = !Module._qd_menu_enabled(i) || isExit(id);
        button.addEventListener('click', () => {
            closeAll();
            run(id);
        });
    }
}

// The keys dialog as the window lays it out: each control at its place in dialog units of the
// page's font, texts wrapped at word boundaries in their boxes.
function makeKeysDialog(Module, afterClose) {
    const dialog = element('dialog', 'live-dialog');
    const form = element('form');
    form.method = 'dialog';
    const title = element('div', 'live-dialog-title');
    title.append(element('span', '', Module.UTF8ToString(Module._qd_help_caption())));
    const close = element('button', 'live-dialog-close', '×');
    close.setAttribute('aria-label', 'закрыть');
    title.appendChild(close);
    const body = element('div', 'live-dialog-body');
    form.append(title, body);
    dialog.appendChild(form);
    const ints = (pointer, n) =>
        Array.from(Module.HEAP32.subarray(pointer >> 2, (pointer >> 2) + n));
    const [width, height] = ints(Module._qd_help_size(), 2);
    const boxes = [];
    const count = Module._qd_help_count();
    for (let i = 0; i < count; ++i) {
        const words = Module.UTF8ToString(Module._qd_help_text(i));
        const isButton = Module._qd_help_kind(i) === 0;
        const control =
            element(isButton ? 'button' : 'div', isButton ? 'live-ok' : 'live-label', words);
        if (isButton)
            control.value = 'ok';
        boxes.push([control, ints(Module._qd_help_rect(i), 4)]);
        body.appendChild(control);
    }
    // Dialog units: a quarter of the mean advance of the Latin letters, an eighth of a line.
    let placed = false;
    function place() {
        if (placed)
            return;
        placed = true;
        const probe =
            element('span', 'live-label', 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
        probe.style.position = 'absolute';
        probe.style.whiteSpace = 'pre';
        body.appendChild(probe);
        const ux = probe.getBoundingClientRect().width / 52 / 4;
        const uy = parseFloat(getComputedStyle(probe).lineHeight) / 8 ||
            probe.getBoundingClientRect().height / 8;
        probe.remove();
        const px = (v, u) => Math.round(v * u);
        body.style.width = `${px(width, ux)}px`;
        body.style.height = `${px(height, uy)}px`;
        for (const [control, [x, y, w, h]] of boxes) {
            control.style.left = `${px(x, ux)}px`;
            control.style.top = `${px(y, uy)}px`;
            control.style.width = `${px(x + w, ux) - px(x, ux)}px`;
            control.style.height = `${px(y + h, uy) - px(y, uy)}px`;
        }
    }
    dialog.addEventListener('close', afterClose);
    return {
        dialog,
        open() {
            dialog.showModal();
            place();
            const ok = body.querySelector('.live-ok');
            if (ok)
                ok.focus();
        },
    };
}

// The figures: the module's own (the hypercube, the polytopes) and a student's pair of files,
// written into the module's file system and read by the same loader.
function buildChooser(box, Module, q, loaded) {
    const label = element('label', '', 'фигура: ');
    const select = element('select');
    const count = Module._qd_figure_count();
    for (let i = 0; i < count; ++i) {
        select.appendChild(element('option', '', Module.UTF8ToString(Module._qd_figure_label(i))));
    }
    label.appendChild(select);
    select.addEventListener('change', () => {
        const i = select.selectedIndex;
        q.load(
            Module.UTF8ToString(Module._qd_figure_vertices(i)),
            Module.UTF8ToString(Module._qd_figure_matrix(i)));
        loaded();
    });

    const own = element('span', 'live-own', 'свои файлы: ');
    const vertices = fileInput('live-vertices', 'вершины');
    const matrix = fileInput('live-matrix', 'матрица');
    const load = element('button', 'live-load', 'загрузить');
    load.type = 'button';
    own.append(vertices.label, matrix.label, load);
    box.append(label, own);

    try {
        Module.FS.mkdir('/user');
    } catch (e) {
        // already there
    }
    async function write(input, path) {
        try {
            Module.FS.unlink(path);
        } catch (e) {
            // nothing picked before
        }
        const file = input.files && input.files[0];
        if (file) {
            Module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
        }
    }
    // The button rests while the files are read.
    load.addEventListener('click', async () => {
        load.disabled = true;
        try {
            await write(vertices.input, kUserVertices);
            await write(matrix.input, kUserMatrix);
        } finally {
            q.load(kUserVertices, kUserMatrix);
            loaded();
            load.disabled = false;
        }
    });
}

function fileInput(className, caption) {
    const label = element('label', className, `${caption} `);
    const input = element('input');
    input.type = 'file';
    label.appendChild(input);
    return {label, input};
}

// The module compiles in the background while the page is read; the viewer is built once the
// module is ready and its block at the top has been read, without waiting for the rest.
const compiled = createQuadrel();
const blockRead = (Module) => new Promise((resolve) => {
    if (document.getElementById('live') || document.readyState !== 'loading') {
        resolve(Module);
    } else {
        document.addEventListener('DOMContentLoaded', () => resolve(Module), {once: true});
    }
});
window.quadrelReady = compiled.then(blockRead).then((Module) => {
    const root = document.getElementById('live');
    if (root)
        window.quadrel = start(Module, root);
    return window.quadrel;
});
})();

// The start-up picture before the module is ready. It is always the same picture, drawn at build
// by the module's own code into the contract (its inked pixels, its segments, its texts), so the
// page shows it as soon as its viewer's block is read, in the viewer's own layout, whose space
// is then taken for good. Meanwhile the keys, the on-screen keys, the drags and clicks on the
// picture, the menu's commands and the loads are kept, to be applied in order once the module is
// ready.
import {buildChooser} from './chooser.js';
import contract from './contract.js';
import {relay} from './dom.js';
import {bindDrag} from './drag.js';
import {buildKeyPad} from './keys.js';
import {buildMenu} from './menus.js';
import {buildNumbersPanel} from './numbers.js';
import {makeScaledPicture} from './scaled.js';
import {buildShare} from './share.js';
import {pageText} from './texts.js';

const {picture: kPicture, startUp: kStartUp} = contract;

// An opaque colour's RGBA bytes as the 32-bit word that holds them in a picture's pixels.
const pixelWord = (rgb) => new Uint32Array(Uint8ClampedArray.of(...rgb, 255).buffer)[0];

// The start-up picture's pixels (RGBA): the paper with the ink's runs of the contract.
function startUpPixels() {
    const {width, height, paper, ink} = kPicture;
    const pixels = new Uint8ClampedArray(4 * width * height);
    const words = new Uint32Array(pixels.buffer);
    words.fill(pixelWord(paper));
    for (const [y, left, right] of kStartUp.runs)
        words.fill(pixelWord(ink), y * width + left, y * width + right);
    return pixels;
}

// What the user does before the module is ready, kept in `pending`: the actions that the early
// elements relay, until the viewer takes them over (viewer.js, with the same names).
function keptActions(view, pending) {
    const keep = (action) => {
        pending.push(action);
        view.canvas.focus({preventScroll: true});
    };
    return {
        // A key-down on the picture.
        key(event) {
            if (event.ctrlKey || event.altKey || event.metaKey || event.key === 'Tab')
                return;
            pending.push({key: {code: event.code, key: event.key, keyCode: event.keyCode}});
            event.preventDefault();
        },
        // A click on the picture (the scenario's toggle).
        click: () => pending.push({click: true}),
        // A step of a drag on the picture.
        drag: (virtualKey) => pending.push({virtualKey}),
        // A step of an on-screen key.
        pad: (virtualKey) => keep({virtualKey}),
        // A menu command.
        command: (id) => keep({command: id}),
        // After a load of the chooser (itself kept by the chooser's stand-in).
        loaded: () => {},
    };
}

// The picture's input, the menu and the on-screen keys, bound once to the relayed actions; returns
// the menu's fill() (its submenus' entries, made when first needed).
function bindInput(view, act) {
    view.canvas.addEventListener('keydown', (event) => act.key(event));
    view.canvas.addEventListener('mousedown', (event) => {
        // A double click's second press toggles nothing, as in the window.
        if (event.button === 0 && (event.detail % 2 !== 0 || event.detail === 0))
            act.click();
    });
    const focusCanvas = () => view.canvas.focus({preventScroll: true});
    const fillMenu = buildMenu(view.menuBar, contract.menu, (id) => act.command(id), focusCanvas);
    buildKeyPad(view.keyPad, contract.keys, (virtualKey) => act.pad(virtualKey));
    bindDrag(view.canvas, (virtualKey) => act.drag(virtualKey));
    return fillMenu;
}

// Until the module is ready the chooser shows the start-up figure, with what was read of it; a
// figure chosen or a pair of files picked meanwhile is kept in `pending` with the keys, and the
// note says that it waits rather than what no load has read yet. The chooser stands where the
// bound one will, so nothing below it moves.
function chooserStandIn(pending) {
    let kept = false;
    let shown = 0;
    return {
        load(vertices, matrix) {
            pending.push({load: [vertices, matrix]});
            kept = true;
            shown = contract.figures.findIndex((f) => f.vertices === vertices);
        },
        loadPicked(pair) {
            pending.push({picked: pair});
            kept = true;
            shown = -1;
            return pair;
        },
        loadNote: () => (kept ? pageText('page.load_kept') : kStartUp.note),
        shownFigure: () => shown,
    };
}

// The share box shows the start-up view's command line at once, as the bound one will.
const kShareStandIn = {viewAddress: () => null, viewCommand: () => kStartUp.command, picture: () => null};
const kNoNumbers = {vertices: () => [], readingText: () => JSON.stringify({lines: [], matrix: []})};

// drawStartUp(): the start-up picture on the canvas, once.
function startUpDrawer(canvas) {
    let drawn = false;
    return () => {
        if (drawn)
            return;
        drawn = true;
        makeScaledPicture(canvas)({
            pixels: startUpPixels(),
            rect: [0, 0, kPicture.width, kPicture.height],
            lit: [0, 0, kPicture.width, kPicture.height],
        });
        performance.mark('quadrel-first-picture');
    };
}

// Makes the viewer's layout (layout(root)) with every control of the viewer in its place, bound
// through relays (dom.js) to stand-ins that keep what the user does. Returns what the viewer takes
// over (start() in viewer.js): the elements (view), the actions kept (pending), the relays
// (actions, loads, shareSource, numbersSource) and the controls made on them (chooser, share,
// numbers); fillMenu(), which makes the menu's submenus' entries if nothing has made them yet; and
// drawStartUp(), which draws the start-up picture, for a first frame that comes before the module
// (the module draws its own).
export function showEarly(root, layout) {
    const view = layout(root);
    kStartUp.status.forEach((text, i) => view.strip.show(i, text));
    view.strip.tellNow(kStartUp.status);
    const pending = [];
    const actions = relay(keptActions(view, pending));
    const fillMenu = bindInput(view, actions.calls);
    const loads = relay(chooserStandIn(pending));
    const chooser = buildChooser(view.chooser, loads.calls, contract.figures,
                                 () => actions.calls.loaded());
    // The share box and the numbers panel stand in their places, empty until the module is ready.
    const shareSource = relay(kShareStandIn);
    const share = buildShare(view.share, shareSource.calls, shareSource.calls.picture);
    share.tellNow();
    const numbersSource = relay(kNoNumbers);
    const numbers = buildNumbersPanel(view.numbers, numbersSource.calls);
    root.hidden = false;
    // The focus at the first frame, which lays the page out anyway: focus() now would lay out
    // the page before its first picture.
    requestAnimationFrame(() => {
        if (document.activeElement === document.body)
            view.canvas.focus({preventScroll: true});
    });
    return {view, pending, actions, loads, chooser, shareSource, share, numbersSource, numbers,
            fillMenu, drawStartUp: startUpDrawer(view.canvas)};
}

// The live viewer: page elements that stand for the window's menu bar, picture, status bar and
// keys dialog, bound to the module as the window binds Qt's events to the model.
import {bindModule} from './binding.js';
import {buildChooser} from './chooser.js';
import contract from './contract.js';
import {makeKeysDialog} from './dialog.js';
import {element, rows} from './dom.js';
import {makeFrames} from './frames.js';
import {bindKeyboard, buildKeyPad} from './keys.js';
import {buildMenu} from './menus.js';
import {makePicture} from './picture.js';
import {makeScenario} from './scenario.js';

const {effects: kEffect, picture: kPicture, timer: kTimer} = contract;
// The window's timer never runs faster than its floor, whatever period it is asked for.
const kTickMs = Math.max(kTimer.periodMs, kTimer.floorMs);

// The viewer's elements, in the order the page shows them.
function layout(root) {
    root.textContent = '';
    const menuBar = element('ul', 'live-menubar');
    menuBar.setAttribute('role', 'menubar');
    const canvas = element('canvas', 'live-canvas');
    canvas.width = kPicture.width;
    canvas.height = kPicture.height;
    canvas.tabIndex = 0;
    canvas.setAttribute('aria-label', 'Quadrel');
    const statusBar = element('div', 'live-status');
    const pane = () => statusBar.appendChild(element('span', 'live-pane'));
    const panes = rows(contract.statusPanes, pane);
    const keyPad = element('div', 'live-keys');
    const chooser = element('div', 'live-chooser');
    root.append(menuBar, canvas, statusBar, keyPad, chooser);
    return {menuBar, canvas, panes, keyPad, chooser};
}

// run(id) for the menu: the command in the module, then what it asks of the page.
function commandRunner(q, page) {
    const effects = {
        [kEffect.repaintWhole]: page.repaint,
        [kEffect.showKeys]: page.showKeys,
        [kEffect.openPage]: page.openText,
    };
    return (id) => {
        const effect = q.command(id);
        page.followScenario();
        if (effect !== kEffect.showKeys)
            page.focusCanvas();
        if (effects[effect])
            effects[effect]();
    };
}

// The left button starts or stops the scenario; a double click's second press toggles nothing,
// as in the window.
function bindClick(canvas, q, followScenario) {
    canvas.addEventListener('mousedown', (event) => {
        if (event.button === 0 && (event.detail % 2 !== 0 || event.detail === 0)) {
            q.click();
            followScenario();
        }
    });
}

// The page's text below the viewer, where "в инет" leads.
function openText(root) {
    const below = root.nextElementSibling;
    if (below)
        below.scrollIntoView();
}

export function start(Module, root) {
    const q = bindModule(Module);
    const view = layout(root);
    const frames = makeFrames(q, makePicture(view.canvas), view.panes);
    const focusCanvas = () => view.canvas.focus({preventScroll: true});
    const followScenario = makeScenario(q, frames.repaint, kTickMs);
    const keys = makeKeysDialog(contract.dialog, focusCanvas);
    root.appendChild(keys.dialog);
    const page = {
        repaint: frames.repaint,
        showKeys: keys.open,
        openText: () => openText(root),
        followScenario,
        focusCanvas
    };
    const runCommand = commandRunner(q, page);
    buildMenu(view.menuBar, contract.menu, runCommand);
    bindKeyboard(view.canvas, q, frames.repaint);
    bindClick(view.canvas, q, followScenario);
    const afterStep = () => {
        frames.repaint();
        focusCanvas();
    };
    buildKeyPad(view.keyPad, contract.keys, (virtualKey) => {
        q.key(virtualKey);
        afterStep();
    });
    buildChooser(view.chooser, q, contract.figures, afterStep);

    q.start();
    frames.repaint();
    root.hidden = false;
    frames.show();  // the first picture at once, in the page's first frame
    focusCanvas();
    return outside(q, frames, runCommand);
}

// What the viewer offers the rest of the page (its exercises) and the tests.
function outside(q, frames, runCommand) {
    return Object.freeze({
        segments: frames.segments,
        status: frames.statusTexts,
        kinds: () => ({proj3d: q.proj3d(), proj2d: q.proj2d()}),
        ticks: () => q.ticks(),
        // A menu command and a key as the menu and the on-screen keys run them.
        command: runCommand,
        press(virtualKey) {
            q.key(virtualKey);
            frames.repaint();
        },
    });
}

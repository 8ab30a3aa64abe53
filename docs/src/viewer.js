// The live viewer: page elements that stand for the window's menu bar, picture, status bar and
// keys dialog, bound to the module as the window binds Qt's events to the model.
import {bindModule} from './binding.js';
import {loadPickedPair} from './chooser.js';
import contract from './contract.js';
import {makeKeysDialog} from './dialog.js';
import {element} from './dom.js';
import {makeFrames} from './frames.js';
import {dragMapping} from './drag.js';
import {makeFullScreenControls} from './fullscreen.js';
import {keyDown, pressKey} from './keys.js';
import {followToggles} from './menus.js';
import {makeScaledPicture} from './scaled.js';
import {makeScenario} from './scenario.js';
import {fitToScreen} from './screenfit.js';
import {makeKeySteps} from './steps.js';
import {openAddress} from './share.js';
import {makeStatusStrip} from './strip.js';
import {pageText} from './texts.js';

const {effects: kEffect, picture: kPicture, timer: kTimer} = contract;
// The scenario's tick as the window's timer delivers it, decided in the model.
const kTickMs = kTimer.tickMs;

// The picture, named for assistive technology; describe(texts) gives it, as its text
// alternative, what the status strip tells: the figure and the two projections.
function pictureCanvas() {
    const canvas = element('canvas', 'live-canvas');
    canvas.width = kPicture.width;
    canvas.height = kPicture.height;
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    let described = '';
    const describe = (texts) => {
        const alternative = `Quadrel: ${texts.slice(0, 3).join(', ')}`;
        if (alternative === described)
            return;
        described = alternative;
        canvas.setAttribute('aria-label', alternative);
        canvas.textContent = alternative;
    };
    return {canvas, describe};
}

// The viewer's elements, in the order the page shows them: the bar (the menu bar, room for more
// tools, the full-screen controls), a line on what to do first, the picture, the status strip,
// and the controls that full screen folds away (the keys, how a drag turns, the chooser).
export function layout(root) {
    root.textContent = '';
    root.setAttribute('aria-label', pageText('page.viewer_name'));
    const menuBar = element('ul', 'live-menubar');
    menuBar.setAttribute('role', 'menubar');
    menuBar.setAttribute('aria-label', pageText('page.menubar'));
    const tools = element('span', 'live-tools');
    const bar = element('div', 'live-bar');
    // The menu bar is shown first but comes last in the focus order, so that Shift+Tab from the
    // picture reaches it, as it always has.
    bar.append(tools, ...makeFullScreenControls(root), menuBar);
    const hint = element('p', 'live-hint', pageText('page.first_step'));
    const stage = element('div', 'live-stage');
    const {canvas, describe} = pictureCanvas();
    stage.appendChild(canvas);
    const strip = makeStatusStrip(describe);
    const keyPad = element('div', 'live-keys');
    const chooser = element('div', 'live-chooser');
    const share = element('div', 'live-share');
    const numbers = element('details', 'live-numbers');
    const controls = element('div', 'live-controls');
    controls.append(keyPad, dragMapping(), chooser, share, numbers);
    root.append(bar, hint, stage, strip.statusBar, controls);
    fitToScreen(root, {above: [bar, hint], stage, statusBar: strip.statusBar});
    return {menuBar, tools, canvas, strip, keyPad, chooser, share, numbers};
}

// run(id) for the menu: the command in the module, then what it asks of the page.
function commandRunner(q, page) {
    const effects = {
        [kEffect.repaintWhole]: page.repaint,
        [kEffect.showKeys]: page.showKeys,
        [kEffect.openPage]: page.openText,
        [kEffect.scenarioToggled]: page.followScenario,
    };
    return (id) => {
        const effect = q.command(id);
        page.followFigure();
        if (effect !== kEffect.showKeys && effect !== kEffect.openPage)
            page.focusCanvas();
        if (effects[effect])
            effects[effect]();
    };
}

// The page's text below the viewer, where "в инет" leads; the keys go there with it.
function openText(root) {
    const below = root.nextElementSibling;
    if (!below)
        return;
    if (!below.hasAttribute('tabindex'))
        below.tabIndex = -1;
    below.scrollIntoView();
    below.focus({preventScroll: true});
}

// The chooser's loads in the module: a figure of its own, or a student's picked pair.
function chooserLoads(q) {
    return {
        load: q.load,
        loadPicked: async (pair) => loadPickedPair(q, await pair),
        loadNote: q.loadNote,
        shownFigure: q.shownFigure,
    };
}

// What the user did before the module was ready (early.js), applied in order; a picked pair is
// waited for where it stands, before anything after it.
async function replay(pending, q, steps, run, page) {
    for (const action of pending) {
        if (action.key)
            pressKey(steps, action.key);
        else if (action.virtualKey)
            steps.apply(action.virtualKey);
        else if (action.command)
            run(action.command);
        else if (action.click) {
            q.click();
            page.followScenario();
        } else if (action.load) {
            q.load(...action.load);
            page.followFigure();
        } else if (action.picked) {
            loadPickedPair(q, await action.picked);
            page.followFigure();
        }
    }
}

// Returns follow() for after each toggle of the scenario: its timer, and the on/off state its menu
// item tells.
function scenarioFollower(q, menuBar, repaint) {
    const followToggle = followToggles(menuBar);
    const followTimer = makeScenario(q, repaint, kTickMs);
    return () => {
        followTimer();
        followToggle(q.running());
    };
}

// The numbers panel and the share box of the early elements, turned to the module; they follow
// every picture shown.
function bindPanels(early, q, frames) {
    early.numbersSource.standFor({vertices: q.vertices, readingText: q.readingText});
    frames.afterShow(early.numbers.follow);
    // The picture shown, copied out of the module's memory.
    const picture = () => ({
        pixels: new Uint8ClampedArray(q.frame(contract.picture.width, contract.picture.height).pixels),
        segments: Int32Array.from(q.segments(frames.segments().length)),
    });
    early.shareSource.standFor({viewAddress: q.viewAddress, viewCommand: q.viewCommand, picture});
    frames.afterShow(early.share.follow);
    return early.share;
}

// work() once the main thread is idle (or soon, where the browser cannot tell); resolves after it.
function whenIdle(work) {
    return new Promise((resolve) => {
        const run = () => resolve(work());
        if (window.requestIdleCallback)
            requestIdleCallback(run, {timeout: 500});
        else
            setTimeout(run, 0);
    });
}

// make() once, at the first call; the same thing at every call after.
function once(make) {
    let made = null;
    return () => {
        made = made || make();
        return made;
    };
}

// The keys dialog, in the viewer's block.
function keysDialog(root, q, afterClose) {
    const dialog = makeKeysDialog(contract.dialog, q.dialog, afterClose);
    root.appendChild(dialog.dialog);
    return dialog;
}

// The early elements' actions (the picture's keys, clicks and drags, the on-screen keys, the
// menu, the chooser's loads) turned from their stand-ins to the module.
function takeOverActions(early, q, steps, runCommand, page) {
    const afterStep = () => {
        page.repaint();
        page.focusCanvas();
    };
    early.actions.standFor({
        key: keyDown(steps),
        click: () => {
            q.click();
            page.followScenario();
        },
        drag: steps.apply,
        pad: (virtualKey) => {
            steps.apply(virtualKey);
            afterStep();
        },
        command: runCommand,
        loaded: afterStep,
    });
    early.loads.standFor(chooserLoads(q));
}

// The viewer bound to the module, on the early elements that stood in for it (showEarly in
// early.js: the elements, the relays, what the user did meanwhile). The page's elements are not
// made again nor measured: the picture, the status strip and every control keep their places, and
// the keys work as soon as the module has drawn its first picture. The chooser follows the
// figure shown, and the menu's submenus, the numbers panel's tables and the keys dialog are made,
// once the main thread is idle (each also when it is first asked for).
export function start(Module, root, early) {
    const q = bindModule(Module);
    const {view} = early;
    const frames = makeFrames(q, makeScaledPicture(view.canvas, q.scaledFrame), view.strip);
    const focusCanvas = () => view.canvas.focus({preventScroll: true});
    const steps = makeKeySteps(q, frames.repaint);
    const followScenario = scenarioFollower(q, view.menuBar, frames.repaint);
    const keys = once(() => keysDialog(root, q, focusCanvas));
    const page = {
        repaint: frames.repaint,
        showKeys: () => keys().open(),
        openText: () => openText(root),
        followScenario,
        focusCanvas,
        followFigure: early.chooser.follow,
    };
    const runCommand = commandRunner(q, page);
    takeOverActions(early, q, steps, runCommand, page);

    q.start();
    const share = bindPanels(early, q, frames);
    openAddress(q, share.tellOpening);
    frames.show();  // the first picture at once, in the page's first frame
    const replayed = replay(early.pending, q, steps, runCommand, page).then(frames.repaint);
    frames.repaint();
    performance.mark('quadrel-keys');  // from here on a key is a step, not kept for later
    // The chooser, which shows the start-up figure's note until then, the menu's submenus, the
    // numbers panel's tables and the keys dialog.
    const built = whenIdle(() => {
        page.followFigure();
        early.fillMenu();
        early.numbers.make();
        keys();
    });
    return outside(q, frames, runCommand, followScenario,
                   {replayed: Promise.all([replayed, built]).then(() => undefined), steps, strip: view.strip, share});
}

// What the viewer offers the rest of the page (its exercises) and the tests; `replayed` resolves
// once what was done before the module was ready has been applied; `steps`, the key steps;
// `strip`, the status strip; `share`, the share box.
function outside(q, frames, runCommand, followScenario, {replayed, steps, strip, share}) {
    return Object.freeze({
        segments: frames.segments,
        // The last picture's pixels at its own size (RGBA), as the window lights them at ratio 1.
        pixels: () => q.frame(contract.picture.width, contract.picture.height).pixels,
        status: frames.statusTexts,
        // The texts the status strip's panes show.
        strip: strip.shown,
        kinds: () => ({proj3d: q.proj3d(), proj2d: q.proj2d()}),
        ticks: () => q.ticks(),
        // The key steps applied since the load: keys, on-screen keys and their repeats, drags.
        keysApplied: steps.count,
        figure: q.figure,
        // The figure's numbers as last drawn, and the last load's reading of its files.
        vertices: q.vertices,
        reading: () => JSON.parse(q.readingText()),
        replayed,
        // The whole address of the view shown; addressFields(text) puts other programs' fields
        // ("task=3-17") after the view's own, in the address at once (false when refused).
        link: share.address,
        addressFields(text) {
            const taken = q.setAddressFields(text);
            share.address();
            return taken;
        },
        // command(id) runs a menu command as the menu does; command() gives quadrel-render's
        // arguments for the view shown ([] where it cannot play it).
        command: (id) => (id === undefined ? q.viewCommand() : runCommand(id)),
        press: steps.apply,
        // The scenario stopped as a second click stops it; nothing when it is not running.
        stopScenario() {
            if (!q.running())
                return;
            q.click();
            followScenario();
        },
    });
}

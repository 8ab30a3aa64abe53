// The live viewer at the top of the page: the program's own core and model, compiled to
// WebAssembly in quadrel.js, behind page elements that stand for the window's menu bar, picture,
// status bar and keys dialog. Every text and table shown (menu, greyed items, keys, dialog,
// status texts, figures) comes from the C++ tables; the page's script only binds the browser's
// events to the module, as the viewer binds Qt's.
//
// The page loads this script right after the viewer's block: the viewer's elements are made at
// once with the start-up picture (early.js), and bound to the module as soon as it has run
// (viewer.js), in the same task as the module's script, before the page's first frame.
import {labCalls} from './binding.js';
import {showEarly} from './early.js';
import {startExercises} from './exercises.js';
import {keepForOffline} from './offline.js';
import {layout, start} from './viewer.js';

// The module's script, which the page asks for from its start (#quadrel-module, an async script
// in its head), run as soon as it is there: before this script or after it. It has run when
// createQuadrel is there. A page that does not ask for it gets it beside this script.
function moduleScript() {
    let script = document.getElementById('quadrel-module');
    if (!script && typeof createQuadrel !== 'function') {
        script = document.createElement('script');
        script.src = new URL('quadrel.js', document.currentScript.src).href;
        document.head.appendChild(script);
    }
    if (typeof createQuadrel === 'function')
        return {script, loaded: Promise.resolve()};
    const loaded = new Promise((resolve, reject) => {
        const failed = () => reject(new Error(`${script.src} did not load`));
        script.addEventListener('load', () => resolve(), {once: true});
        script.addEventListener('error', failed, {once: true});
        // A failure before this script ran is not told again; the page's load comes after it.
        window.addEventListener('load', () => {
            if (typeof createQuadrel !== 'function')
                failed();
        }, {once: true});
    });
    return {script, loaded};
}

// How long the page's first frame waits for a module that is on its way, ms.
const kModuleWaitMs = 100;

// The module's script holds the page's first frame (blocking="render"), so that the viewer,
// bound in the task that runs it, takes keys and draws its first picture before the browser lays
// out and paints the page rather than after. A module that has not run kModuleWaitMs after the
// viewer's elements were made lets the frame go with the start-up picture, drawn then.
function letFirstFrameGo(script, early, started) {
    if (!early || typeof createQuadrel === 'function')
        return;
    const go = () => {
        if (!started())
            early.drawStartUp();
        script.removeAttribute('blocking');
    };
    // A browser that holds no frame for a script (no `blocking`) shows the start-up picture at once.
    if (script.blocking && script.blocking.contains('render'))
        setTimeout(go, kModuleWaitMs);
    else
        go();
}

// Once the whole page has been read (the exercises at the end of its text, for one).
function whenPageRead() {
    return new Promise((resolve) => {
        if (document.readyState !== 'loading')
            resolve();
        else
            document.addEventListener('DOMContentLoaded', resolve, {once: true});
    });
}

const {script, loaded} = moduleScript();
const root = document.getElementById('live');
const early = root ? showEarly(root, layout) : null;
letFirstFrameGo(script, early, () => window.quadrel !== undefined);
const compiled = loaded.then(() => createQuadrel());
window.quadrelReady = compiled.then((Module) => {
    if (!early)
        return undefined;
    window.quadrel = start(Module, root, early);
    // Ready once what was done meanwhile is applied and the whole page has been read.
    return Promise.all([window.quadrel.replayed, whenPageRead()]).then(() => window.quadrel);
});
window.quadrelLabReady =
    Promise.all([compiled, window.quadrelReady, whenPageRead()]).then(([Module, viewer]) => {
        if (viewer)
            window.quadrelLab = startExercises(labCalls(Module), viewer);
        return window.quadrelLab;
    });
// The service worker, and its copying of the page's files, only once the viewer takes keys.
window.quadrelReady.then(keepForOffline, () => {});
// A printed page carries every picture of the text, also those not yet scrolled to.
window.addEventListener('beforeprint', () => {
    for (const image of document.images)
        image.loading = 'eager';
});

// The live viewer at the top of the page: the program's own core and model, compiled to
// WebAssembly in quadrel.js, behind page elements that stand for the window's menu bar, picture,
// status bar and keys dialog. Every text and table shown (menu, greyed items, keys, dialog,
// status texts, figures) comes from the C++ tables; the page's script only binds the browser's
// events to the module, as the viewer binds Qt's.
//
// The page loads this script right after the viewer's block: the start-up picture shows at once
// (early.js), then the module is loaded and compiled, and the viewer is bound to it once it is
// ready.
import {labCalls} from './binding.js';
import {showEarly} from './early.js';
import {startExercises} from './exercises.js';
import {keepForOffline} from './offline.js';
import {layout, start} from './viewer.js';

// The module's script, beside this one (the page asks for it from its start, as a preload), run
// once this script has drawn the start-up picture, so that its compiling goes on while the rest
// of the page is read and laid out; it has run when createQuadrel is there.
const kModuleScript = new URL('quadrel.js', document.currentScript ? document.currentScript.src :
                                                                     document.baseURI).href;

function moduleScript() {
    if (typeof createQuadrel === 'function')
        return Promise.resolve();
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = kModuleScript;
        script.addEventListener('load', () => resolve(), {once: true});
        script.addEventListener('error', () => reject(new Error(`${kModuleScript} did not load`)),
                                {once: true});
        document.head.appendChild(script);
    });
}

function whenBlockRead(Module) {
    return new Promise((resolve) => {
        if (document.getElementById('live') || document.readyState !== 'loading') {
            resolve(Module);
        } else {
            document.addEventListener('DOMContentLoaded', () => resolve(Module), {once: true});
        }
    });
}

// The exercises at the end of the page's text, once the whole page has been read.
function whenPageRead() {
    return new Promise((resolve) => {
        if (document.readyState !== 'loading')
            resolve();
        else
            document.addEventListener('DOMContentLoaded', resolve, {once: true});
    });
}

const loaded = moduleScript();
const early = document.getElementById('live');
const pending = early ? showEarly(early, layout) : [];
const compiled = loaded.then(() => createQuadrel());
window.quadrelReady = compiled.then(whenBlockRead).then((Module) => {
    const root = document.getElementById('live');
    if (!root)
        return undefined;
    window.quadrel = start(Module, root, pending);
    return window.quadrel.replayed.then(() => window.quadrel);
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

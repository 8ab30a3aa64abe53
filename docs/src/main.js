// The live viewer at the top of the page: the program's own core and model, compiled to
// WebAssembly in quadrel.js, behind page elements that stand for the window's menu bar, picture,
// status bar and keys dialog. Every text and table shown (menu, greyed items, keys, dialog,
// status texts, figures) comes from the C++ tables; the page's script only binds the browser's
// events to the module, as the viewer binds Qt's.
//
// The module compiles in the background while the page is read; the viewer is built once the
// module is ready and its block at the top has been read, without waiting for the rest.
import {exerciseCalls} from './binding.js';
import {startExercises} from './exercises.js';
import {keepForOffline} from './offline.js';
import {start} from './viewer.js';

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

if (typeof createQuadrel === 'function') {
    const compiled = createQuadrel();
    window.quadrelReady = compiled.then(whenBlockRead).then((Module) => {
        const root = document.getElementById('live');
        if (root)
            window.quadrel = start(Module, root);
        return window.quadrel;
    });
    window.quadrelLabReady =
        Promise.all([compiled, window.quadrelReady, whenPageRead()]).then(([Module, viewer]) => {
            if (viewer)
                window.quadrelLab = startExercises(exerciseCalls(Module), viewer);
            return window.quadrelLab;
        });
}
keepForOffline();

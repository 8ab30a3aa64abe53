// Full screen, for the lecture hall and a phone: the viewer alone on the screen, its picture the
// largest 4:3 box under the bar and over the status strip (live.css), drawn at the screen's
// resolution and given the focus, so that the keys work at once. The keys and the chooser fold
// away; the button with data-show-keys shows them over the picture again. Escape or the same
// button leaves.
import {element} from './dom.js';
import {pageText} from './texts.js';

const viewers = () => [...document.querySelectorAll('.live')];

// Each viewer's controls as full screen is now: their texts, the folded keys, the focus.
function follow() {
    for (const viewer of viewers()) {
        const full = document.fullscreenElement === viewer;
        const enter = viewer.querySelector('.live-fullscreen');
        if (enter)
            enter.textContent = full ? pageText('page.fullscreen.leave') : pageText('page.fullscreen.enter');
        showKeys(viewer, false);
        if (full)
            viewer.querySelector('.live-canvas').focus({preventScroll: true});
    }
}

function showKeys(viewer, shown) {
    viewer.classList.toggle('live-keys-shown', shown);
    const button = viewer.querySelector('[data-show-keys]');
    if (button) {
        button.textContent = shown ? pageText('page.fullscreen.hide_keys') : pageText('page.fullscreen.show_keys');
        button.setAttribute('aria-expanded', String(shown));
    }
}

// Escape leaves full screen, unless a menu or the dialog took it first.
function leaveOnEscape(event) {
    const viewer = document.fullscreenElement;
    if (event.key !== 'Escape' || event.defaultPrevented || !viewer ||
        !viewer.classList.contains('live') || viewer.querySelector('dialog[open]'))
        return;
    document.exitFullscreen();
}

let documentBound = false;
function bindDocument() {
    if (documentBound)
        return;
    documentBound = true;
    document.addEventListener('fullscreenchange', follow);
    document.addEventListener('keydown', leaveOnEscape);
}

// The full-screen button and the one that shows the folded keys, for the viewer's bar.
export function makeFullScreenControls(viewer) {
    const enter = element('button', 'live-fullscreen', pageText('page.fullscreen.enter'));
    enter.type = 'button';
    const keys = element('button', 'live-show-keys', pageText('page.fullscreen.show_keys'));
    keys.type = 'button';
    keys.dataset.showKeys = '';
    keys.setAttribute('aria-expanded', 'false');
    if (!document.fullscreenEnabled) {
        enter.hidden = true;
        return [enter, keys];
    }
    bindDocument();
    enter.addEventListener('click', () => {
        if (document.fullscreenElement)
            document.exitFullscreen();
        else
            viewer.requestFullscreen();
    });
    keys.addEventListener('click', () => {
        showKeys(viewer, !viewer.classList.contains('live-keys-shown'));
    });
    return [enter, keys];
}

// The full-screen button, for the lecture hall: the viewer alone on the screen, its picture as
// large as the screen lets it be at 4:3 (live.css), drawn at the screen's resolution.
import {element} from './dom.js';
import {pageText} from './texts.js';

const kEnter = pageText('page.fullscreen.enter');
const kLeave = pageText('page.fullscreen.leave');

export function makeFullScreenButton(viewer) {
    const button = element('button', 'live-fullscreen', kEnter);
    button.type = 'button';
    if (!document.fullscreenEnabled) {
        button.hidden = true;
        return button;
    }
    button.addEventListener('click', () => {
        if (document.fullscreenElement)
            document.exitFullscreen();
        else
            viewer.requestFullscreen();
    });
    document.addEventListener('fullscreenchange', () => {
        button.textContent = document.fullscreenElement === viewer ? kLeave : kEnter;
    });
    return button;
}

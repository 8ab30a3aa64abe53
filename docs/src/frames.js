// Each step paints in the module, which projects the figure and keeps the lines and the status
// texts of that paint, as the window's paint does; the screen shows the latest at its next
// frame, as the window's repaint requests merge into one paint.
import {rows} from './dom.js';

// describe(texts) is told the status texts whenever one of them changes.
export function makeFrames(q, drawPicture, panes, describe) {
    let count = 0;
    let frameAsked = false;
    let shownOnce = false;
    const statusTexts = () => rows(panes.length, q.status);

    // The latest paint on screen: its lines, and the status texts that changed.
    function show() {
        drawPicture(q.segments(count), count);
        const texts = statusTexts();
        let changed = false;
        texts.forEach((pane, i) => {
            if (panes[i].textContent !== pane) {
                panes[i].textContent = pane;
                changed = true;
            }
        });
        if (changed)
            describe(texts);
        if (!shownOnce) {
            shownOnce = true;
            performance.mark('quadrel-first-picture');
        }
    }

    // One paint in the module; its picture is shown at the next frame.
    function repaint() {
        count = q.paint();
        if (!frameAsked) {
            frameAsked = true;
            requestAnimationFrame(() => {
                frameAsked = false;
                show();
            });
        }
    }

    // The last paint's segments as [x1, y1, x2, y2] rows.
    function segments() {
        const view = q.segments(count);
        return rows(count, (i) => Array.from(view.subarray(4 * i, 4 * i + 4)));
    }

    return {show, repaint, segments, statusTexts};
}

// A step or a command marks an area of the picture in the module; the next animation frame
// paints once for all the steps since, as the window's repaint requests merge into one paint:
// the module projects the figure, draws its pixels and keeps the lines and the status texts.
import contract from './contract.js';
import {rows} from './dom.js';

const {picture: kPicture, statusPanes: kPanes} = contract;

// Returns write(read): the status texts read(pane) onto the strip, drawn again only where one
// changed; the strip tells them, once the keys pause, whenever one of them changes.
function paneWriter(strip) {
    const shown = [];
    let told = false;
    return (read) => {
        let changed = false;
        for (let i = 0; i < kPanes; ++i) {
            const text = read(i);
            if (text !== shown[i]) {
                shown[i] = text;
                strip.show(i, text);
                changed = true;
            }
        }
        // The texts told are the ones shown when they are told: the same array, read then.
        if (changed && told)
            strip.tell(shown);
        else if (changed)
            strip.tellNow(shown);  // the first texts at once, with the first picture
        told = true;
    };
}

export function makeFrames(q, drawPicture, strip) {
    let count = 0;
    let frameAsked = false;
    let shownOnce = false;
    const statusTexts = () => rows(kPanes, q.status);
    const writePanes = paneWriter(strip);
    const followers = [];

    // One paint in the module, on screen: its marked area, and the status texts that changed.
    function show() {
        count = q.paint();
        drawPicture(q.frame(kPicture.width, kPicture.height));
        writePanes(q.status);
        for (let i = 0; i < followers.length; ++i)
            followers[i]();
        if (!shownOnce) {
            shownOnce = true;
            if (!performance.getEntriesByName('quadrel-first-picture').length)
                performance.mark('quadrel-first-picture');
        }
    }

    // The paint of what the steps marked, at the next frame.
    function repaint() {
        if (!frameAsked && q.framePending()) {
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

    // follow() after each picture shown.
    const afterShow = (follow) => followers.push(follow);

    return {show, repaint, segments, statusTexts, afterShow};
}

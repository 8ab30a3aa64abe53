// The task dock: while a task of the text is open, its box stands by the live viewer (beside the
// picture on a wide screen, under it on a narrow one), so that the task's picture, its answer
// fields and the viewer are on one screen. The box goes back to its place in the text when the
// task is closed; a line in the text says where it went meanwhile.
import {element} from './dom.js';
import {pageText} from './texts.js';

// Returns draw(segments) for a task's picture: the canvas's backing store follows its shown size
// in device pixels, and scaled(segments, width, height) gives the module's pixels there, lit by
// the window's rule at any device pixel ratio, as sharp as the viewer's own picture.
export function makeSharpPicture(canvas, scaled) {
    const context = canvas.getContext('2d', {alpha: false});
    let segments = new Int32Array(0);
    const show = () => {
        const ratio = window.devicePixelRatio || 1;
        const width = Math.round(canvas.clientWidth * ratio);
        const height = Math.round(canvas.clientHeight * ratio);
        if (width > 0 && height > 0 && (width !== canvas.width || height !== canvas.height)) {
            canvas.width = width;
            canvas.height = height;
        }
        const pixels = scaled(segments, canvas.width, canvas.height);
        context.putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0);
    };
    new ResizeObserver(show).observe(canvas);
    return (lines) => {
        segments = Int32Array.from(lines);
        show();
    };
}

// The dock's element after `stage`, empty but for its close button.
function dockElement(stage) {
    const dock = element('section', 'live-task');
    dock.setAttribute('aria-label', pageText('page.lab.dock'));
    dock.hidden = true;
    const close = element('button', 'live-task-close', pageText('page.lab.close'));
    close.type = 'button';
    dock.appendChild(close);
    stage.after(dock);
    return {dock, close};
}

// The line that stands in the text for a docked box, with a button that goes to it.
function awayLine(goThere) {
    const line = element('p', 'lab-away', `${pageText('page.lab.away')} `);
    const go = element('button', 'lab-goto', pageText('page.lab.go_there'));
    go.type = 'button';
    go.addEventListener('click', goThere);
    line.appendChild(go);
    return line;
}

// The box given back to the text: in view, the focus on its «новая задача».
function focusInText(box) {
    if (!box)
        return;
    const next = box.querySelector('.lab-next') || box;
    next.focus({preventScroll: true});
    // The text renders its sections as they come into view, which can move the button: it is
    // brought into view again once the section has its real height.
    next.scrollIntoView({block: 'center'});
    requestAnimationFrame(() => next.scrollIntoView({block: 'center'}));
}

// The dock inside the viewer's block `root`, right after its picture; null without a viewer.
// closed() follows the student's closing of a task.
export function makeTaskDock(root, closed) {
    const stage = root && root.querySelector('.live-stage');
    if (!stage)
        return null;
    const {dock, close} = dockElement(stage);
    let open = null;  // {box, away, focus}: the docked box, its line in the text, its first control
    // The viewer's block scrolled to the top of the screen and the focus on a control in the
    // dock: never one off the screen.
    const show = () => {
        root.scrollIntoView({block: 'start'});
        if (open && open.focus) {
            open.focus.scrollIntoView({block: 'nearest'});
            open.focus.focus({preventScroll: true});
        }
    };
    const back = () => {
        if (!open)
            return null;
        const {box, away} = open;
        away.replaceWith(box);
        open = null;
        dock.hidden = true;
        root.classList.remove('live-tasking');
        return box;
    };
    close.addEventListener('click', () => closed(focusInText(back())));
    return Object.freeze({
        // Docks `box` (a task of the text) and focuses `focus`, its first control to answer with.
        open(box, focus) {
            if (!open || open.box !== box) {
                back();
                open = {box, away: awayLine(show)};
                box.before(open.away);
                close.before(box);
            }
            open.focus = focus;
            dock.hidden = false;
            root.classList.add('live-tasking');
            show();
        },
        close: back,
    });
}

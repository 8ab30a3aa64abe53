// The picture at the size it is shown. At 800 x 600 device pixels (full size at ratio 1) it is the
// window's own pixels, drawn by the module (picture.js). At any other size the canvas's backing
// store is the shown size in device pixels, and the module shows its picture there by the rule the
// window follows at any device pixel ratio (projection/ScaledPicture.h: each lit pixel a block of
// device pixels at its scaled place); the page copies the device pixels of the marked area that
// can have changed (picture.js). Until the module is ready the start-up picture keeps its own
// size, the browser enlarging its pixels.
import {makePicture} from './picture.js';

// The shown size of the picture in device pixels.
function devicePixels(canvas) {
    const ratio = window.devicePixelRatio || 1;
    return [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)];
}

// fit() at a new size, or a new ratio (the page zoomed, the window moved to another screen).
function followSize(canvas, fit) {
    new ResizeObserver(fit).observe(canvas);
    const followRatio = () => {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => {
                fit();
                followRatio();
            }, {once: true});
    };
    followRatio();
}

// Returns draw(frame) for a canvas whose shown size may change, frame being the module's last
// one ({pixels, rect, lit} at the picture's own size); scaledFrame(width, height) gives the
// module's picture shown on that many device pixels.
export function makeScaledPicture(canvas, scaledFrame = null) {
    const picture = {width: canvas.width, height: canvas.height};
    let draw = makePicture(canvas);
    let last = null;  // the last frame
    const isExact = () => canvas.width === picture.width && canvas.height === picture.height;
    // The frame on the canvas: `area` of it (the area it marked when null).
    const show = (frame, area) => {
        const shown = isExact() ? frame : scaledFrame(canvas.width, canvas.height);
        draw(shown.pixels, area || shown.rect, shown.lit);
    };
    const fit = () => {
        const [width, height] = devicePixels(canvas);
        if (width === 0 || height === 0 || (width === canvas.width && height === canvas.height))
            return;
        canvas.width = width;
        canvas.height = height;
        // A canvas given a new size has lost its pixels: all of them are shown again.
        draw = makePicture(canvas);
        if (last)
            show(last, [0, 0, width, height]);
    };
    if (scaledFrame)
        followSize(canvas, fit);
    return (frame) => {
        last = frame;
        show(frame, null);
    };
}

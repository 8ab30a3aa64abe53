// The picture at the size it is shown. At 800 x 600 device pixels (full size at ratio 1) it is the
// window's own pixels, drawn by the module (picture.js). At any other size the canvas's backing
// store is the shown size in device pixels, and the module shows its picture there by the rule the
// window follows at any device pixel ratio (projection/ScaledPicture.h: each lit pixel a block of
// device pixels at its scaled place); the page copies the device pixels of the marked area. Until
// the module is ready the start-up picture keeps its own size, the browser enlarging its pixels.
import {makePicture} from './picture.js';

// The shown size of the picture in device pixels.
function devicePixels(canvas) {
    const ratio = window.devicePixelRatio || 1;
    return [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)];
}

// Returns put(frame, whole) for the module's scaled pixels ({pixels, rect}, the canvas's size):
// their marked area, or all of them.
function scaledPainter(canvas, context) {
    let image = null;
    return ({pixels, rect: [left, top, right, bottom]}, whole) => {
        if (!image || image.data !== pixels)
            image = new ImageData(pixels, canvas.width, canvas.height);
        if (whole)
            context.putImageData(image, 0, 0);
        else if (right > left && bottom > top)
            context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    };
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

// Returns draw(frame) as makePicture's, for a canvas whose shown size may change;
// scaledFrame(width, height) gives the module's picture shown on that many device pixels.
export function makeScaledPicture(canvas, scaledFrame = null) {
    const picture = {width: canvas.width, height: canvas.height};
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    let exact = makePicture(canvas);
    const putScaled = scaledPainter(canvas, context);
    let last = null;  // the last frame's pixels
    const isExact = () => canvas.width === picture.width && canvas.height === picture.height;
    const show = (rect, whole) => {
        if (!last)
            return;
        if (isExact())
            exact({pixels: last, rect});
        else
            putScaled(scaledFrame(canvas.width, canvas.height), whole);
    };
    const fit = () => {
        const [width, height] = devicePixels(canvas);
        if (width === 0 || height === 0 || (width === canvas.width && height === canvas.height))
            return;
        canvas.width = width;
        canvas.height = height;
        if (isExact())
            exact = makePicture(canvas);
        // A canvas given a new size has lost its pixels.
        show([0, 0, picture.width, picture.height], true);
    };
    if (scaledFrame)
        followSize(canvas, fit);
    return function draw(frame) {
        last = frame.pixels;
        show(frame.rect, false);
    };
}

// The picture at the size it is shown. At 800 x 600 device pixels (full size at ratio 1) it is the
// window's own pixels, drawn by the module (picture.js). At any other size the canvas's backing store is the shown size
// in device pixels and the same segments are stroked there at that resolution, every edge of the
// same weight: one pixel of the picture scaled, and never thinner than one device pixel.
import {makePicture} from './picture.js';

// Clips [x1, y1, x2, y2] to the box lowest..highest on both axes (Liang and Barsky); null when
// the segment lies wholly outside. The ends can be far beyond the picture.
function clipped(segment, lowest, highestX, highestY) {
    const [x1, y1, x2, y2] = segment;
    const dx = x2 - x1;
    const dy = y2 - y1;
    let from = 0;
    let to = 1;
    const edges = [[-dx, x1 - lowest], [dx, highestX - x1], [-dy, y1 - lowest], [dy, highestY - y1]];
    for (const [p, q] of edges) {
        if (p === 0) {
            if (q < 0)
                return null;
            continue;
        }
        const t = q / p;
        if (p < 0)
            from = Math.max(from, t);
        else
            to = Math.min(to, t);
    }
    return from > to ? null : [x1 + from * dx, y1 + from * dy, x1 + to * dx, y1 + to * dy];
}

// Strokes the segments onto the whole canvas, picture coordinates scaled to its backing store.
export function stroke(context, canvas, picture, lines) {
    const scale = canvas.width / picture.width;
    const weight = Math.max(1, scale);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000';
    context.beginPath();
    for (let s = 0; s < lines.length; s += 4) {
        const line = clipped(lines.subarray(s, s + 4), -1, picture.width + 1, picture.height + 1);
        if (!line)
            continue;
        // A pixel's centre, as the window's one-pixel pen lights it.
        const [x1, y1, x2, y2] = line.map((v) => (v + 0.5) * scale);
        if (x1 === x2 && y1 === y2)
            context.fillRect(x1 - weight / 2, y1 - weight / 2, weight, weight);
        context.moveTo(x1, y1);
        context.lineTo(x2, y2);
    }
    context.lineWidth = weight;
    context.strokeStyle = '#000';
    context.stroke();
}

// The shown size of the picture in device pixels.
function devicePixels(canvas) {
    const ratio = window.devicePixelRatio || 1;
    return [Math.round(canvas.clientWidth * ratio), Math.round(canvas.clientHeight * ratio)];
}

// Returns keep(segments): a copy of the segments in a buffer of its own, reused from frame to frame.
function segmentKeeper() {
    let buffer = new Int32Array(0);
    return (segments) => {
        if (buffer.length < segments.length)
            buffer = new Int32Array(segments.length);
        buffer.set(segments);
        return buffer.subarray(0, segments.length);
    };
}

// Returns draw(frame) as makePicture's, for a canvas whose shown size may change; the frame's
// `segments` are what is stroked at other sizes.
export function makeScaledPicture(canvas) {
    const picture = {width: canvas.width, height: canvas.height};
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    const whole = [0, 0, picture.width, picture.height];
    let exact = makePicture(canvas);
    let last = null;  // the last frame: the module's pixels and the segments
    const isExact = () => canvas.width === picture.width && canvas.height === picture.height;
    const show = (rect) => {
        if (!last)
            return;
        if (isExact())
            exact({pixels: last.pixels, rect});
        else
            stroke(context, canvas, picture, last.segments);
    };
    const fit = () => {
        const [width, height] = devicePixels(canvas);
        if (width === 0 || height === 0 || (width === canvas.width && height === canvas.height))
            return;
        canvas.width = width;
        canvas.height = height;
        if (isExact())
            exact = makePicture(canvas);
        show(whole);  // a canvas given a new size has lost its pixels
    };
    // A new size, or a new ratio (the page zoomed, the window moved to another screen).
    new ResizeObserver(fit).observe(canvas);
    const followRatio = () => {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => {
                fit();
                followRatio();
            }, {once: true});
    };
    followRatio();
    const keep = segmentKeeper();
    return function draw(frame) {
        last = {pixels: frame.pixels, segments: keep(frame.segments)};
        show(frame.rect);
    };
}

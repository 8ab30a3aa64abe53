// The picture: the segments drawn black on white into the canvas's own pixels, and only the
// box that changed copied to the screen.
import {rasterLine} from './raster.js';

const kBlack = 0xff000000;
const kWhite = 0xffffffff;

// The smallest box [left, top, right, bottom) holding both boxes; either may be null.
function joined(a, b) {
    if (!a || !b)
        return a || b;
    return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
}

// A plot(x, y) that blackens one pixel inside the picture and widens `box` to hold it.
function plotter(pixels, width, height, box) {
    return (x, y) => {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        pixels[y * width + x] = kBlack;
        box[0] = Math.min(box[0], x);
        box[1] = Math.min(box[1], y);
        box[2] = Math.max(box[2], x + 1);
        box[3] = Math.max(box[3], y + 1);
    };
}

// Returns draw(segments, count), which shows `count` segments (x1 y1 x2 y2 each) on the canvas.
export function makePicture(canvas) {
    const {width, height} = canvas;
    // Low latency: the canvas reaches the screen without a copy per frame through the
    // compositor, which halves the main thread's work while the scenario runs.
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    const image = context.createImageData(width, height);
    const pixels = new Uint32Array(image.data.buffer);
    pixels.fill(kWhite);
    context.putImageData(image, 0, 0);
    let drawn = null;  // the box of the black pixels on screen

    const whiten = ([left, top, right, bottom]) => {
        for (let y = top; y < bottom; ++y)
            pixels.fill(kWhite, y * width + left, y * width + right);
    };
    // The lines into the pixels; the box they lit, or null.
    const drawLines = (segments, count) => {
        const box = [width, height, 0, 0];
        const plot = plotter(pixels, width, height, box);
        for (let s = 0; s < 4 * count; s += 4) {
            rasterLine(
                segments[s], segments[s + 1], segments[s + 2], segments[s + 3], width, height,
                plot);
        }
        return box[2] > box[0] ? box : null;
    };

    return function draw(segments, count) {
        if (drawn)
            whiten(drawn);
        const now = drawLines(segments, count);
        const box = joined(now, drawn);
        if (box)
            context.putImageData(image, 0, 0, box[0], box[1], box[2] - box[0], box[3] - box[1]);
        drawn = now;
    };
}

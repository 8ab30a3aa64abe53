// The picture: the module draws each frame into pixels of its own (RGBA, the canvas's size)
// with the window's line rule, and the area that the frame's steps marked is copied to the
// screen, as the window copies its marked area. Of that area only the pixels lit on the canvas
// before or lit by the frame can change, so only that part of it goes to the canvas.

const isEmpty = (box) => box[0] >= box[2] || box[1] >= box[3];

function copyBox(into, box) {
    for (let i = 0; i < 4; ++i)
        into[i] = box[i];
}

// `into` widened to hold `box` too; an empty box holds nothing.
function unite(into, box) {
    if (isEmpty(box))
        return;
    if (isEmpty(into)) {
        copyBox(into, box);
        return;
    }
    into[0] = Math.min(into[0], box[0]);
    into[1] = Math.min(into[1], box[1]);
    into[2] = Math.max(into[2], box[2]);
    into[3] = Math.max(into[3], box[3]);
}

// `into` cut to its part within `box` (empty where they do not meet).
function cut(into, box) {
    into[0] = Math.max(into[0], box[0]);
    into[1] = Math.max(into[1], box[1]);
    into[2] = Math.min(into[2], box[2]);
    into[3] = Math.min(into[3], box[3]);
}

const holds = (outer, inner) => isEmpty(inner) ||
    (outer[0] <= inner[0] && outer[1] <= inner[1] && outer[2] >= inner[2] && outer[3] >= inner[3]);

// Returns changed(area, lit) for a canvas of width x height pixels that shows frame after frame:
// the part of a frame's area to copy (`area`; `lit`, the box of the frame's lit pixels) where
// the canvas can change, [left, top, right, bottom), the same array each time. It keeps a box
// holding every pixel the canvas may show lit: all of a new canvas, whose pixels are unknown, then
// the lit boxes of the frames shown on it, until a frame's area covers the box it had.
export function changedArea(width, height) {
    const onCanvas = [0, 0, width, height];
    const changed = [0, 0, 0, 0];
    return (area, lit) => {
        const covered = holds(area, onCanvas);
        unite(onCanvas, lit);
        copyBox(changed, onCanvas);
        cut(changed, area);
        if (covered)
            copyBox(onCanvas, lit);
        return changed;
    };
}

// Returns draw(pixels, area, lit), which shows a frame (the module's pixels, the area to copy and
// the box of its lit pixels, [left, top, right, bottom) each) on the canvas.
export function makePicture(canvas) {
    const {width, height} = canvas;
    // Low latency: the canvas reaches the screen without a copy per frame through the
    // compositor, which halves the main thread's work while the scenario runs.
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    const changed = changedArea(width, height);

    let image = null;  // over the pixels, no copy; made again only for other pixels
    return function draw(pixels, area, lit) {
        const box = changed(area, lit);
        if (isEmpty(box))
            return;
        if (!image || image.data !== pixels)
            image = new ImageData(pixels, width, height);
        context.putImageData(image, 0, 0, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    };
}

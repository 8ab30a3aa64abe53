// The picture: the module draws each frame into pixels of its own (RGBA, the canvas's size)
// with the window's line rule, and the area that the frame's steps marked is copied to the
// screen, as the window copies its marked area.

// Returns draw(frame), which shows a frame ({pixels, rect}: the module's pixels and the marked
// area [left, top, right, bottom)) on the canvas.
export function makePicture(canvas) {
    const {width, height} = canvas;
    // Low latency: the canvas reaches the screen without a copy per frame through the
    // compositor, which halves the main thread's work while the scenario runs.
    const context = canvas.getContext('2d', {alpha: false, desynchronized: true});

    let image = null;  // over the pixels, no copy; made again only for other pixels
    return function draw({pixels, rect: [left, top, right, bottom]}) {
        if (right > left && bottom > top) {
            if (!image || image.data !== pixels)
                image = new ImageData(pixels, width, height);
            context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
        }
    };
}

// The pixels of one line as the window's aliased one-pixel pen lights them: the cosmetic
// stroker of Qt's raster engine, in its fixed-point arithmetic (26.6 ends, 16.16 steps), with
// the line first clipped to a pixel beyond the picture's edges. The last pixel is left out; a
// line of no length is one pixel.
function fixedDiv(a, b) { return Math.trunc((a * 65536) / b); }

// Clips the line [x1, y1, x2, y2] to lowest..highest along one axis (0 for x, 1 for y), sliding
// the other coordinate along the line; null when the line lies wholly outside.
function clipAxis(line, axis, lowest, highest) {
    const other = 1 - axis;
    let u1 = line[axis], v1 = line[other], u2 = line[2 + axis], v2 = line[2 + other];
    if (u1 < lowest || u1 > highest) {
        const edge = u1 < lowest ? lowest : highest;
        if (u1 < lowest ? u2 <= lowest : u2 >= highest) {
            return null;
        }
        v1 += ((v2 - v1) / (u2 - u1)) * (edge - u1);
        u1 = edge;
    }
    if (u2 < lowest || u2 > highest) {
        const edge = u2 < lowest ? lowest : highest;
        v2 += ((v2 - v1) / (u2 - u1)) * (edge - u2);
        u2 = edge;
    }
    const clipped = [];
    [clipped[axis], clipped[other], clipped[2 + axis], clipped[2 + other]] = [u1, v1, u2, v2];
    return clipped;
}

// The line clipped to a pixel beyond the picture's edges, first in x, then in y.
function clipLine(line, width, height) {
    const inX = clipAxis(line, 0, -1, width + 1);
    return inX && clipAxis(inX, 1, -1, height + 1);
}

// Steps along the major axis a from a1 to a2 (26.6 fixed point, b the minor axis), putting one
// pixel per whole a, the last left out.
function strokeAlong(a1, b1, a2, b2, put) {
    if (a1 === a2) {
        return;
    }
    if (a1 > a2) {
        [a1, b1, a2, b2] = [a2, b2, a1, b1];
    }
    const step = fixedDiv(b2 - b1, a2 - a1);
    let a = (a1 + 32) >> 6;
    const end = (a2 + 32) >> 6;
    if (a === end) {
        return;
    }
    let b = b1 * 1024 + Math.floor(((a * 64 + (step > 0 ? 32 : 0) - a1) * step) / 64);
    do {
        put(a, Math.floor(b / 65536));
        b += step;
    } while (++a < end);
}

// Calls plot(x, y) for each pixel of the line from (x1, y1) to (x2, y2), integer ends.
export function rasterLine(x1, y1, x2, y2, width, height, plot) {
    if (x1 === x2 && y1 === y2) {
        plot(x1, y1);
        return;
    }
    const clipped = clipLine([x1, y1, x2, y2], width, height);
    if (clipped === null) {
        return;
    }
    const [a1, b1, a2, b2] = clipped.map((v) => Math.trunc(v * 64));
    // A line as long in x as in y steps along x.
    if (Math.abs(a2 - a1) < Math.abs(b2 - b1)) {
        strokeAlong(b1, a1, b2, a2, (y, x) => plot(x, y));
    } else {
        strokeAlong(a1, b1, a2, b2, plot);
    }
}

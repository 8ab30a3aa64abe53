// Reads the PNG files that quadrel-render and Chromium's screenshots write (8-bit RGB or RGBA, or
// indexed in 1, 2, 4 or 8 bits; not interlaced) into the set of dark pixels, which is all the
// comparisons look at.
'use strict';
const zlib = require('zlib');

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { width, height, dark: Uint8Array of width * height, 1 where the pixel is nearer black,
//   grey: how many pixels are neither pure black nor pure white }
function darkPixels(buffer) {
    if (buffer.readUInt32BE(0) !== 0x89504e47)
        throw new Error('not a PNG');
    let offset = 8;
    let width = 0;
    let height = 0;
    let depth = 0;
    let channels = 0;
    let palette = null;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString('latin1', offset + 4, offset + 8);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [bits, colour, , , interlace] = body.subarray(8, 13);
            depth = bits;
            channels = {2: 3, 3: 1, 6: 4}[colour];
            const depthKnown = colour === 3 ? [1, 2, 4, 8].includes(depth) : depth === 8;
            if (!depthKnown || !channels || interlace !== 0)
                throw new Error('unexpected PNG format');
        } else if (type === 'PLTE') {
            palette = body;
        } else if (type === 'IDAT') {
            data.push(body);
        }
        offset += 12 + length;
    }
    const indexed = channels === 1;
    if (indexed && !palette)
        throw new Error('an indexed PNG without a palette');
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = Math.ceil((width * channels * depth) / 8);
    const step = Math.max(1, (channels * depth) / 8);  // bytes a filter looks back
    const previous = new Uint8Array(stride);
    const row = new Uint8Array(stride);
    const dark = new Uint8Array(width * height);
    // The pixel's red, green and blue summed.
    const brightness = (x) => {
        if (!indexed) {
            const p = x * channels;
            return row[p] + row[p + 1] + row[p + 2];
        }
        const bit = x * depth;
        const index = (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        return palette[3 * index] + palette[3 * index + 1] + palette[3 * index + 2];
    };
    let grey = 0;
    for (let y = 0; y < height; ++y) {
        const start = y * (stride + 1);
        const filter = raw[start];
        for (let i = 0; i < stride; ++i) {
            const x = raw[start + 1 + i];
            const a = i >= step ? row[i - step] : 0;
            const b = previous[i];
            const c = i >= step ? previous[i - step] : 0;
            row[i] = (x + [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter]) & 0xff;
        }
        for (let x = 0; x < width; ++x) {
            const sum = brightness(x);
            dark[y * width + x] = sum < 384 ? 1 : 0;
            if (sum !== 0 && sum !== 765)
                ++grey;
        }
        previous.set(row);
    }
    return {width, height, dark, grey};
}

// How many dark pixels of `a` have no dark pixel of `b` within one pixel, and the other way.
function farPixels(a, b) {
    const count = (from, to) => {
        let far = 0;
        for (let y = 0; y < from.height; ++y) {
            for (let x = 0; x < from.width; ++x) {
                if (!from.dark[y * from.width + x])
                    continue;
                let near = false;
                for (let dy = -1; dy <= 1 && !near; ++dy) {
                    for (let dx = -1; dx <= 1 && !near; ++dx) {
                        const u = x + dx;
                        const v = y + dy;
                        near = u >= 0 && v >= 0 && u < to.width && v < to.height &&
                            to.dark[v * to.width + u] === 1;
                    }
                }
                if (!near)
                    ++far;
            }
        }
        return far;
    };
    return count(a, b) + count(b, a);
}

function differentPixels(a, b) {
    let different = 0;
    for (let i = 0; i < a.dark.length; ++i)
        different += a.dark[i] !== b.dark[i] ? 1 : 0;
    return different;
}

module.exports = {
    darkPixels,
    farPixels,
    differentPixels
};

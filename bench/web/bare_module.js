// The floor of the live page's figures: a bare page with the same module (quadrel.js) and
// nothing else, no document around its picture and no status strip. Its canvas is set up as the
// page's is; a key goes to qd_key_at by its place, and the next animation frame paints in the
// module and puts the marked area of the module's pixels on the canvas, as the page does. It
// marks its first picture ('quadrel-first-picture') and the moment its keys work
// ('quadrel-keys'), as the page marks them. createQuadrel() gives the module itself (it is
// compiled as it is run) or, built otherwise, a promise of it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const kBarePage = `<!doctype html>
<html lang="ru"><head><meta charset="utf-8"><title>bare</title></head><body>
<canvas width="800" height="600" tabindex="0"></canvas>
<script src="quadrel.js"></script>
<script>
const canvas = document.querySelector('canvas');
const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
Promise.resolve(createQuadrel()).then((M) => {
    let image = null;
    const paint = () => {
        M._qd_paint();
        const start = M._qd_pixels();
        if (!image || image.data.buffer !== M.HEAPU8.buffer || image.data.byteOffset !== start)
            image = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, start, 4 * 800 * 600), 800, 600);
        const r = M._qd_frame_rect() >> 2;
        const [left, top, right, bottom] = M.HEAP32.subarray(r, r + 4);
        if (right > left && bottom > top)
            context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    };
    M._qd_start();
    paint();
    performance.mark('quadrel-first-picture');
    const places = new Map();
    const place = (code) => {
        if (!places.has(code)) {
            const pointer = M._malloc(code.length + 1);
            for (let i = 0; i < code.length; ++i)
                M.HEAPU8[pointer + i] = code.charCodeAt(i);
            M.HEAPU8[pointer + code.length] = 0;
            places.set(code, pointer);
        }
        return places.get(code);
    };
    let asked = false;
    canvas.addEventListener('keydown', (event) => {
        M._qd_key_at(place(event.code), event.key.length === 1 ? 1 : 0);
        event.preventDefault();
        if (!asked && M._qd_frame_pending()) {
            asked = true;
            requestAnimationFrame(() => {
                asked = false;
                paint();
            });
        }
    });
    canvas.focus();
    performance.mark('quadrel-keys');
});
</script></body></html>
`;

// A folder of its own with the bare page (bare.html) and a copy of the page's quadrel.js.
function writeBareModulePage(pageDir) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quadrel-bare-'));
    fs.writeFileSync(path.join(folder, 'bare.html'), kBarePage);
    fs.copyFileSync(path.join(pageDir, 'quadrel.js'), path.join(folder, 'quadrel.js'));
    return folder;
}

module.exports = {writeBareModulePage};

// The web edition's module (quadrel.js) behind one object: every call the page makes on it goes
// through here, as the window's calls go to the model. The tables come with the page's contract
// (contract.js), not from here.

// The module's file system, for a student's own files.
function fileSystem(FS) {
    return {
        makeFolder(path) {
            try {
                FS.mkdir(path);
            } catch {
                // already there
            }
        },
        remove(path) {
            try {
                FS.unlink(path);
            } catch {
                // nothing written there before
            }
        },
        write: (path, bytes) => FS.writeFile(path, bytes),
    };
}

export function bindModule(Module) {
    return {
        start: Module._qd_start,
        key: Module._qd_key,
        // A key-down by its place (KeyboardEvent.code) and the state of Num Lock.
        keyAt: (code, numLock) =>
            Module.ccall('qd_key_at', 'number', ['string', 'number'], [code, numLock ? 1 : 0]),
        command: Module._qd_command,
        click: Module._qd_click,
        tick: Module._qd_tick,
        ticks: Module._qd_ticks,
        running: () => Module._qd_running() !== 0,
        paint: Module._qd_paint,
        // Whether a step or a command has marked an area for the next paint.
        framePending: () => Module._qd_frame_pending() !== 0,
        // The last paint's pixels (RGBA, width x height, a view of the module's memory) and the
        // area that it marked, [left, top, right, bottom).
        frame(width, height) {
            const pixels = Module._qd_pixels();
            const rect = Module._qd_frame_rect() >> 2;
            return {
                pixels: new Uint8ClampedArray(Module.HEAPU8.buffer, pixels, 4 * width * height),
                rect: Array.from(Module.HEAP32.subarray(rect, rect + 4)),
            };
        },
        // The last paint's segments, x1 y1 x2 y2 each, as a view of the module's memory.
        segments(count) {
            const first = Module._qd_segments() >> 2;
            return Module.HEAP32.subarray(first, first + 4 * count);
        },
        status: (pane) => Module.UTF8ToString(Module._qd_status(pane)),
        proj3d: Module._qd_proj3d,
        proj2d: Module._qd_proj2d,
        load: (vertices, matrix) =>
            Module.ccall('qd_load', 'number', ['string', 'string'], [vertices, matrix]),
        // What the page says of the last pair of files it was given.
        loadNote: () => Module.UTF8ToString(Module._qd_load_note()),
        // The chooser's row of the figure shown, -1 for a student's own files.
        shownFigure: Module._qd_figure_shown,
        figure: () => ({
            name: Module.UTF8ToString(Module._qd_figure_name()),
            vertices: Module._qd_figure_vertex_count(),
            edges: Module._qd_figure_edge_count(),
        }),
        files: fileSystem(Module.FS),
    };
}

// What the page's exercises ask of the core, never changing the viewer: the current figure with
// another pair, a scratch figure stepped by keys, the kinds' constants and axis lengths.
export function exerciseCalls(Module) {
    const ints = (pointer, n) =>
        Array.from(Module.HEAP32.subarray(pointer >> 2, (pointer >> 2) + n));
    const doubles = (pointer, n) =>
        Array.from(Module.HEAPF64.subarray(pointer >> 3, (pointer >> 3) + n));
    return {
        pairPaint: Module._qd_pair_paint,
        pairSegments: (count) => ints(Module._qd_pair_segments(), 4 * count),
        scratchStart: Module._qd_scratch_start,
        scratchKey: Module._qd_scratch_key,
        // x, y, z, q, w of vertex k, or of the centre for k = -1.
        scratchPoint: (k) => doubles(Module._qd_scratch_point(k), 5),
        scratchPixel: (k, proj3d, proj2d) => ints(Module._qd_scratch_pixel(k, proj3d, proj2d), 2),
        kindArg: Module._qd_kind_arg,
        axisLength: Module._qd_axis_length,
    };
}

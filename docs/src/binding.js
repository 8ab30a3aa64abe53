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

// The frame the module reported last, kept from call to call so that a frame makes no garbage:
// `pixels` as one view of the module's memory, made again only when its memory has moved (it
// grows) or the pixels have; `rect`, the area to copy, and `lit`, the box of its lit pixels, each
// [left, top, right, bottom), read from the module's eight numbers at `boxes`.
function keptFrame(Module) {
    const frame = {pixels: null, rect: [0, 0, 0, 0], lit: [0, 0, 0, 0]};
    return (start, width, height, boxes) => {
        const length = 4 * width * height;
        const {pixels} = frame;
        if (!pixels || pixels.buffer !== Module.HEAPU8.buffer || pixels.byteOffset !== start ||
            pixels.length !== length)
            frame.pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, start, length);
        const heap = Module.HEAP32;
        const first = boxes >> 2;
        for (let i = 0; i < 4; ++i) {
            frame.rect[i] = heap[first + i];
            frame.lit[i] = heap[first + 4 + i];
        }
        return frame;
    };
}

// The last paint's frame at the picture's own size.
function frameReader(Module) {
    const kept = keptFrame(Module);
    return (width, height) => kept(Module._qd_pixels(), width, height, Module._qd_frame_rect());
}

// The module's picture shown on width x height device pixels, its boxes in device pixels.
function scaledFrameReader(Module) {
    const kept = keptFrame(Module);
    return (width, height) => {
        const boxes = Module._qd_scaled_frame(width, height);
        return kept(Module._qd_scaled_pixels(), width, height, boxes);
    };
}

// The most texts a pane's reader keeps decoded: a pane shows a few texts again and again (the
// last action of each key pressed).
const kKeptStatusTexts = 16;

// status(pane): a status text, decoded only when its bytes are none of those the pane showed
// lately, since a step changes one pane or none and the keys pressed come again and again.
function statusReader(Module) {
    const kept = [];  // for each pane, its recent texts: {bytes, text}, the last shown first
    const same = (heap, start, bytes) => {
        for (let i = 0; i < bytes.length; ++i) {
            if (heap[start + i] !== bytes[i])
                return false;
        }
        return heap[start + bytes.length] === 0;
    };
    return (pane) => {
        const start = Module._qd_status(pane);
        const heap = Module.HEAPU8;
        const recent = kept[pane] || (kept[pane] = []);
        let found = 0;
        while (found < recent.length && !same(heap, start, recent[found].bytes))
            ++found;
        if (found === recent.length) {
            if (recent.length < kKeptStatusTexts)
                recent.push(null);
            found = recent.length - 1;  // the least recent one gives way
            recent[found] = {bytes: heap.slice(start, heap.indexOf(0, start)),
                             text: Module.UTF8ToString(start)};
        }
        // The text found first in the list, the others moved down after it.
        const entry = recent[found];
        for (let i = found; i > 0; --i)
            recent[i] = recent[i - 1];
        recent[0] = entry;
        return entry.text;
    };
}

// virtualKeyAt(code, numLock): the module's qd_virtual_key_at, each place's name (ASCII, as
// KeyboardEvent.code is) written once into the module's memory and kept there, since the same few
// keys are pressed again and again; a name of any other characters goes through ccall.
function placeCalls(Module) {
    const places = new Map();
    const place = (code) => {
        let pointer = places.get(code);
        if (pointer === undefined) {
            pointer = Module._malloc(code.length + 1);
            for (let i = 0; i < code.length; ++i)
                Module.HEAPU8[pointer + i] = code.charCodeAt(i);
            Module.HEAPU8[pointer + code.length] = 0;
            places.set(code, pointer);
        }
        return pointer;
    };
    const ascii = (code) => Array.from(code).every((c) => c.charCodeAt(0) < 0x80);
    return (code, numLock) => {
        if (!places.has(code) && !ascii(code)) {
            return Module.ccall('qd_virtual_key_at', 'number', ['string', 'number'],
                                [code, numLock ? 1 : 0]);
        }
        return Module._qd_virtual_key_at(place(code), numLock ? 1 : 0);
    };
}

// The view as the address's text, quadrel-render's arguments for it, a view opened from an
// address's text right after start() (0, or the contract's address.faults), and other programs'
// fields for the address.
function viewCalls(Module) {
    return {
        viewAddress: () => Module.UTF8ToString(Module._qd_view_address()),
        viewCommand: () => JSON.parse(Module.UTF8ToString(Module._qd_view_command())),
        openView: (text) => Module.ccall('qd_open_view', 'number', ['string'], [text]),
        setAddressFields: (text) =>
            Module.ccall('qd_set_address_fields', 'number', ['string'], [text]) !== 0,
    };
}

// frame(): the last paint's pixels (RGBA, width x height, a view of the module's memory), the
// area that it marked and the box of its lit pixels, [left, top, right, bottom) each;
// scaledFrame(width, height): its picture on so many device pixels by the window's rule at any
// device pixel ratio, and both boxes there. Each returns the same object, read anew.
function pictureCalls(Module) {
    return {frame: frameReader(Module), scaledFrame: scaledFrameReader(Module)};
}

// The keys dialog's layout, decided in the model: whether a label stays on one line, the unit
// widened so that a label's measured unbroken piece fits its box, and each box in pixels
// ([left, top, width, height]; control -1 the dialog's size).
function dialogCalls(Module) {
    return {
        labelOneLine: (control) => Module._qd_dialog_label_one_line(control) !== 0,
        fittingUnit: (unitX, control, width) => Module._qd_dialog_fitting_unit(unitX, control, width),
        box(control, unitX, unitY) {
            const box = Module._qd_dialog_box(control, unitX, unitY) >> 2;
            return Array.from(Module.HEAP32.subarray(box, box + 4));
        },
    };
}

export function bindModule(Module) {
    return {
        start: Module._qd_start,
        key: Module._qd_key,
        // The virtual-key code of a key-down at a place (KeyboardEvent.code) with Num Lock on or
        // off, 0 for none.
        virtualKeyAt: placeCalls(Module),
        command: Module._qd_command,
        click: Module._qd_click,
        tick: Module._qd_tick,
        ticks: Module._qd_ticks,
        running: () => Module._qd_running() !== 0,
        paint: Module._qd_paint,
        // Whether a step or a command has marked an area for the next paint.
        framePending: () => Module._qd_frame_pending() !== 0,
        ...pictureCalls(Module),
        // The last paint's segments, x1 y1 x2 y2 each, as a view of the module's memory.
        segments(count) {
            const first = Module._qd_segments() >> 2;
            return Module.HEAP32.subarray(first, first + 4 * count);
        },
        status: statusReader(Module),
        proj3d: Module._qd_proj3d,
        proj2d: Module._qd_proj2d,
        load: (vertices, matrix) =>
            Module.ccall('qd_load', 'number', ['string', 'string'], [vertices, matrix]),
        // A student's pair written at these paths, with what the page could read of each file
        // (the contract's files.picked).
        loadOwn: (vertices, matrix, vertexPicked, matrixPicked) =>
            Module.ccall('qd_load_own', 'number', ['string', 'string', 'number', 'number'],
                         [vertices, matrix, vertexPicked, matrixPicked]),
        // The last load's reading of its files, as the module's JSON text.
        readingText: () => Module.UTF8ToString(Module._qd_reading()),
        ...viewCalls(Module),
        // The figure's numbers as last drawn: [{x, y, z, q, w, pixel}].
        vertices: () => JSON.parse(Module.UTF8ToString(Module._qd_vertices())),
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
        dialog: dialogCalls(Module),
    };
}

// The answers' texts checked: 0 not answered, 1 right, 2 wrong; the verdict, the first hint and
// each group's outcome and verdict.
function labCheck(Module, answers, call, text, list) {
    Module._qd_task_answer_clear();
    answers.forEach((answer, i) => call('qd_task_answer_set', null, [i, answer]));
    const outcome = Module._qd_task_check();
    return {
        outcome,
        verdict: text(Module._qd_task_verdict()),
        hint: text(Module._qd_task_hint()),
        groups: list(Module._qd_task_group_count(), (g) => ({
            outcome: Module._qd_task_group_outcome(g),
            verdict: text(Module._qd_task_group_verdict(g)),
        })),
    };
}

// The lab's tasks, made and checked by the core from their variant codes: one task open at a
// time in the module, which a task box opens again by its code before it asks anything.
function scaledTaskPicture(Module, segments, width, height) {
    const lines = Module._qd_task_drawn_lines(segments.length / 4);
    Module.HEAP32.set(segments, lines >> 2);
    const start = Module._qd_task_scaled_picture(width, height);
    return new Uint8ClampedArray(Module.HEAPU8.buffer, start, 4 * width * height);
}

export function labCalls(Module) {
    const text = (pointer) => Module.UTF8ToString(pointer);
    const list = (count, read) => Array.from({length: count}, (_, i) => read(i));
    const call = (name, type, args) =>
        Module.ccall(name, type, args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args);
    return {
        open: (code) => call('qd_task_open', 'number', [code]),
        after: (code) => call('qd_task_code_after', 'string', [code]),
        code: () => text(Module._qd_task_code()),
        title: () => text(Module._qd_task_title()),
        statement: () => text(Module._qd_task_statement()),
        form: () => Module._qd_task_form(),
        key: () => text(Module._qd_task_key()),
        fields: () => list(Module._qd_task_field_count(), (i) => text(Module._qd_task_field_label(i))),
        groups: () => list(Module._qd_task_group_count(), (g) => ({
            name: text(Module._qd_task_group_name(g)),
            first: Module._qd_task_group_first(g),
            size: Module._qd_task_group_size(g),
        })),
        choices: () => list(Module._qd_task_choice_count(), (i) => text(Module._qd_task_choice(i))),
        picture: () => ({
            width: Module._qd_task_picture_width(),
            height: Module._qd_task_picture_height(),
            segments: Int32Array.from(Module.HEAP32.subarray(
                Module._qd_task_segments() >> 2,
                (Module._qd_task_segments() >> 2) + 4 * Module._qd_task_segment_count())),
        }),
        // A task's segments on width x height device pixels by the window's rule (RGBA, a view of
        // the module's memory until the next call).
        scaledPicture: (segments, width, height) => scaledTaskPicture(Module, segments, width, height),
        // The virtual-key codes that set the task's state after «гиперкуб» (exercise 1).
        viewerKeys: () => (Module._qd_task_viewer_key_count ?
            list(Module._qd_task_viewer_key_count(), (i) => Module._qd_task_viewer_key(i)) : []),
        solution: () => list(Module._qd_task_solution_count(), (s) => text(Module._qd_task_solution_step(s))),
        check: (answers) => labCheck(Module, answers, call, text, list),
    };
}

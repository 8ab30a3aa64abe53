// The web edition's module (quadrel.js) behind one object: every call the page makes on it goes
// through here, as the window's calls go to the model.
import {rows} from './dom.js';

// The module's tables, read once: menu 102, the key table, dialog 103 and the figures.
function readTables(Module) {
    const text = (pointer) => Module.UTF8ToString(pointer);
    const ints = (pointer, n) =>
        Array.from(Module.HEAP32.subarray(pointer >> 2, (pointer >> 2) + n));
    return {
        menu: rows(Module._qd_menu_count(), (i) => ({
            depth: Module._qd_menu_depth(i),
            text: text(Module._qd_menu_text(i)),
            id: Module._qd_menu_id(i),
            enabled: Module._qd_menu_enabled(i) !== 0,
            effect: Module._qd_command_effect(Module._qd_menu_id(i)),
        })),
        keys: rows(Module._qd_key_count(), (i) => ({
            name: text(Module._qd_key_name(i)),
            virtualKey: Module._qd_key_vk(i),
        })),
        help: {
            caption: text(Module._qd_help_caption()),
            size: ints(Module._qd_help_size(), 2),
            controls: rows(Module._qd_help_count(), (i) => ({
                text: text(Module._qd_help_text(i)),
                isButton: Module._qd_help_kind(i) === 0,
                rect: ints(Module._qd_help_rect(i), 4),
            })),
        },
        figures: rows(Module._qd_figure_count(), (i) => ({
            label: text(Module._qd_figure_label(i)),
            vertices: text(Module._qd_figure_vertices(i)),
            matrix: text(Module._qd_figure_matrix(i)),
        })),
    };
}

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
        command: Module._qd_command,
        click: Module._qd_click,
        tick: Module._qd_tick,
        ticks: Module._qd_ticks,
        running: () => Module._qd_running() !== 0,
        paint: Module._qd_paint,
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
        files: fileSystem(Module.FS),
        tables: readTables(Module),
    };
}

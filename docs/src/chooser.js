// The figures: the module's own (the hypercube, the polytopes) and a student's pair of files,
// written into the module's file system and read by the same loader.
import contract from './contract.js';
import {element} from './dom.js';
import {pageText} from './texts.js';

const {files: kFiles} = contract;

// Where a student's picked files are written in the module's file system (the exercise that asks
// for a figure file checks them there).
const kUserFolder = '/user';
export const kUserVertices = '/user/vertices.txt';
export const kUserMatrix = '/user/matrix.txt';

function fileInput(className, caption) {
    const label = element('label', className, `${caption} `);
    const input = element('input');
    input.type = 'file';
    label.appendChild(input);
    return {label, input};
}

function figureSelect(q, figures, loaded) {
    const label = element('label', '', pageText('page.chooser.figure'));
    const select = element('select');
    for (const figure of figures)
        select.appendChild(element('option', '', figure.label));
    label.appendChild(select);
    select.addEventListener('change', () => {
        const figure = figures[select.selectedIndex];
        q.load(figure.vertices, figure.matrix);
        loaded();
    });
    return {label, select};
}

// What the page takes of a picked file: only the bytes the loader reads (a slice of the file,
// never the whole), and whether the file goes on past them; {state, bytes} with the state one of
// the contract's files.picked. A file the browser fails to read is told apart from none picked.
async function readPicked(input) {
    const file = input.files && input.files[0];
    if (!file)
        return {state: kFiles.picked.none, bytes: null};
    try {
        const bytes = new Uint8Array(await file.slice(0, kFiles.readLimit).arrayBuffer());
        // Fewer bytes than the file had when picked: it went away or changed under the browser.
        if (bytes.length < Math.min(file.size, kFiles.readLimit))
            return {state: kFiles.picked.failed, bytes: null};
        const state = file.size > kFiles.readLimit ? kFiles.picked.longer : kFiles.picked.read;
        return {state, bytes};
    } catch {
        return {state: kFiles.picked.failed, bytes: null};
    }
}

// The pair read from the two inputs: a promise of [vertices, matrix], each as readPicked gives.
export const readPickedPair = (vertices, matrix) =>
    Promise.all([readPicked(vertices), readPicked(matrix)]);

// Loads a pair read by readPickedPair into the module (q: the binding): each file written into
// its place, or none there, and the module told what could be read of it.
export function loadPickedPair(q, [vertices, matrix]) {
    q.files.makeFolder(kUserFolder);
    for (const [path, picked] of [[kUserVertices, vertices], [kUserMatrix, matrix]]) {
        q.files.remove(path);
        if (picked.bytes)
            q.files.write(path, picked.bytes);
    }
    return q.loadOwn(kUserVertices, kUserMatrix, vertices.state, matrix.state);
}

// q.loadPicked(pair) takes a promise of the picked pair and resolves once it is loaded (or kept).
function ownFiles(q, loaded) {
    const own = element('span', 'live-own', pageText('page.chooser.own'));
    const vertices = fileInput('live-vertices', pageText('page.chooser.vertices'));
    const matrix = fileInput('live-matrix', pageText('page.chooser.matrix'));
    const load = element('button', 'live-load', pageText('page.chooser.load'));
    load.type = 'button';
    own.append(vertices.label, matrix.label, load);
    // The button rests while the files are read.
    load.addEventListener('click', async () => {
        load.disabled = true;
        try {
            await q.loadPicked(readPickedPair(vertices.input, matrix.input));
        } finally {
            loaded();
            load.disabled = false;
        }
    });
    return own;
}

// q: {load(vertices, matrix), loadPicked(pair), loadNote(), shownFigure()}. loaded() follows
// every load, whether it succeeded or not. The chooser shows the figure the module shows (none of
// its rows for a student's own files) and, beside it, what the loader read or why the files were
// refused; follow() brings both up to date after a load or a command.
export function buildChooser(box, q, figures, loaded) {
    const note = element('span', 'live-note');
    note.setAttribute('role', 'status');
    const choice = figureSelect(q, figures, () => {
        follow();
        loaded();
    });
    function follow() {
        choice.select.selectedIndex = q.shownFigure();
        note.textContent = q.loadNote();
    }
    box.append(choice.label, ownFiles(q, () => {
        follow();
        loaded();
    }), note);
    follow();
    return {follow};
}

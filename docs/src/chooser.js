// The figures: the module's own (the hypercube, the polytopes) and a student's pair of files,
// written into the module's file system and read by the same loader.
import {element} from './dom.js';
import {pageText} from './texts.js';

// Where a student's picked files are written in the module's file system.
const kUserFolder = '/user';
const kUserVertices = '/user/vertices.txt';
const kUserMatrix = '/user/matrix.txt';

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

// The picked file into `path`, or nothing there when none is picked.
async function write(files, input, path) {
    files.remove(path);
    const file = input.files && input.files[0];
    if (file)
        files.write(path, new Uint8Array(await file.arrayBuffer()));
}

function ownFiles(q, loaded) {
    const own = element('span', 'live-own', pageText('page.chooser.own'));
    const vertices = fileInput('live-vertices', pageText('page.chooser.vertices'));
    const matrix = fileInput('live-matrix', pageText('page.chooser.matrix'));
    const load = element('button', 'live-load', pageText('page.chooser.load'));
    load.type = 'button';
    own.append(vertices.label, matrix.label, load);
    q.files.makeFolder(kUserFolder);
    // The button rests while the files are read.
    load.addEventListener('click', async () => {
        load.disabled = true;
        try {
            await write(q.files, vertices.input, kUserVertices);
            await write(q.files, matrix.input, kUserMatrix);
        } finally {
            q.load(kUserVertices, kUserMatrix);
            loaded();
            load.disabled = false;
        }
    });
    return own;
}

// loaded() follows every load, whether it succeeded or not. The chooser shows the figure the
// module shows (none of its rows for a student's own files) and, beside it, what the loader read
// or why the files were refused; follow() brings both up to date after a load or a command.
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

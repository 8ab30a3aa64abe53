// The numbers panel: the figure's vertices as the module last drew them (x, y, z, q after the
// transformations, W' where a stage is central, the pixel) and what the last load read from the
// files, line by line, with the matrix as the loader filled it. Every number comes from the
// module (qd_vertices, qd_reading); the page computes none of them.
import {element} from './dom.js';
import {pageText} from './texts.js';

// A number as the panel writes it: up to ten significant digits, a decimal comma.
function shown(value) {
    if (value === null)
        return pageText('page.numbers.none');
    return String(Number(value.toPrecision(10))).replace('.', ',');
}

function table(caption, head) {
    const node = element('table', 'live-numbers-table');
    node.appendChild(element('caption', '', caption));
    const row = element('tr');
    for (const name of head) {
        const cell = element('th', '', name);
        cell.scope = 'col';
        row.appendChild(cell);
    }
    node.appendChild(element('thead')).appendChild(row);
    return {node, body: node.appendChild(element('tbody'))};
}

function fill(body, rows) {
    body.textContent = '';
    for (const cells of rows) {
        const row = element('tr');
        for (const text of cells)
            row.appendChild(element('td', '', text));
        body.appendChild(row);
    }
}

function vertexRows(vertices) {
    return vertices.map((v, k) => [
        String(k), shown(v.x), shown(v.y), shown(v.z), shown(v.q), shown(v.w),
        v.pixel ? `(${v.pixel[0]}, ${v.pixel[1]})` : pageText('page.numbers.none')
    ]);
}

function readingRows(reading) {
    return reading.lines.map((line) => [
        String(line.line), line.fields.map((f) => String(f.value)).join(' ')
    ]);
}

function matrixText(reading) {
    const rows = reading.matrix.join('\n');
    if (!reading.matrix.some((row) => row.includes('-')))
        return rows;
    const cut = reading.cut === null ? pageText('page.numbers.cut') :
                                       `${pageText('page.numbers.cut_at')}${reading.cut}`;
    return `${rows}\n${cut}`;
}

// The panel's tables: the vertices, the reading's lines, the matrix; set(vertices, reading)
// writes them.
function panelTables(panel) {
    const vertices = table(pageText('page.numbers.vertices'),
                           [pageText('page.numbers.vertex'), 'x', 'y', 'z', 'q', 'W′', pageText('page.numbers.pixel')]);
    const read = table(pageText('page.numbers.reading'), [pageText('page.numbers.line'), pageText('page.numbers.numbers')]);
    const matrix = element('figure', 'live-matrix');
    matrix.appendChild(element('figcaption', '', pageText('page.numbers.matrix')));
    const matrixRows = matrix.appendChild(element('pre'));
    panel.append(vertices.node, read.node, matrix);
    let readingShown = null;
    return (shownVertices, readingText) => {
        fill(vertices.body, vertexRows(shownVertices));
        if (readingText === readingShown)
            return;
        readingShown = readingText;
        const reading = JSON.parse(readingText);
        fill(read.body, readingRows(reading));
        matrixRows.textContent = matrixText(reading);
    };
}

// panel: the viewer's <details>; numbers: {vertices(), readingText()}: the rows, and the last
// reading as the module's JSON. follow() writes the panel again while it is open, after each
// picture; opening it writes it at once. The closed panel shows its title alone: its tables are
// made at the first opening or at make(), which the viewer calls once the main thread is idle.
export function buildNumbersPanel(panel, numbers) {
    panel.dataset.panel = 'numbers';
    panel.appendChild(element('summary', '', pageText('page.numbers.title')));
    let tables = null;
    const make = () => {
        tables = tables || panelTables(panel);
        return tables;
    };
    function follow() {
        if (panel.open)
            make()(numbers.vertices(), numbers.readingText());
    }
    panel.addEventListener('toggle', follow);
    return {follow, make};
}

// The keys dialog as the window lays it out: each control at the box in pixels that the model
// gives for a dialog unit of the page's font, texts wrapped at word boundaries in their boxes.
import {element} from './dom.js';
import {pageText} from './texts.js';

function titleBar(caption) {
    const title = element('div', 'live-dialog-title');
    title.append(element('span', '', caption));
    const close = element('button', 'live-dialog-close', '×');
    close.setAttribute('aria-label', pageText('page.dialog.close'));
    title.appendChild(close);
    return title;
}

function control({kind, text}) {
    const isButton = kind === 'button';
    const node = element(isButton ? 'button' : 'div', isButton ? 'live-ok' : 'live-label', text);
    if (isButton)
        node.value = 'ok';
    return node;
}

// The size of a dialog unit in CSS pixels, in x and y, in the page's font: units.perCharacter
// to the mean advance of units.letters, units.perLine to a line.
function dialogUnit(body, units) {
    const probe = element('span', 'live-label', units.letters);
    probe.style.position = 'absolute';
    probe.style.whiteSpace = 'pre';
    body.appendChild(probe);
    const box = probe.getBoundingClientRect();
    const x = box.width / units.letters.length / units.perCharacter;
    const y = parseFloat(getComputedStyle(probe).lineHeight) / units.perLine ||
        box.height / units.perLine;
    probe.remove();
    return [x, y];
}

// The width in CSS px of the widest piece of `text` that a label cannot break: the whole text for
// a label of one line, its longest word for one of more lines.
function unbrokenWidth(body, text, oneLine) {
    const probe = element('span', 'live-label');
    probe.style.position = 'absolute';
    probe.style.whiteSpace = 'pre';
    body.appendChild(probe);
    const pieces = oneLine ? [text.trimEnd()] : text.split(/\s+/);
    const width = Math.max(...pieces.map((piece) => {
        probe.textContent = piece;
        return probe.getBoundingClientRect().width;
    }));
    probe.remove();
    return width;
}

// The unit widened, by the model's rule, until every label's unbroken piece fits its box as the
// window's font fits it: a font whose Cyrillic letters are wider than its mean Latin advance
// would wrap a label of one line onto the label below.
function fittingUnitX(body, dialog, layout, ux) {
    return dialog.controls.reduce(
        (unit, {kind, text}, i) => (kind === 'label' ?
            layout.fittingUnit(unit, i, unbrokenWidth(body, text, layout.labelOneLine(i))) : unit),
        ux);
}

// A button taller than its box (a finger's least height) grows about its middle, and the body
// with it where it reaches the end.
function growButtons(body, nodes, height) {
    let bottom = height;
    for (const node of nodes) {
        const planned = parseFloat(node.style.height);
        const grown = node.offsetHeight - planned;
        if (node.tagName === 'BUTTON' && grown > 0) {
            const top = parseFloat(node.style.top) - grown / 2;
            node.style.top = `${top}px`;
            bottom = Math.max(bottom, top + node.offsetHeight);
        }
    }
    body.style.height = `${Math.ceil(bottom)}px`;
}

// Places the body and its controls at the boxes the model gives for the page's dialog unit.
function place(body, dialog, nodes, layout) {
    const [unitX, unitY] = dialogUnit(body, dialog.units);
    const ux = fittingUnitX(body, dialog, layout, unitX);
    const [, , width, height] = layout.box(-1, ux, unitY);
    body.style.width = `${width}px`;
    body.style.height = `${height}px`;
    nodes.forEach((node, i) => {
        const [left, top, boxWidth, boxHeight] = layout.box(i, ux, unitY);
        Object.assign(node.style, {
            left: `${left}px`, top: `${top}px`, width: `${boxWidth}px`, height: `${boxHeight}px`,
        });
    });
    growButtons(body, nodes, height);
}

// help: dialog 103 as the contract gives it; layout: the model's layout of it (the binding's
// dialog calls). The dialog is laid out when it first opens, once its font is known.
export function makeKeysDialog(help, layout, afterClose) {
    const dialog = element('dialog', 'live-dialog');
    const form = element('form');
    form.method = 'dialog';
    const body = element('div', 'live-dialog-body');
    form.append(titleBar(help.caption), body);
    dialog.appendChild(form);
    const nodes = help.controls.map((c) => body.appendChild(control(c)));
    let placed = false;
    dialog.addEventListener('close', afterClose);
    function open() {
        dialog.showModal();
        if (!placed) {
            placed = true;
            place(body, help, nodes, layout);
        }
        const ok = body.querySelector('.live-ok');
        if (ok)
            ok.focus();
    }
    return {dialog, open};
}

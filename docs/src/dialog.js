// The keys dialog as the window lays it out: each control at its place in dialog units of the
// page's font, texts wrapped at word boundaries in their boxes.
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

// Places the body and its controls in dialog units.
function place(body, dialog, nodes) {
    const [ux, uy] = dialogUnit(body, dialog.units);
    const px = (v, u) => Math.round(v * u);
    body.style.width = `${px(dialog.width, ux)}px`;
    body.style.height = `${px(dialog.height, uy)}px`;
    dialog.controls.forEach(({x, y, width, height}, i) => {
        const style = nodes[i].style;
        style.left = `${px(x, ux)}px`;
        style.top = `${px(y, uy)}px`;
        style.width = `${px(x + width, ux) - px(x, ux)}px`;
        style.height = `${px(y + height, uy) - px(y, uy)}px`;
    });
}

// help: dialog 103 as the contract gives it. The dialog is laid out when it first opens, once
// its font is known.
export function makeKeysDialog(help, afterClose) {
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
            place(body, help, nodes);
        }
        const ok = body.querySelector('.live-ok');
        if (ok)
            ok.focus();
    }
    return {dialog, open};
}

// The keys dialog as the window lays it out: each control at its place in dialog units of the
// page's font, texts wrapped at word boundaries in their boxes.
import {element} from './dom.js';

const kLatinLetters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';

function titleBar(caption) {
    const title = element('div', 'live-dialog-title');
    title.append(element('span', '', caption));
    const close = element('button', 'live-dialog-close', '×');
    close.setAttribute('aria-label', 'закрыть');
    title.appendChild(close);
    return title;
}

function control({text, isButton}) {
    const node = element(isButton ? 'button' : 'div', isButton ? 'live-ok' : 'live-label', text);
    if (isButton)
        node.value = 'ok';
    return node;
}

// The size of a dialog unit in CSS pixels, in x and y: a quarter of the mean advance of the
// Latin letters, an eighth of a line.
function dialogUnit(body) {
    const probe = element('span', 'live-label', kLatinLetters);
    probe.style.position = 'absolute';
    probe.style.whiteSpace = 'pre';
    body.appendChild(probe);
    const box = probe.getBoundingClientRect();
    const x = box.width / kLatinLetters.length / 4;
    const y = parseFloat(getComputedStyle(probe).lineHeight) / 8 || box.height / 8;
    probe.remove();
    return [x, y];
}

// Places the body and its controls, each [node, [x, y, width, height]] in dialog units.
function place(body, [width, height], boxes) {
    const [ux, uy] = dialogUnit(body);
    const px = (v, u) => Math.round(v * u);
    body.style.width = `${px(width, ux)}px`;
    body.style.height = `${px(height, uy)}px`;
    for (const [node, [x, y, w, h]] of boxes) {
        node.style.left = `${px(x, ux)}px`;
        node.style.top = `${px(y, uy)}px`;
        node.style.width = `${px(x + w, ux) - px(x, ux)}px`;
        node.style.height = `${px(y + h, uy) - px(y, uy)}px`;
    }
}

// help: {caption, size: [width, height], controls: [{text, isButton, rect}]}. The dialog is laid
// out when it first opens, once its font is known.
export function makeKeysDialog(help, afterClose) {
    const dialog = element('dialog', 'live-dialog');
    const form = element('form');
    form.method = 'dialog';
    const body = element('div', 'live-dialog-body');
    form.append(titleBar(help.caption), body);
    dialog.appendChild(form);
    const boxes = help.controls.map((c) => [body.appendChild(control(c)), c.rect]);
    let placed = false;
    dialog.addEventListener('close', afterClose);
    function open() {
        dialog.showModal();
        if (!placed) {
            placed = true;
            place(body, help.size, boxes);
        }
        const ok = body.querySelector('.live-ok');
        if (ok)
            ok.focus();
    }
    return {dialog, open};
}

// The keys: the keyboard's, by their place (KeyboardEvent.code), so that the layout, Shift and
// Caps Lock change nothing, as for the window; and the on-screen keys, one button a row of the
// key table.
import {element} from './dom.js';

// Windows virtual-key codes of the keys the browser names by their place (KeyboardEvent.code),
// so that the layout, Shift and Caps Lock change nothing, as for the window.
const kCodeKeys = {
    Semicolon: 186,
    Equal: 187,
    Comma: 188,
    Minus: 189,
    Period: 190,
    Slash: 191,
    Backquote: 192,
    BracketLeft: 219,
    Backslash: 220,
    BracketRight: 221,
    Quote: 222,
    IntlBackslash: 226,
    Space: 32,
};
// Virtual-key codes of the keys named by their meaning (KeyboardEvent.key): the keypad with
// Num Lock off arrives as these, as it does in the window.
const kNamedKeys = {
    Backspace: 8,
    Tab: 9,
    Clear: 12,
    Enter: 13,
    Shift: 16,
    Control: 17,
    Alt: 18,
    Pause: 19,
    CapsLock: 20,
    Escape: 27,
    PageUp: 33,
    PageDown: 34,
    End: 35,
    Home: 36,
    ArrowLeft: 37,
    ArrowUp: 38,
    ArrowRight: 39,
    ArrowDown: 40,
    Insert: 45,
    Delete: 46,
    NumLock: 144,
};
const kVkNumpad0 = 96;

function virtualKeyOf(event) {
    const code = event.code || '';
    let match = /^Key([A-Z])$/.exec(code);
    if (match) {
        return match[1].charCodeAt(0);
    }
    match = /^Digit([0-9])$/.exec(code);
    if (match) {
        return 48 + Number(match[1]);
    }
    if (/^Numpad[0-9]$/.test(code)) {
        // A keypad digit only while Num Lock is on, told by the key it gives.
        return /^[0-9]$/.test(event.key) ? kVkNumpad0 + Number(event.key) :
                                           kNamedKeys[event.key] || 0;
    }
    if (code in kCodeKeys) {
        return kCodeKeys[code];
    }
    match = /^F([0-9]+)$/.exec(event.key);
    if (match) {
        return 111 + Number(match[1]);
    }
    if (event.key in kNamedKeys) {
        return kNamedKeys[event.key];
    }
    // A keyboard that names no place (some on-screen ones): the code the browser gives.
    return code === '' && event.keyCode !== 229 ? event.keyCode || 0 : 0;
}

// Each key-down is one step of the model and one repaint (step()). The keypad is the viewer's
// whatever its key does: with Num Lock off its Home and End would otherwise scroll the page.
export function bindKeyboard(canvas, q, step) {
    canvas.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey)
            return;  // the browser's own shortcuts
        const taken = q.key(virtualKeyOf(event)) !== 0;
        step();
        if (taken || event.code.startsWith('Numpad'))
            event.preventDefault();
    });
}

// keys: the key table's rows {name, virtualKey}; press(virtualKey) on a button's click.
export function buildKeyPad(pad, keys, press) {
    for (const key of keys) {
        const button = element('button', 'live-key', key.name);
        button.type = 'button';
        button.dataset.vk = String(key.virtualKey);
        button.addEventListener('click', () => press(key.virtualKey));
        pad.appendChild(button);
    }
}

// The keys: the keyboard's by their place (KeyboardEvent.code), which goes to the model as it
// is, so that the layout, Shift and Caps Lock change nothing, as for the window; and the
// on-screen keys, one button a row of the key table.
import {element} from './dom.js';

// One key-down; 1 when the key table took it. A keypad key types a character only with Num Lock
// on. A keyboard that names no place (some on-screen ones) gives the code the browser has.
export function pressKey(q, event) {
    if (!event.code)
        return q.key(event.keyCode || 0);
    return q.keyAt(event.code, event.key.length === 1);
}

// The keys with which a browser scrolls the page.
const kScrollingKeys = new Set(
    [' ', 'PageUp', 'PageDown', 'Home', 'End', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);

// Each key-down is one step of the model and one repaint (step()). While the picture has the
// focus no key scrolls the page (the keypad is the viewer's whatever its key does); Tab still
// leaves it.
export function bindKeyboard(canvas, q, step) {
    canvas.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey)
            return;  // the browser's own shortcuts
        const taken = pressKey(q, event) !== 0;
        step();
        if (taken || event.code.startsWith('Numpad') || kScrollingKeys.has(event.key))
            event.preventDefault();
    });
}

// keys: the key table's rows {name, virtualKey, code, label, cap}; press(virtualKey) on a
// button's click. Each button says what its key does, the key itself in small print.
export function buildKeyPad(pad, keys, press) {
    for (const key of keys) {
        const button = element('button', 'live-key');
        button.append(element('span', 'live-key-does', key.label),
                      element('span', 'live-key-cap', key.cap));
        button.type = 'button';
        button.dataset.key = key.name;
        button.addEventListener('click', () => press(key.virtualKey));
        pad.appendChild(button);
    }
}

// The keys: the keyboard's by their place (KeyboardEvent.code), which goes to the model as it
// is, so that the layout, Shift and Caps Lock change nothing, as for the window; and the
// on-screen keys, one button a row of the key table, which repeat while held as a held key does.
import {element} from './dom.js';

// One key-down on `steps` (steps.js); 1 when the key table took it. A keypad key types a
// character only with Num Lock on. A keyboard that names no place (some on-screen ones) gives
// the code the browser has.
export function pressKey(steps, event) {
    if (!event.code)
        return steps.apply(event.keyCode || 0);
    return steps.applyAt(event.code, event.key.length === 1);
}

// The keys with which a browser scrolls the page.
const kScrollingKeys = new Set(
    [' ', 'PageUp', 'PageDown', 'Home', 'End', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);

// The picture's key-down: each is one step of the model and one repaint. While the picture has
// the focus no key scrolls the page (the keypad is the viewer's whatever its key does); Tab still
// leaves it.
export function keyDown(steps) {
    return (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey)
            return;  // the browser's own shortcuts
        const taken = pressKey(steps, event) !== 0;
        if (taken || event.code.startsWith('Numpad') || kScrollingKeys.has(event.key))
            event.preventDefault();
    };
}

// A held key's auto-repeat as a desktop's default: the first repeat after half a second, then
// about thirty a second.
export const kRepeatDelayMs = 500;
export const kRepeatPeriodMs = 33;

// A button pressed by a pointer steps at once and, held, repeats; the repeats stop at the
// release, when the pointer is lost (a finger that starts to scroll, capture taken away) and when
// the page is hidden or loses the focus. Enter and Space (a click without a pointer) step once.
function holdToRepeat(button, press) {
    let delay = 0;
    let repeat = 0;
    const stop = () => {
        clearTimeout(delay);
        clearInterval(repeat);
        delay = 0;
        repeat = 0;
    };
    button.addEventListener('pointerdown', (event) => {
        if (event.button !== 0)
            return;
        stop();
        button.setPointerCapture(event.pointerId);
        press();
        delay = setTimeout(() => {
            repeat = setInterval(press, kRepeatPeriodMs);
        }, kRepeatDelayMs);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        button.addEventListener(type, stop);
    document.addEventListener('visibilitychange', () => {
        if (document.hidden)
            stop();
    });
    window.addEventListener('blur', stop);
    button.addEventListener('click', (event) => {
        if (event.detail === 0)
            press();
    });
    // The focus stays where the step put it (on the picture), as after a click.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    // A long press on a touch screen is a hold here, not a call for the context menu.
    button.addEventListener('contextmenu', (event) => event.preventDefault());
}

// keys: the key table's rows {name, virtualKey, code, label, cap}; press(virtualKey) on each
// step of a button. Each button says what its key does, the key itself in small print.
export function buildKeyPad(pad, keys, press) {
    for (const key of keys) {
        const button = element('button', 'live-key');
        button.append(element('span', 'live-key-does', key.label),
                      element('span', 'live-key-cap', key.cap));
        button.type = 'button';
        button.dataset.key = key.name;
        holdToRepeat(button, () => press(key.virtualKey));
        pad.appendChild(button);
    }
}

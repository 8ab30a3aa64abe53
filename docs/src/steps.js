// Every key step the viewer applies, whatever made it: a key of the keyboard (by its place), an
// on-screen key pressed or held, a drag on the picture, a key kept from before the module was
// ready. Each is the window's key-down: one PressKey of the model and a repaint; the steps that
// the key table took are counted and told to whoever listens.
export function makeKeySteps(q, repaint) {
    let applied = 0;
    const listeners = [];
    // One key-down by its virtual-key code; 1 when the key table took it.
    function apply(virtualKey) {
        const taken = q.key(virtualKey);
        if (taken) {
            ++applied;
            listeners.forEach((listener) => listener(virtualKey));
        }
        repaint();
        return taken;
    }
    return {
        apply,
        // One key-down by its place (KeyboardEvent.code) and the state of Num Lock.
        applyAt: (code, numLock) => apply(q.virtualKeyAt(code, numLock)),
        count: () => applied,
        onStep: (listener) => listeners.push(listener),
    };
}

// Small helpers for the page elements the viewer is made of.

// A new element with an optional class and text.
export function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className)
        node.className = className;
    if (text !== undefined)
        node.textContent = text;
    return node;
}

// Rows 0 .. count-1, each read by read(i).
export const rows = (count, read) => Array.from({length: count}, (_, i) => read(i));

// An object with the methods of `first`, each calling the same method of the object it stands
// for at the time of the call: `first` until standFor(next), then `next`. The early elements
// (early.js) are made once and bound through relays, which the viewer turns to the module.
export function relay(first) {
    let target = first;
    const calls = {};
    for (const name of Object.keys(first))
        calls[name] = (...args) => target[name](...args);
    return {
        calls,
        standFor(next) {
            target = next;
        },
    };
}

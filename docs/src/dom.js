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

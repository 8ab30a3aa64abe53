// One screen on a phone: the bar, the whole picture and the status strip fit the viewport's
// height together. What lies above the picture and the status strip below it (in CSS px from the
// page's top) is kept in --live-chrome, and live.css bounds the picture's box by the height that
// is left, at 4:3, where the pointer is coarse.
export function fitToScreen(root, {above, stage, statusBar}) {
    const measure = () => {
        if (!stage.isConnected)
            return;  // a layout made again since
        const top = stage.getBoundingClientRect().top + window.scrollY;
        const chrome = top + statusBar.getBoundingClientRect().height;
        root.style.setProperty('--live-chrome', `${Math.ceil(chrome)}px`);
    };
    const observer = new ResizeObserver(measure);
    for (const part of [...above, statusBar])
        observer.observe(part);
    window.addEventListener('resize', measure);
    // The observer's first call, in the first frame once it is laid out, is the first measure:
    // measuring now would lay out the page before its first picture.
}

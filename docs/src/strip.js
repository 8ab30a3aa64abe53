// The status strip: the window's four panes, each as wide as the widest text it can show (the
// contract's paneTexts, laid out hidden in the pane), its text drawn on a canvas of its own. A
// step that changes a text changes no element of the page: the pane's canvas is drawn again and
// reaches the screen by itself, so that no key lays out or paints the document around the
// viewer. Assistive technology hears the texts from a polite live region, told them, with the
// picture's description, once the keys pause rather than at every step.
import contract from './contract.js';
import {element, rows} from './dom.js';

// How long the texts stay unchanged before they are told: a key held down repeats far faster.
const kPauseMs = 500;

// Returns call(value): fn(value) once `value` has stayed the last one for kPauseMs.
export function whenPaused(fn) {
    let last = null;
    let changed = 0;
    let timer = 0;
    const fire = () => {
        const waited = performance.now() - changed;
        if (waited < kPauseMs) {
            timer = setTimeout(fire, kPauseMs - waited);
            return;
        }
        timer = 0;
        fn(last);
    };
    return (value) => {
        last = value;
        changed = performance.now();
        if (!timer)
            timer = setTimeout(fire, kPauseMs);
    };
}

// The font, colours and baseline of the pane's text on its canvas, a line `height` CSS px high, as
// the canvas's style gives them.
function paneFont(canvas, context, sample, height) {
    const style = getComputedStyle(canvas);
    const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    context.font = font;
    const metrics = context.measureText(sample);
    const ascent = metrics.fontBoundingBoxAscent;
    return {
        font,
        color: style.color,
        background: style.backgroundColor,
        // The baseline where a line of that height has it.
        baseline: (height - ascent - metrics.fontBoundingBoxDescent) / 2 + ascent,
    };
}

// The most texts a pane keeps drawn: a pane shows a few texts again and again (the last action of
// each key pressed), so each is drawn once and copied to the pane after that.
const kKeptTexts = 16;

// Returns drawn(text): a canvas of width x height device pixels with the text painted on it by
// paint(context, text) the first time it is asked for.
function keptTexts(width, height, paint) {
    const kept = new Map();
    return (text) => {
        let drawn = kept.get(text);
        if (!drawn) {
            if (kept.size >= kKeptTexts)
                kept.clear();
            drawn = element('canvas');
            drawn.width = width;
            drawn.height = height;
            paint(drawn.getContext('2d', {alpha: false}), text);
            kept.set(text, drawn);
        }
        return drawn;
    };
}

// One pane: its widest texts, hidden, give it its width; show(text) draws the text on its canvas,
// at once when the canvas has its size, else when it gets it.
function makePane(widest) {
    const pane = element('span', 'live-pane');
    pane.appendChild(element('span', 'live-pane-widest', widest.join('\n')));
    const canvas = pane.appendChild(element('canvas', 'live-pane-text'));
    // Its context once it has a size: made before, it costs the page's start more than its text.
    let context = null;
    let text = '';
    let drawn = null;  // the texts drawn at the canvas's size, null while it has none
    const draw = () => {
        if (drawn)
            context.drawImage(drawn(text), 0, 0);
    };
    // The canvas at its shown size in device pixels; called once it is laid out, and after each
    // change of its size or of the screen's ratio.
    const fit = (width, height) => {
        context = context || canvas.getContext('2d', {alpha: false, desynchronized: true});
        const ratio = window.devicePixelRatio || 1;
        const [deviceWidth, deviceHeight] = [Math.round(width * ratio), Math.round(height * ratio)];
        if (canvas.width !== deviceWidth || canvas.height !== deviceHeight) {
            canvas.width = deviceWidth;
            canvas.height = deviceHeight;
        }
        if (deviceWidth === 0 || deviceHeight === 0) {
            drawn = null;  // not shown: nothing to draw
            return;
        }
        const font = paneFont(canvas, context, widest[0] || ' ', height);
        drawn = keptTexts(deviceWidth, deviceHeight, (on, shown) => {
            on.setTransform(ratio, 0, 0, ratio, 0, 0);
            on.fillStyle = font.background;
            on.fillRect(0, 0, deviceWidth / ratio, deviceHeight / ratio);
            on.font = font.font;
            on.fillStyle = font.color;
            on.fillText(shown, 0, font.baseline);
        });
        draw();
    };
    const show = (next) => {
        text = next;
        draw();
    };
    return {pane, canvas, fit, show, shown: () => text};
}

// Returns {statusBar, show(pane, text), shown(), tell(texts), tellNow(texts)}: tell says the
// texts once the keys pause, tellNow at once; describe(texts) gives the picture its description.
export function makeStatusStrip(describe) {
    const statusBar = element('div', 'live-status');
    const panesBox = element('div', 'live-panes');
    panesBox.setAttribute('aria-hidden', 'true');
    const panes = rows(contract.statusPanes, (i) => makePane(contract.paneTexts[i] || []));
    panesBox.append(...panes.map((p) => p.pane));
    const said = element('div', 'live-said');
    said.setAttribute('role', 'status');
    const saidLines = rows(contract.statusPanes, () => said.appendChild(element('div')));
    statusBar.append(panesBox, said);

    const sizes = new ResizeObserver((entries) => {
        for (const entry of entries) {
            const {inlineSize, blockSize} = entry.contentBoxSize[0];
            panes.find((p) => p.canvas === entry.target).fit(inlineSize, blockSize);
        }
    });
    panes.forEach((p) => sizes.observe(p.canvas));
    // A new ratio (the window moved to another screen) at the same size.
    const followRatio = () => {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
            for (const p of panes)
                p.fit(p.canvas.clientWidth, p.canvas.clientHeight);
            followRatio();
        }, {once: true});
    };
    followRatio();

    const tellNow = (texts) => {
        texts.forEach((text, i) => {
            if (saidLines[i].textContent !== text)
                saidLines[i].textContent = text;
        });
        describe(texts);
    };
    return {
        statusBar,
        show: (i, text) => panes[i].show(text),
        shown: () => panes.map((p) => p.shown()),
        tell: whenPaused(tellNow),
        tellNow,
    };
}

// Hands on the picture: a drag by touch or pen turns the figure through the model's own key
// steps, so that every state it reaches is one that the keys reach. One finger turns the figure
// as a 3D object (the planes that leave q alone), two fingers through the planes that turn q;
// a step for every kStepPx CSS px of the fingers' mean movement. The page neither scrolls nor
// zooms under a drag or a pinch on the picture (live.css: touch-action: none), and a tap without
// movement still toggles the scenario (the browser's mouse-down after a tap, as for a click).
import contract from './contract.js';
import {element} from './dom.js';
import {pageText} from './texts.js';

// CSS px of drag for one key step: a finger across a phone's picture is a half turn or so.
const kStepPx = 8;
// A movement under this many CSS px is a tap, not a drag.
const kTapSlopPx = 6;

// What a drag turns: with `fingers` down, a movement along `axis` ('x' rightwards, 'y' down)
// presses `forward` each step, the opposite movement `back` (the key table's names).
export const kDragKeys = [
    {fingers: 1, axis: 'x', forward: 's', back: 'w'},
    {fingers: 1, axis: 'y', forward: 'num7', back: 'num9'},
    {fingers: 2, axis: 'x', forward: 'q', back: 'e'},
    {fingers: 2, axis: 'y', forward: 'num4', back: 'num6'},
];

const keyNamed = (name) => contract.keys.find((key) => key.name === name);

// The mapping as the page writes it under the keys.
export function dragMapping() {
    const line = element('p', 'live-drag');
    const parts = [1, 2].map((fingers) => {
        const rows = kDragKeys.filter((row) => row.fingers === fingers).map((row) => {
            const [forward, back] = [keyNamed(row.forward), keyNamed(row.back)];
            const along = row.axis === 'x' ? pageText('page.drag.across') : pageText('page.drag.along');
            return `${along} — ${forward.cap}/${back.cap} (${forward.label.split(' ')[0]})`;
        });
        return `${fingers === 1 ? pageText('page.drag.one') : pageText('page.drag.two')}: ${rows.join(', ')}`;
    });
    line.textContent = `${parts.join('; ')}.`;
    return line;
}

// The mean position of the fingers down.
function centroid(points) {
    let x = 0;
    let y = 0;
    for (const point of points.values()) {
        x += point.x;
        y += point.y;
    }
    return {x: x / points.size, y: y / points.size};
}

// The key steps that bring the gesture's steps along `axis` to those of `distance` CSS px.
function stepAlong(gesture, axis, distance, press) {
    const wanted = Math.trunc(distance / kStepPx);
    const row = kDragKeys.find((r) => r.fingers === gesture.fingers && r.axis === axis);
    for (; gesture.done[axis] < wanted; ++gesture.done[axis])
        press(keyNamed(row.forward).virtualKey);
    for (; gesture.done[axis] > wanted; --gesture.done[axis])
        press(keyNamed(row.back).virtualKey);
}

// The fingers of one gesture: down(id, point), move(id, point), up(id); each step of their mean
// movement is press(virtualKey). up() tells, once the last finger is lifted, whether the gesture
// was a drag (it moved, or had two fingers) rather than a tap.
function gestureSteps(press) {
    const points = new Map();  // pointerId -> {x, y}
    let gesture = null;  // {fingers, origin, done: {x, y}, moved}
    // The gesture starts again from where the fingers are, keeping the most fingers it had.
    const restart = () => {
        const fingers = Math.max(gesture ? gesture.fingers : 0, Math.min(points.size, 2));
        gesture = {fingers, origin: centroid(points), done: {x: 0, y: 0},
                   moved: gesture ? gesture.moved : false};
    };
    return {
        has: (id) => points.has(id),
        down(id, point) {
            if (points.size === 0)
                gesture = null;
            points.set(id, point);
            restart();
        },
        move(id, point) {
            points.set(id, point);
            const at = centroid(points);
            for (const axis of ['x', 'y']) {
                const distance = at[axis] - gesture.origin[axis];
                gesture.moved = gesture.moved || Math.abs(distance) >= kTapSlopPx;
                stepAlong(gesture, axis, distance, press);
            }
        },
        up(id) {
            points.delete(id);
            if (points.size)
                restart();
            return points.size === 0 && (gesture.moved || gesture.fingers > 1);
        },
    };
}

// press(virtualKey) applies one key step. The canvas takes the drags of touch and pen; the
// mouse's presses are left to the window's click.
export function bindDrag(canvas, press) {
    const fingers = gestureSteps(press);
    let wasDrag = false;  // the last gesture, once all its fingers were lifted
    const at = (event) => ({x: event.clientX, y: event.clientY});
    canvas.addEventListener('pointerdown', (event) => {
        if (event.pointerType === 'mouse')
            return;
        canvas.setPointerCapture(event.pointerId);
        fingers.down(event.pointerId, at(event));
    });
    canvas.addEventListener('pointermove', (event) => {
        if (fingers.has(event.pointerId))
            fingers.move(event.pointerId, at(event));
    });
    const lift = (event) => {
        if (fingers.has(event.pointerId))
            wasDrag = fingers.up(event.pointerId);
    };
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        canvas.addEventListener(type, lift);
    // A drag or a two-finger gesture is no tap: the browser's mouse-down after it is not sent.
    canvas.addEventListener('touchend', (event) => {
        if (event.touches.length === 0 && wasDrag && event.cancelable)
            event.preventDefault();
    }, {passive: false});
}

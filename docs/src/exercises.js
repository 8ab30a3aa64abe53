// The page's exercises: three kinds of task that the program's core checks on the page itself,
// with nothing stored and nothing fetched. The task boxes of the page's text are filled in here;
// the statements around them read without the script.
import contract from './contract.js';
import {element, rows} from './dom.js';
import {stroke} from './scaled.js';

// A number as a student may type it (decimal comma or point, either minus sign), or NaN.
function parseNumber(text) {
    const normal = String(text).trim().replace(/\u2212/g, '-').replace(',', '.');
    return normal === '' ? NaN : Number(normal);
}
// A number as the page writes it: decimal comma, the minus sign U+2212.
const formatNumber = (value, digits) =>
    value.toFixed(digits).replace('.', ',').replace(/^-/, '\u2212');
const formatPoint = (values, digits) =>
    `(${values.map((v) => formatNumber(v, digits)).join('; ')})`;

// The tolerance that the page's text states for a kind of answer.
function tolerance(name) {
    const stated = document.querySelector(`[data-tolerance="${name}"]`);
    return stated ? parseNumber(stated.textContent) : 0;
}

const randomInt = (n) => Math.floor(Math.random() * n);
const pick = (list) => list[randomInt(list.length)];
const randomKeys = (fewest, most) =>
    rows(fewest + randomInt(most - fewest + 1), () => pick(contract.keys));

// The projection items of both menus, each with its stage, kind and menu path.
function projectionItems() {
    const items = [];
    const path = [];
    for (const row of contract.menu) {
        path.length = row.depth;
        path.push(row.text);
        if (row.stage)
            items.push({stage: row.stage, kind: row.kind, path: path.join(' › ')});
    }
    return {
        of3D: items.filter((item) => item.stage === '3D'),
        of2D: items.filter((item) => item.stage === '2D'),
    };
}
const randomPair = (items) => [pick(items.of3D), pick(items.of2D)];

// A task's box: its statement, answer fields, buttons and verdict.
function taskBox(box) {
    box.textContent = '';
    const statement = element('p', 'lab-statement');
    const fields = element('div', 'lab-fields');
    const buttons = element('div', 'lab-buttons');
    const verdict = element('p', 'lab-verdict');
    verdict.setAttribute('role', 'status');
    box.append(statement, fields, buttons, verdict);
    box.hidden = false;
    return {statement, fields, buttons, verdict};
}

function button(parent, text, action) {
    const node = element('button', `lab-${action.name}`, text);
    node.type = 'button';
    node.addEventListener('click', action);
    parent.appendChild(node);
    return node;
}

function numberField(parent, caption, name) {
    const label = element('label', '', `${caption} `);
    const input = element('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.size = 8;
    input.name = name;
    label.appendChild(input);
    parent.appendChild(label);
    return input;
}

// Says whether the answer is right; null clears the verdict.
function say(verdict, right, text) {
    verdict.textContent = text;
    verdict.className = `lab-verdict${right === null ? '' : right ? ' lab-right' : ' lab-wrong'}`;
}

const within = (answers, expected, limit) =>
    answers.every((value, i) => Math.abs(value - expected[i]) <= limit);

// ---- 1. Which pair drew this picture? --------------------------------------------------------

const hypercubeCommand = () => contract.menu.find((row) => row.text === 'гиперкуб').id;
const sameSegments = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);

// A state set in the live viewer and its picture in a random pair that the viewer does not show.
function newPairTask(q, viewer, items) {
    viewer.command(hypercubeCommand());
    const keys = randomKeys(3, 5);
    keys.forEach((key) => viewer.press(key.virtualKey));
    const shown = viewer.segments().flat();
    for (;;) {
        const pair = randomPair(items);
        const segments = Array.from(q.pairSegments(q.pairPaint(pair[0].kind, pair[1].kind)));
        if (!sameSegments(segments, shown))
            return {keys: keys.map((key) => key.name), segments};
    }
}

function pairTask(box, q, viewer) {
    const parts = taskBox(box);
    // The task's picture at half the viewer's size, its segments stroked as the scaled viewer
    // strokes them.
    const canvas = element('canvas', 'lab-canvas');
    canvas.width = contract.picture.width / 2;
    canvas.height = contract.picture.height / 2;
    canvas.setAttribute('aria-label', 'картинка задачи');
    parts.statement.after(canvas);
    const context = canvas.getContext('2d', {alpha: false});
    const draw = (segments) => stroke(context, canvas, contract.picture, Int32Array.from(segments));
    const items = projectionItems();
    let task = null;
    function next() {
        task = newPairTask(q, viewer, items);
        box.dataset.keys = task.keys.join(' ');
        const keys = task.keys.join(', ');
        parts.statement.textContent = `В просмотрщике: гиперкуб, затем клавиши ${keys}. ` +
            'Какие пункты меню «проекция на 3D» и «проекция на 2D» рисуют эту картинку?';
        draw(task.segments);
        say(parts.verdict, null, '');
    }
    function check() {
        if (!task) {
            say(parts.verdict, false, 'Сначала нажмите «новая задача».');
            return;
        }
        const right = sameSegments(viewer.segments().flat(), task.segments);
        say(parts.verdict, right,
            right ? 'Верно: картинка просмотрщика совпала с этой отрезок в отрезок.' :
                    'Неверно: картинка просмотрщика другая. Выберите другую пару.');
    }
    button(parts.buttons, 'проверить', check);
    button(parts.buttons, 'новая задача', next);
    // The viewer keeps its own state until a task is asked for.
    parts.statement.textContent =
        'Нажмите «новая задача»: просмотрщик наверху получит положение задачи.';
    return {target: () => (task ? task.segments.slice() : [])};
}

// ---- 2. Where does vertex 0 go? --------------------------------------------------------------

// Keys on the core's own scratch figure, from the window's start; the pixel in a random pair
// where vertex 0 lands on a finite point.
function newVertexTask(q, items) {
    q.scratchStart();
    const keys = randomKeys(2, 4);
    const steps = [{
        what: 'после загрузки и сдвига на (150, 50)',
        vertex: q.scratchPoint(0),
        centre: q.scratchPoint(-1)
    }];
    for (const key of keys) {
        q.scratchKey(key.virtualKey);
        steps.push(
            {what: `после ${key.name}`, vertex: q.scratchPoint(0), centre: q.scratchPoint(-1)});
    }
    for (;;) {
        const pair = randomPair(items);
        const pixel = q.scratchPixel(0, pair[0].kind, pair[1].kind);
        if (pixel.every((value) => Math.abs(value) < 10000))
            return {keys: keys.map((key) => key.name), steps, pair, pixel};
    }
}

function vertexSteps(task) {
    const list = element('ol', 'lab-steps');
    for (const step of task.steps) {
        list.appendChild(element(
            'li', '',
            `${step.what}: вершина 0 ${formatPoint(step.vertex.slice(0, 4), 3)}, центр ${
                formatPoint(step.centre.slice(0, 4), 3)}`));
    }
    list.appendChild(element(
        'li', '',
        `пиксель в паре «${task.pair[0].path}» и «${task.pair[1].path}»: ${
            formatPoint(task.pixel, 0)}`));
    return list;
}

function vertexAnswer(task, coordinates, pixel) {
    const typed = (inputs) => inputs.map((input) => parseNumber(input.value));
    const point = typed(coordinates);
    const spot = typed(pixel);
    if (point.every(Number.isFinite))
        return within(point, task.steps.at(-1).vertex, tolerance('coordinate'));
    if (spot.every(Number.isFinite))
        return within(spot, task.pixel, tolerance('pixel'));
    return null;
}

function vertexTask(box, q) {
    const parts = taskBox(box);
    const coordinates = ['x', 'y', 'z', 'q'].map((n) => numberField(parts.fields, n, n));
    const pixel = ['пиксель x', 'пиксель y'].map((n, i) => numberField(parts.fields, n, `p${i}`));
    const solution = element('div', 'lab-solution');
    box.appendChild(solution);
    const items = projectionItems();
    let task = null;
    function next() {
        task = newVertexTask(q, items);
        Object.assign(
            box.dataset,
            {keys: task.keys.join(' '), pair: `${task.pair[0].kind} ${task.pair[1].kind}`});
        parts.statement.textContent = `Клавиши: ${task.keys.join(', ')}. Пара проекций: «${
            task.pair[0].path}» и «${task.pair[1].path}». Где вершина 0?`;
        [...coordinates, ...pixel].forEach((input) => {
            input.value = '';
        });
        solution.textContent = '';
        say(parts.verdict, null, '');
    }
    function check() {
        const right = vertexAnswer(task, coordinates, pixel);
        say(parts.verdict, right === null ? false : right,
            right === null ? 'Введите четыре координаты или оба числа пикселя.' :
                right ? 'Верно.' :
                        'Неверно. Кнопка «решение» покажет шаги.');
    }
    function solve() {
        solution.textContent = '';
        solution.appendChild(vertexSteps(task));
    }
    button(parts.buttons, 'проверить', check);
    button(parts.buttons, 'решение', solve);
    button(parts.buttons, 'новая задача', next);
    next();
}

// ---- 3. Derive α and β -----------------------------------------------------------------------

function newAnglesTask(q, items) {
    const item = pick(items.of3D.filter((i) => i.kind === 2 || i.kind === 20));
    const arg = (index) => q.kindArg(3, item.kind, index);
    return {
        item,
        lengths: rows(4, (axis) => q.axisLength(3, item.kind, axis)),
        angles: [arg(0), arg(1)],
        gamma: arg(2),
    };
}

function anglesTask(box, q) {
    const parts = taskBox(box);
    const fields = ['α', 'β'].map((n, i) => numberField(parts.fields, `${n} =`, `a${i}`));
    const items = projectionItems();
    let task = null;
    function next() {
        task = newAnglesTask(q, items);
        const lengths = task.lengths.map((l, i) => `|${'xyzq'[i]}| = ${formatNumber(l, 6)}`);
        Object.assign(box.dataset, {
            code: String(task.item.kind),
            lengths: task.lengths.join(' '),
            gamma: String(task.gamma)
        });
        parts.statement.textContent = `«${task.item.path}» (код ${task.item.kind}): ${
            lengths.join(', ')}; γ = ${formatNumber(task.gamma, 7)} рад. Найдите α и β.`;
        fields.forEach((input) => {
            input.value = '';
        });
        say(parts.verdict, null, '');
    }
    function check() {
        const typed = fields.map((input) => parseNumber(input.value));
        if (!typed.every(Number.isFinite)) {
            say(parts.verdict, false, 'Введите оба угла числами.');
            return;
        }
        const right = within(typed, task.angles, tolerance('angle'));
        say(parts.verdict, right, right ? 'Верно.' : 'Неверно: у программы углы другие.');
    }
    button(parts.buttons, 'проверить', check);
    button(parts.buttons, 'новая задача', next);
    next();
}

// Fills the page's task boxes; `viewer` is the live viewer, whose state task 1 sets.
export function startExercises(q, viewer) {
    const box = (name) => document.querySelector(`[data-lab="${name}"]`);
    const lab = {};
    if (box('pair'))
        lab.pairTarget = pairTask(box('pair'), q, viewer).target;
    if (box('vertex'))
        vertexTask(box('vertex'), q);
    if (box('angles'))
        anglesTask(box('angles'), q);
    return Object.freeze(lab);
}

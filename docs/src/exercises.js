// The page's exercises: three kinds of task that the program's core checks on the page itself,
// with nothing stored and nothing fetched. The task boxes of the page's text are filled in here;
// the statements around them read without the script.
import contract from './contract.js';
import {element, rows} from './dom.js';
import {makeSharpPicture, makeTaskDock} from './taskdock.js';

// A number as a student writes it: a minus sign (hyphen or U+2212), digits with a decimal comma
// or point, spaces anywhere; anything else (0x10, 0b11, 1e3, a second sign) is NaN.
function parseNumber(text) {
    const compact = String(text).replace(/[\s\u00a0\u2009\u202f]/g, '').replace(/\u2212/g, '-');
    return /^-?(\d+([.,]\d*)?|[.,]\d+)$/.test(compact) ? Number(compact.replace(',', '.')) : NaN;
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

// A task's box: its statement, answer fields, buttons and verdict, in a form that Enter in a
// field checks.
function taskBox(box) {
    box.textContent = '';
    const form = element('form', 'lab-form');
    form.noValidate = true;
    const statement = element('p', 'lab-statement');
    const fields = element('div', 'lab-fields');
    const buttons = element('div', 'lab-buttons');
    const verdict = element('p', 'lab-verdict');
    verdict.setAttribute('role', 'status');
    form.append(statement, fields, buttons, verdict);
    box.appendChild(form);
    box.hidden = false;
    return {form, statement, fields, buttons, verdict};
}

function button(parent, text, action) {
    const node = element('button', `lab-${action.name}`, text);
    node.type = 'button';
    node.addEventListener('click', action);
    parent.appendChild(node);
    return node;
}

// The check: the form's submit button, so that Enter in any field checks too.
function checkButton(parts, check) {
    const node = element('button', 'lab-check', 'проверить');
    node.type = 'submit';
    parts.form.addEventListener('submit', (event) => {
        event.preventDefault();
        check();
    });
    parts.buttons.appendChild(node);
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

function pairTask(box, q, viewer, dock) {
    const parts = taskBox(box);
    // The task's picture, stroked at the size it is shown, as the scaled viewer strokes its own.
    const canvas = element('canvas', 'lab-canvas');
    canvas.width = contract.picture.width / 2;
    canvas.height = contract.picture.height / 2;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'картинка задачи');
    parts.statement.after(canvas);
    const draw = makeSharpPicture(canvas, contract.picture);
    const items = projectionItems();
    let task = null;
    let checkNode = null;
    function next() {
        // A running scenario would turn the task's state away before the student looks.
        viewer.stopScenario();
        task = newPairTask(q, viewer, items);
        box.dataset.keys = task.keys.join(' ');
        const keys = task.keys.join(', ');
        parts.statement.textContent = `В просмотрщике: гиперкуб, затем клавиши ${keys}. ` +
            'Какие пункты меню «проекция на 3D» и «проекция на 2D» рисуют эту картинку?';
        draw(task.segments);
        say(parts.verdict, null, '');
        if (dock)
            dock.open(box, checkNode);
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
    checkNode = checkButton(parts, check);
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

// The task's start (vertex 0 and the centre after loading), its keys and its pair.
function vertexStatement(task) {
    const start = task.steps[0];
    return `В начале вершина 0 — ${formatPoint(start.vertex.slice(0, 4), 0)}, центр — ${
        formatPoint(start.centre.slice(0, 4), 0)}. Клавиши: ${
        task.keys.join(', ')}. Пара проекций: «${task.pair[0].path}» и «${
        task.pair[1].path}». Где вершина 0?`;
}

function vertexTask(box, q, dock) {
    const parts = taskBox(box);
    const coordinates = ['x', 'y', 'z', 'q'].map((n) => numberField(parts.fields, n, n));
    const pixel = ['пиксель x', 'пиксель y'].map((n, i) => numberField(parts.fields, n, `p${i}`));
    const solution = element('div', 'lab-solution');
    box.appendChild(solution);
    const items = projectionItems();
    let task = null;
    function fresh() {
        task = newVertexTask(q, items);
        Object.assign(
            box.dataset,
            {keys: task.keys.join(' '), pair: `${task.pair[0].kind} ${task.pair[1].kind}`});
        parts.statement.textContent = vertexStatement(task);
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
    checkButton(parts, check);
    button(parts.buttons, 'решение', solve);
    button(parts.buttons, 'новая задача', function next() {
        fresh();
        if (dock)
            dock.open(box, coordinates[0]);
    });
    fresh();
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

function anglesTask(box, q, dock) {
    const parts = taskBox(box);
    const fields = ['α', 'β'].map((n, i) => numberField(parts.fields, `${n} =`, `a${i}`));
    const items = projectionItems();
    let task = null;
    function fresh() {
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
    checkButton(parts, check);
    button(parts.buttons, 'новая задача', function next() {
        fresh();
        if (dock)
            dock.open(box, fields[0]);
    });
    fresh();
}

// Fills the page's task boxes; `viewer` is the live viewer, whose state task 1 sets.
export function startExercises(q, viewer) {
    const box = (name) => document.querySelector(`[data-lab="${name}"]`);
    const dock = makeTaskDock(document.getElementById('live'));
    const lab = {};
    if (box('pair'))
        lab.pairTarget = pairTask(box('pair'), q, viewer, dock).target;
    if (box('vertex'))
        vertexTask(box('vertex'), q, dock);
    if (box('angles'))
        anglesTask(box('angles'), q, dock);
    return Object.freeze(lab);
}

// The page's exercises: every task is made, checked and explained by the lab of the program's
// core from its variant code («2-4817»: the exercise, a hyphen, a number); the page shows the
// task, passes the student's answer on as typed and shows what the core says of it. The
// statements around the task boxes read without the script.
import {kUserMatrix, kUserVertices} from './chooser.js';
import contract from './contract.js';
import {element} from './dom.js';
import {makeSharpPicture, makeTaskDock} from './taskdock.js';
import {pageText} from './texts.js';

// How a task is answered (the lab's forms) and what a check says (its outcomes).
const kForm = Object.freeze({pair: 0, numbers: 1, choice: 2, files: 3});
const kOutcome = Object.freeze({incomplete: 0, right: 1, wrong: 2});
const kOutcomeClass = ['lab-incomplete', 'lab-right', 'lab-wrong'];

function button(parent, text, className, type = 'button') {
    const node = element('button', className, text);
    node.type = type;
    parent.appendChild(node);
    return node;
}

function say(node, outcome, text) {
    node.textContent = text;
    node.className = `${node.className.split(' ')[0]}${outcome === null ? '' : ` ${kOutcomeClass[outcome]}`}`;
}

// ---- the answer, by the task's form: {node, answers(), first, show(groups)} ------------------

function textField(parent, caption, name) {
    const label = element('label', '', `${caption} `);
    const input = element('input');
    input.type = 'text';
    input.name = name;
    input.size = 8;
    input.autocomplete = 'off';
    input.spellcheck = false;
    label.appendChild(input);
    parent.appendChild(label);
    return input;
}

// An element of a matrix: its name stands in the field until a number is typed.
function matrixField(parent, caption, name) {
    const input = textField(parent, caption, name);
    input.placeholder = caption;
    input.setAttribute('aria-label', caption);
    input.parentNode.replaceWith(input);
    return input;
}

// Numbers in fields, group by group, each group with its own verdict.
function numberAnswer(lab) {
    const node = element('div', 'lab-fields');
    const labels = lab.fields();
    const inputs = [];
    const verdicts = [];
    for (const group of lab.groups()) {
        // A matrix's elements (m11 … m45) stand in its rows and columns.
        const matrix = labels.slice(group.first, group.first + group.size)
                           .every((label) => /^m\d\d$/.test(label));
        const set = element('fieldset', matrix ? 'lab-group lab-matrix' : 'lab-group');
        set.appendChild(element('legend', '', group.name));
        for (let i = group.first; i < group.first + group.size; ++i)
            inputs[i] = matrix ? matrixField(set, labels[i], `f${i}`) : textField(set, labels[i], `f${i}`);
        verdicts.push(set.appendChild(element('span', 'lab-group-verdict')));
        node.appendChild(set);
    }
    return {
        node,
        first: inputs[0],
        answers: () => inputs.map((input) => input.value),
        show: (groups) => groups.forEach((g, i) => say(verdicts[i], g.outcome, g.verdict)),
    };
}

// One of the task's choices.
function choiceAnswer(lab, name) {
    const node = element('fieldset', 'lab-choices');
    const radios = lab.choices().map((choice, i) => {
        const label = element('label', 'lab-choice');
        const radio = element('input');
        radio.type = 'radio';
        radio.name = name;
        radio.value = String(i + 1);
        label.append(radio, ` ${choice}`);
        node.appendChild(label);
        return radio;
    });
    const picked = () => radios.find((radio) => radio.checked);
    return {node, first: radios[0], answers: () => [picked() ? picked().value : ''], show() {}};
}

// The answer is elsewhere on the page: the viewer's menus, or the files loaded in the viewer.
function viewerAnswer(note, answers) {
    return {node: element('p', 'lab-note', note), first: null, answers, show() {}};
}

// The figure files loaded in the viewer, with a way to its file inputs, which a narrow screen
// shows below its keys.
function filesAnswer() {
    const answer = viewerAnswer(pageText('page.lab.files_note'), () => [kUserVertices, kUserMatrix]);
    const go = button(answer.node, pageText('page.lab.to_files'), 'lab-to-files');
    go.addEventListener('click', () => {
        const input = document.querySelector('#live input[type=file]');
        if (!input)
            return;
        input.scrollIntoView({block: 'center'});
        input.focus({preventScroll: true});
    });
    return answer;
}

function answerFor(lab, form, viewer, name) {
    if (form === kForm.numbers)
        return numberAnswer(lab);
    if (form === kForm.choice)
        return choiceAnswer(lab, name);
    if (form === kForm.files)
        return filesAnswer();
    return viewerAnswer(pageText('page.lab.pair_note'), () => {
        const kinds = viewer.kinds();
        return [String(kinds.proj3d), String(kinds.proj2d)];
    });
}

// ---- a task's box --------------------------------------------------------------------------

// The box's parts: the variant code to type, the statement, the picture, the answer, the
// buttons, the verdict, the first hint, the solution and the teacher's key.
function boxParts(box) {
    box.textContent = '';
    const head = element('div', 'lab-head');
    const codeLabel = element('label', '', `${pageText('page.lab.variant')} `);
    const code = element('input', 'lab-code');
    Object.assign(code, {type: 'text', name: 'code', size: 9, autocomplete: 'off'});
    codeLabel.appendChild(code);
    head.appendChild(codeLabel);
    const open = button(head, pageText('page.lab.open'), 'lab-open');
    // The task's code and title, for the box away from its heading in the text (docked, printed).
    const title = element('p', 'lab-title');
    const statement = element('p', 'lab-statement', pageText('page.lab.start'));
    const canvas = element('canvas', 'lab-canvas');
    Object.assign(canvas, {width: contract.picture.width / 2, height: contract.picture.height / 2});
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', pageText('page.lab.picture'));
    canvas.hidden = true;
    const form = element('form', 'lab-form');
    form.noValidate = true;
    const answer = element('div', 'lab-answer');
    const buttons = element('div', 'lab-buttons');
    const verdict = element('p', 'lab-verdict');
    verdict.setAttribute('role', 'status');
    const hint = element('p', 'lab-hint');
    const solution = element('ol', 'lab-steps');
    form.append(answer, buttons, verdict, hint, solution);
    const key = element('details', 'lab-key');
    key.append(element('summary', '', pageText('page.lab.teacher_key')), element('p'));
    // The variant's code after the answer, so that Tab from the viewer reaches the answer first.
    box.append(title, statement, canvas, form, head, key);
    box.hidden = false;
    return {code, open, title, statement, canvas, form, answer, buttons, verdict, hint, solution, key};
}

function boxButtons(parts) {
    const make = (id, className, type) => button(parts.buttons, pageText(id), className, type);
    return {
        check: make('page.lab.check', 'lab-check', 'submit'),
        hint: make('page.lab.hint', 'lab-hint-button'),
        solve: make('page.lab.solution', 'lab-solve'),
        next: make('page.lab.next', 'lab-next'),
    };
}

// The state of the task in the live viewer, where exercise 1 is answered: the hypercube loaded
// again, then the task's keys, with no scenario turning it meanwhile.
function setViewerState(lab, viewer) {
    viewer.stopScenario();
    viewer.command(contract.commands.hypercube);
    lab.viewerKeys().forEach((virtualKey) => viewer.press(virtualKey));
}

// What the core says of the answer: the verdict, each group's, and the first hint kept for its
// button; with a student's own files, what the viewer said of them.
function showCheck(parts, buttons, result, form) {
    const warning = form === kForm.files ? document.querySelector('#live .live-note') : null;
    const warned = warning && warning.textContent ?
        ` ${pageText('page.lab.warnings')}${warning.textContent}` : '';
    say(parts.verdict, result.outcome, `${result.verdict}${warned}`);
    parts.hint.textContent = '';
    buttons.hint.hidden = !(result.outcome === kOutcome.wrong && result.hint);
    buttons.hint.onclick = () => {
        parts.hint.textContent = result.hint;
    };
}

// The solution one step per press, as far as the student wants to read.
function showNextStep(parts, buttons, steps) {
    const shown = parts.solution.children.length;
    if (shown < steps.length)
        parts.solution.appendChild(element('li', '', steps[shown]));
    const more = parts.solution.children.length < steps.length;
    buttons.solve.textContent = pageText(more ? 'page.lab.solution_more' : 'page.lab.solution');
    buttons.solve.disabled = !more;
}

// A fresh task of `code` in the box: its statement, picture, answer and key; the pair task's
// state in the viewer.
function showTask(parts, buttons, lab, context) {
    parts.code.value = lab.code();
    parts.title.textContent = `${lab.code()}. ${lab.title()}`;
    parts.statement.textContent = lab.statement();
    const picture = lab.picture();
    parts.canvas.hidden = picture.segments.length === 0;
    if (!parts.canvas.hidden)
        context.draw(picture.segments);
    const answer = answerFor(lab, lab.form(), context.viewer, `lab-${context.number}`);
    parts.answer.replaceChildren(answer.node);
    say(parts.verdict, null, '');
    parts.hint.textContent = '';
    parts.solution.textContent = '';
    buttons.hint.hidden = true;
    buttons.solve.disabled = false;
    buttons.solve.textContent = pageText('page.lab.solution');
    parts.key.lastChild.textContent = lab.key();
    parts.key.open = false;
    if (lab.form() === kForm.pair)
        setViewerState(lab, context.viewer);
    return answer;
}

// A picture drawer for the canvas, made at its first picture: the module shows the task's lines
// on the canvas's device pixels.
function pictureDrawer(canvas, lab) {
    let draw = null;
    return (segments) => {
        draw = draw || makeSharpPicture(canvas, lab.scaledPicture);
        draw(segments);
    };
}

// The variant a box starts from when the student asks for a new task before any: its number
// from the clock (below the lab's limit), so that neighbours in a class get different tasks; the
// task itself is the core's for that code.
const firstCode = (number) => `${number}-${Date.now() % contract.lab.variantLimit}`;

// The box of exercise `number`; returns open(code), which opens a variant in it and docks it.
function taskBox(box, number, lab, viewer, dock) {
    const parts = boxParts(box);
    const buttons = boxButtons(parts);
    const context = {number, viewer, draw: pictureDrawer(parts.canvas, lab)};
    let code = '';
    let answer = null;
    const reopen = () => lab.open(code) === number;
    function open(wanted) {
        if (lab.open(wanted) !== number) {
            say(parts.verdict, kOutcome.wrong, pageText('page.lab.bad_code'));
            return false;
        }
        code = lab.code();
        box.dataset.code = code;
        // The open task stays in the page's address, for a reload and for the link to the view.
        viewer.addressFields(`task=${code}`);
        answer = showTask(parts, buttons, lab, context);
        if (dock)
            dock.open(box, answer.first || buttons.check);
        return true;
    }
    parts.form.addEventListener('submit', (event) => {
        event.preventDefault();
        if (answer && reopen())
            showCheck(parts, buttons, lab.check(answer.answers()), lab.form());
    });
    buttons.solve.addEventListener('click', () => {
        if (answer && reopen())
            showNextStep(parts, buttons, lab.solution());
    });
    buttons.next.addEventListener('click', () => open(code ? lab.after(code) : firstCode(number)));
    parts.open.addEventListener('click', () => open(parts.code.value.trim()));
    parts.code.addEventListener('keydown', (event) => {
        if (event.key === 'Enter')
            open(parts.code.value.trim());
    });
    buttons.hint.hidden = true;
    return open;
}

// The task that the page's address names («#task=2-4817»), if any.
function addressedCode() {
    const part = location.hash.slice(1).split('&').find((p) => p.startsWith('task='));
    return part ? decodeURIComponent(part.slice('task='.length)) : null;
}

// Fills the page's task boxes (data-exercise="K"); `viewer` is the live viewer, in which
// exercise 1 is answered. Returns what the tests read: open(code) of each exercise.
export function startExercises(lab, viewer) {
    const dock = makeTaskDock(document.getElementById('live'), () => viewer.addressFields(''));
    const opens = {};
    for (const box of document.querySelectorAll('[data-exercise]')) {
        const number = Number(box.dataset.exercise);
        opens[number] = taskBox(box, number, lab, viewer, dock);
    }
    const addressed = addressedCode();
    const exercise = addressed ? Number(addressed.split('-')[0]) : 0;
    if (opens[exercise])
        opens[exercise](addressed);
    return Object.freeze({
        open: (code) => opens[Number(code.split('-')[0])](code),
        // The segments of a task's picture, as the core draws it.
        picture: (code) => (lab.open(code) ? Array.from(lab.picture().segments) : []),
    });
}

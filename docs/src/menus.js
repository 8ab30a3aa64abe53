// The menu bar from menu 102's rows: depth 0 in the bar, deeper rows in the submenu of the entry
// before them (id 0). It behaves as a desktop's menu bar does:
// - a mouse opens a submenu on hover; a submenu stays a moment while the pointer heads for it
//   across the entries between, and a sibling's opens only once the pointer rests on it;
// - a finger opens and closes a menu title or a submenu entry by a tap; a tap outside an open
//   menu closes it and does nothing else;
// - the keyboard follows the menu bar pattern of the WAI-ARIA practices: one tab stop, the arrows,
//   Home and End, Enter and Space; Escape closes and gives the focus back (giveBack()); Tab
//   leaving the bar closes it.
// Every submenu closes after a choice; greyed items stay focusable (aria-disabled, as the pattern
// has them) and take no click.
import {element} from './dom.js';
import {bindMenuKeys} from './menukeys.js';

// How long a submenu waits before it closes behind the pointer or opens under it while a
// sibling is open, ms.
const kHeadingDelayMs = 300;

function menuButton(text) {
    const button = element('button', '', text);
    button.type = 'button';
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    return button;
}

// The open entries and their timers: open(li) closes every other entry but li's own ancestors.
function makeMenuState(bar) {
    const timers = new Map();
    const cancel = (li) => {
        clearTimeout(timers.get(li));
        timers.delete(li);
    };
    const openEntries = () => [...bar.querySelectorAll('li.open')];
    const setOpen = (li, open) => {
        li.classList.toggle('open', open);
        li.querySelector(':scope > button').setAttribute('aria-expanded', String(open));
    };
    const state = {
        isOpen: (li) => li.classList.contains('open'),
        anyOpen: () => openEntries().length > 0,
        open(li) {
            cancel(li);
            openEntries().filter((other) => !other.contains(li)).forEach((o) => setOpen(o, false));
            setOpen(li, true);
        },
        close(li) {
            cancel(li);
            [li, ...li.querySelectorAll('li.open')].forEach((o) => setOpen(o, false));
        },
        closeAll: () => openEntries().forEach((li) => state.close(li)),
        later(li, work) {
            cancel(li);
            timers.set(li, setTimeout(() => {
                timers.delete(li);
                work();
            }, kHeadingDelayMs));
        },
        cancel,
    };
    return state;
}

// A mouse's hover, with the heading delay; fingers and pens open by tap alone.
function bindHover(li, state) {
    li.addEventListener('pointerenter', (event) => {
        if (event.pointerType !== 'mouse')
            return;
        const parent = li.parentElement;
        const siblingOpen = [...parent.children].some((o) => o !== li && state.isOpen(o));
        if (siblingOpen && !parent.classList.contains('live-menubar'))
            state.later(li, () => state.open(li));
        else if (!state.isOpen(li))
            state.open(li);
        else
            state.cancel(li);
    });
    li.addEventListener('pointerleave', (event) => {
        if (event.pointerType !== 'mouse')
            return;
        if (state.isOpen(li))
            state.later(li, () => state.close(li));
        else
            state.cancel(li);
    });
}

// Makes the entry `li` open its new submenu, which it returns.
function addSubmenu(li, button, state, lastPointer) {
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    const submenu = element('ul', 'live-submenu');
    submenu.setAttribute('role', 'menu');
    submenu.setAttribute('aria-label', button.textContent);
    li.appendChild(submenu);
    li.classList.add('has-submenu');
    bindHover(li, state);
    // A tap opens and closes; a mouse's click opens what its hover may already have opened.
    button.addEventListener('click', () => {
        if (lastPointer() !== 'mouse' && state.isOpen(li))
            state.close(li);
        else
            state.open(li);
    });
    return submenu;
}

// A press outside the open menus closes them, and the press does nothing else: its mouse-down
// and click never reach what lies under it (the picture would start the scenario).
function bindOutsidePress(bar, state) {
    let swallow = false;
    document.addEventListener('pointerdown', (event) => {
        swallow = state.anyOpen() && !bar.contains(event.target);
        if (swallow)
            state.closeAll();
    }, true);
    for (const type of ['mousedown', 'mouseup', 'click']) {
        document.addEventListener(type, (event) => {
            if (!swallow)
                return;
            event.stopPropagation();
            event.preventDefault();
            if (type === 'click')
                swallow = false;
        }, true);
    }
}

// Each menu bar's fill(): its submenus' entries are made when first needed (see buildMenu).
const kFills = new WeakMap();

// Returns follow(on): the on/off items (the scenario's) say whether they are on.
export function followToggles(bar) {
    return (on) => {
        kFills.get(bar)?.();
        for (const item of bar.querySelectorAll('[role=menuitemcheckbox]'))
            item.setAttribute('aria-checked', String(on));
    };
}

// One row's entry, in its list (lists[row.depth]); an entry with a submenu (id 0) makes the list
// of the rows below it, lists[row.depth + 1].
function addEntry(row, lists, state, run, lastPointer) {
    const li = element('li', row.depth === 0 ? 'live-top' : 'live-item');
    const button = menuButton(row.text);
    li.setAttribute('role', 'none');
    li.appendChild(button);
    lists[row.depth].appendChild(li);
    if (row.id === 0) {
        lists[row.depth + 1] = addSubmenu(li, button, state, lastPointer);
        return;
    }
    button.dataset.command = String(row.id);
    if (row.greyed)
        button.setAttribute('aria-disabled', 'true');
    if (row.toggles) {
        button.setAttribute('role', 'menuitemcheckbox');
        button.setAttribute('aria-checked', 'false');
    }
    button.addEventListener('click', () => {
        if (row.greyed)
            return;
        state.closeAll();
        run(row.id);
    });
}

// rows: {depth, text, id, greyed, toggles}; run(id) carries out a chosen command; giveBack() returns the
// focus to the picture. The bar's own entries are made at once; the entries of its submenus,
// which no first frame shows, once a pointer or the focus comes to the bar, or at fill(), which
// this returns (the viewer calls it once the main thread is idle).
export function buildMenu(bar, rows, run, giveBack) {
    const state = makeMenuState(bar);
    let pointerType = 'mouse';
    bar.addEventListener('pointerdown', (event) => {
        pointerType = event.pointerType;
    }, true);
    bindOutsidePress(bar, state);
    const lastPointer = () => pointerType;
    // The rows under each entry of the bar, with the lists they go in (lists[depth]).
    const submenus = [];
    const lists = [bar];
    for (const row of rows) {
        if (row.depth > 0) {
            submenus.at(-1).rows.push(row);
            continue;
        }
        addEntry(row, lists, state, run, lastPointer);
        submenus.push({lists: lists.slice(0, 2), rows: []});
    }
    let filled = false;
    const fill = () => {
        if (filled)
            return;
        filled = true;
        for (const submenu of submenus)
            submenu.rows.forEach((row) => addEntry(row, submenu.lists, state, run, lastPointer));
    };
    kFills.set(bar, fill);
    for (const type of ['pointerover', 'pointerdown', 'focusin', 'click', 'keydown'])
        bar.addEventListener(type, fill, {capture: true, once: true});
    bar.querySelector(':scope > li > button').tabIndex = 0;
    bindMenuKeys(bar, state, giveBack);
    return fill;
}

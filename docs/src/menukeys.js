// The menu bar's keyboard, as the WAI-ARIA practices' menu bar pattern has it: the bar is one tab
// stop; Left and Right go along the bar (in a submenu too, to the next menu), Up and Down along a
// menu, Home and End to its ends; Enter, Space and Down open a menu, Right a submenu, Left closes
// it; Escape closes everything and gives the focus back; Tab leaving the bar closes it; a letter
// goes to the next item of the menu whose text begins with it. Greyed items are reached too, and
// announced as unavailable (aria-disabled).

// The items of one list.
const reachable = (list) => [...list.children].map((li) => li.querySelector(':scope > button'))
    .filter(Boolean);
const entryOf = (button) => button.parentElement;
const submenuOf = (button) => entryOf(button).querySelector(':scope > ul');
const listOf = (button) => entryOf(button).parentElement;

// The item `step` places from `button` in its list, wrapping; 'first' and 'last' for the ends.
function along(button, step) {
    const items = reachable(listOf(button));
    if (step === 'first')
        return items[0];
    if (step === 'last')
        return items[items.length - 1];
    const at = items.indexOf(button);
    return items[(at + step + items.length) % items.length];
}

function makeMover(bar, state) {
    const focus = (button) => {
        for (const top of reachable(bar))
            top.tabIndex = top === button ? 0 : -1;
        if (listOf(button) !== bar)
            [...bar.querySelectorAll(':scope > li > button')].forEach((top) => {
                top.tabIndex = entryOf(top).contains(button) ? 0 : -1;
            });
        button.focus();
    };
    // Opens the submenu of `button` and focuses its first (or last) item.
    const openInto = (button, end = 'first') => {
        state.open(entryOf(button));
        const items = reachable(submenuOf(button));
        if (items.length)
            focus(end === 'first' ? items[0] : items[items.length - 1]);
    };
    // The top entry of the bar that holds `button`.
    const topOf = (button) =>
        reachable(bar).find((top) => entryOf(top).contains(button));
    // Along the bar from the menu that holds `button`, opening the next one if this one was open.
    const acrossBar = (button, step) => {
        const top = topOf(button);
        const wasOpen = state.anyOpen();
        state.closeAll();
        const next = along(top, step);
        if (wasOpen && submenuOf(next))
            openInto(next);
        else
            focus(next);
    };
    return {focus, openInto, acrossBar, topOf};
}

function onBar(button, key, move) {
    const hasMenu = Boolean(submenuOf(button));
    const keys = {
        ArrowRight: () => move.acrossBar(button, 1),
        ArrowLeft: () => move.acrossBar(button, -1),
        Home: () => move.focus(along(button, 'first')),
        End: () => move.focus(along(button, 'last')),
        ArrowDown: () => hasMenu && move.openInto(button),
        ArrowUp: () => hasMenu && move.openInto(button, 'last'),
        Enter: () => (hasMenu ? move.openInto(button) : button.click()),
        ' ': () => (hasMenu ? move.openInto(button) : button.click()),
    };
    return keys[key];
}

function inMenu(button, key, move, state) {
    const hasMenu = Boolean(submenuOf(button));
    const parentEntry = entryOf(button).parentElement.parentElement;
    const nested = parentEntry.parentElement.getAttribute('role') === 'menu';
    const back = () => {
        state.close(parentEntry);
        move.focus(parentEntry.querySelector(':scope > button'));
    };
    const keys = {
        ArrowDown: () => move.focus(along(button, 1)),
        ArrowUp: () => move.focus(along(button, -1)),
        Home: () => move.focus(along(button, 'first')),
        End: () => move.focus(along(button, 'last')),
        ArrowRight: () => (hasMenu ? move.openInto(button) : move.acrossBar(button, 1)),
        ArrowLeft: () => (nested ? back() : move.acrossBar(button, -1)),
        Enter: () => (hasMenu ? move.openInto(button) : button.click()),
        ' ': () => (hasMenu ? move.openInto(button) : button.click()),
    };
    return keys[key];
}

// Type-ahead: the item after `button` in its list, wrapping, whose text begins with the letter
// `key`; none for a key that is not one printable character.
function typeAhead(button, key, move) {
    if ([...key].length !== 1 || key.trim() === '')
        return null;
    const letter = key.toLocaleLowerCase();
    const items = reachable(listOf(button));
    const at = items.indexOf(button);
    const next = [...items.slice(at + 1), ...items.slice(0, at + 1)].find(
        (item) => item.textContent.trim().toLocaleLowerCase().startsWith(letter));
    return next ? () => move.focus(next) : null;
}

export function bindMenuKeys(bar, state, giveBack) {
    const move = makeMover(bar, state);
    bar.addEventListener('keydown', (event) => {
        const button = event.target.closest('button');
        if (!button || event.ctrlKey || event.altKey || event.metaKey)
            return;
        if (event.key === 'Escape') {
            state.closeAll();
            move.focus(move.topOf(button));
            giveBack();
            event.preventDefault();
            return;
        }
        const work = (listOf(button) === bar ? onBar(button, event.key, move) :
                                               inMenu(button, event.key, move, state)) ||
            typeAhead(button, event.key, move);
        if (work) {
            work();
            event.preventDefault();
        }
    });
    // Tab, or a click elsewhere, takes the focus out of the bar: every menu closes.
    bar.addEventListener('focusout', (event) => {
        if (!bar.contains(event.relatedTarget))
            state.closeAll();
    });
}

// The menu bar from menu 102's rows: depth 0 in the bar, deeper rows in the submenu of the entry
// before them (id 0). A submenu opens on hover or click and every one closes after a choice;
// greyed items take no click.
import {element} from './dom.js';

function menuButton(text) {
    const button = element('button', '', text);
    button.type = 'button';
    button.setAttribute('role', 'menuitem');
    return button;
}

// Makes the entry `li` open its new submenu, which it returns.
function addSubmenu(li, button, entries) {
    button.setAttribute('aria-haspopup', 'true');
    const submenu = element('ul', 'live-submenu');
    submenu.setAttribute('role', 'menu');
    li.appendChild(submenu);
    li.classList.add('has-submenu');
    entries.push(li);
    li.addEventListener('mouseenter', () => li.classList.add('open'));
    li.addEventListener('mouseleave', () => li.classList.remove('open'));
    // A click opens (a touch screen has no hover); a press outside the bar closes.
    button.addEventListener('click', () => {
        entries.filter((other) => !other.contains(li))
            .forEach((other) => other.classList.remove('open'));
        li.classList.add('open');
    });
    return submenu;
}

// rows: {depth, text, id, greyed}; run(id) carries out a chosen command.
export function buildMenu(bar, rows, run) {
    const lists = [bar];
    const entries = [];
    const closeAll = () => entries.forEach((li) => li.classList.remove('open'));
    document.addEventListener('mousedown', (event) => {
        if (!bar.contains(event.target))
            closeAll();
    });
    for (const row of rows) {
        const li = element('li', row.depth === 0 ? 'live-top' : 'live-item');
        const button = menuButton(row.text);
        li.setAttribute('role', 'none');
        li.appendChild(button);
        lists[row.depth].appendChild(li);
        if (row.id === 0) {
            lists[row.depth + 1] = addSubmenu(li, button, entries);
            continue;
        }
        button.dataset.command = String(row.id);
        button.disabled = row.greyed;
        button.addEventListener('click', () => {
            closeAll();
            run(row.id);
        });
    }
}

// The page viewer's own texts, by their id in the programs' catalogue (po/ru.po, the ids that
// begin with "page."), as the contract carries them. A module asks for one with pageText('page.…');
// an id the catalogue lacks is a fault of the build, not a text to show.
import contract from './contract.js';

export function pageText(id) {
    const found = contract.texts[id];
    if (found === undefined)
        throw new Error(`the catalogue has no text ${id}`);
    return found;
}

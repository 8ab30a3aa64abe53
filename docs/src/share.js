// Keep and share: the picture saved as PNG (the module's own pixels, as on the canvas at 800 x 600
// and in quadrel-render's PNG) and SVG (the same segments, as quadrel-render writes them); the view
// kept in the page's address, with the link to it and quadrel-render's command line for it.
import contract from './contract.js';
import {element} from './dom.js';
import {whenPaused} from './strip.js';
import {pageText} from './texts.js';

const {picture: kPicture, address: kAddress} = contract;

// The segments as quadrel-render's SVG has them: integer ends through pixel centres.
function svgText(segments) {
    const {width, height} = kPicture;
    const lines = [];
    for (let s = 0; s < segments.length; s += 4) {
        const [x1, y1, x2, y2] = segments.subarray(s, s + 4);
        lines.push(`<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}"/>\n`);
    }
    return '<?xml version="1.0" encoding="UTF-8"?>\n' +
        `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
        `viewBox="0 0 ${width} ${height}">\n<rect width="${width}" height="${height}" fill="${kPicture.svgPaper}"/>\n` +
        `<g stroke="${kPicture.svgInk}" stroke-width="1" shape-rendering="crispEdges" transform="translate(0.5 0.5)">\n` +
        `${lines.join('')}</g>\n</svg>\n`;
}

// The picture's pixels as a PNG blob, through a canvas of the picture's own size.
function pngBlob(pixels) {
    const canvas = document.createElement('canvas');
    canvas.width = kPicture.width;
    canvas.height = kPicture.height;
    canvas.getContext('2d').putImageData(new ImageData(pixels, kPicture.width, kPicture.height), 0, 0);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

// quadrel-*.png / .svg, named by the moment of saving.
function fileStem() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `quadrel-${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
        `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`;
}

function downloadLink(className, text) {
    const link = element('a', className, text);
    link.hidden = true;
    return link;
}

// The save control: a press makes both files of the picture shown and offers them.
function saveControl(picture) {
    const box = element('span', 'live-save');
    const button = element('button', 'live-save-button', pageText('page.share.save'));
    button.type = 'button';
    button.setAttribute('aria-expanded', 'false');
    const png = downloadLink('live-save-png', pageText('page.share.png'));
    const svg = downloadLink('live-save-svg', pageText('page.share.svg'));
    box.append(button, png, svg);
    const urls = [];
    button.addEventListener('click', async () => {
        const shown = picture();
        if (!shown)
            return;  // no picture of the module's yet
        const {pixels, segments} = shown;
        const stem = fileStem();
        urls.splice(0).forEach((url) => URL.revokeObjectURL(url));
        const files = [[png, await pngBlob(pixels), 'png'],
                       [svg, new Blob([svgText(segments)], {type: 'image/svg+xml'}), 'svg']];
        for (const [link, blob, ending] of files) {
            link.href = URL.createObjectURL(blob);
            urls.push(link.href);
            link.download = `${stem}.${ending}`;
            link.hidden = false;
        }
        button.setAttribute('aria-expanded', 'true');
        png.focus();
    });
    return box;
}

// Whether the address's part after # can be a link into the page's text (the id of an element, as
// the contents' links give), and whether it is one.
const kPlaceName = /^[A-Za-z][\w-]*$/;
function namesPlaceInText(text) {
    return kPlaceName.test(text) && document.getElementById(text) !== null;
}

// What the address note says for each fault of the address the page was opened with.
const kFaultNotes = {
    [kAddress.faults.tooLong]: 'page.address.too_long',
    [kAddress.faults.malformed]: 'page.address.malformed',
    [kAddress.faults.ownFiles]: 'page.address.own_files',
};

// The view of the address's text opened; the fault's note, or '' for none.
function openedNote(q, text) {
    let fault = kAddress.faults.empty;
    if (namesPlaceInText(text))
        fault = kAddress.faults.empty;
    else if (text.length > kAddress.mostLength)
        fault = kAddress.faults.tooLong;
    else if (/[^!-~]|%/.test(text))
        fault = kAddress.faults.malformed;
    else if (text)
        fault = q.openView(text);
    return kFaultNotes[fault] ? pageText(kFaultNotes[fault]) : '';
}

// Opens the view of the page's address (before its first picture): the address is outside input,
// checked here for its bound and its characters before the module reads it strictly; tell(note)
// gets the fault's note, or '' for none. A name that may be a place in the text, which is no view
// (a view's fields have "="), is told once the page has been read, when its elements are there.
export function openAddress(q, tell) {
    const text = location.hash.replace(/^#/, '');
    if (kPlaceName.test(text) && document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', () => tell(openedNote(q, text)), {once: true});
    else
        tell(openedNote(q, text));
}

// The view's address kept in the page's own: writeAddress() writes it (history.replaceState,
// which costs the main thread more than a key's whole step, so not at every picture) and gives
// its text; it is also written at once when the page is left or hidden, so that a reload or a
// link taken from the address bar keeps the view; address() gives the whole address, written
// first. An address changed by hand opens its view, as a link does; a link into the text only
// scrolls. A view address of null (the stand-in before the module is ready) leaves the page's
// address as it was opened.
function addressWriter(q) {
    let written = null;
    const writeAddress = () => {
        const text = q.viewAddress();
        if (text !== null && text !== written) {
            written = text;
            const address = text ? `#${text}` : '';
            history.replaceState(history.state, '', `${location.pathname}${location.search}${address}`);
        }
        return text;
    };
    window.addEventListener('pagehide', writeAddress);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden')
            writeAddress();
    });
    window.addEventListener('hashchange', () => {
        const text = location.hash.replace(/^#/, '');
        if (namesPlaceInText(text))
            written = null;  // a link into the text: the view goes back into the address later
        else if (text !== written)
            location.reload();
    });
    const address = () => {
        writeAddress();
        return location.href;
    };
    return {writeAddress, address};
}

// quadrel-render's command line of its arguments, each quoted for a shell where it needs it.
function commandLine(args) {
    if (!args.length)
        return pageText('page.share.no_command');
    const quoted = args.map((a) => (/^[\w./*=-]+$/.test(a) ? a : `'${a}'`));
    return ['quadrel-render', ...quoted, '-o', 'quadrel.png'].join(' ');
}

// The share box (box) under the chooser; follow() after each picture keeps the address, the link and
// the command line up to date; tellOpening(note) says what the page makes of the address it was
// opened with. picture(): {pixels, segments} of the picture shown.
export function buildShare(box, q, picture) {
    const link = element('a', 'live-link', pageText('page.share.link'));
    const command = element('code', 'live-command');
    const note = element('span', 'live-address-note');
    note.setAttribute('role', 'status');
    const bound = element('p', 'live-share-bound', pageText('page.share.bound'));
    box.append(saveControl(picture), link, element('span', '', pageText('page.share.command')),
               command, note, bound);
    let kept = true;
    const {writeAddress, address} = addressWriter(q);
    // The address, the link, the command line and the note follow the view once the keys pause,
    // so that no key changes an element or the address while the keys go on; tellNow() at once.
    const tellNow = () => {
        const text = writeAddress();
        link.href = location.href;
        command.textContent = commandLine(q.viewCommand());
        if (text === null)
            return;  // the stand-in's: no view of the module's yet
        if (!text && kept)
            note.textContent = pageText('page.address.not_kept');
        else if (text && !kept)
            note.textContent = '';
        kept = Boolean(text);
    };
    const tell = whenPaused(tellNow);
    // After each picture.
    const follow = () => tell();
    const tellOpening = (text) => {
        if (note.textContent !== text)
            note.textContent = text;
    };
    return {follow, address, tellNow, tellOpening};
}

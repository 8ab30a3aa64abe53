// What the browser tests share: their arguments, and a headless Chromium with a fresh profile.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kChromium = '/usr/bin/chromium';

// The command line's --name value pairs as {name: value}.
function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2)
        options[argv[i].replace(/^--/, '')] = argv[i + 1];
    return options;
}

// Debian's Chromium, headless, with a profile of its own made in `work`: {browser, profile}.
async function launchBrowser(work) {
    const profile = fs.mkdtempSync(path.join(work, 'profile-'));
    const args = [
        '--headless', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        // A key that scrolls the page scrolls it at once, before its check.
        '--disable-smooth-scrolling', `--user-data-dir=${profile}`
    ];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch(
        {executablePath: kChromium, ignoreDefaultArgs: true, args: [...args, 'about:blank'], pipe: true});
    return {browser, profile};
}

module.exports = {kChromium, parseArguments, launchBrowser};

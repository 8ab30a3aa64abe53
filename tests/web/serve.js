// A static server of one folder on 127.0.0.1 at a free port, as a host serves the page: text
// compressed when the browser asks for it, nothing outside the folder.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.png': 'image/png',
    '.gif': 'image/gif',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};

// Options: `at`, the address of the folder ('/' unless told, else '/name/'); `extra`, answers for
// other addresses of the same origin as {address: text}, looked up on every request (a test may
// change them), before the folder's files.
function serve(folder, {at = '/', extra = {}} = {}) {
    const server = http.createServer((request, response) => {
        const address = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (Object.hasOwn(extra, address)) {
            const type = kTypes[path.extname(address)] || 'application/json';
            response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-store'});
            response.end(extra[address]);
            return;
        }
        const name = address.startsWith(at) ? `/${address.slice(at.length)}` : null;
        const file = name && path.join(folder, path.normalize(name === '/' ? '/index.html' : name));
        if (!file || !file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const type = kTypes[path.extname(file)] || 'application/octet-stream';
        const compress = /^text|javascript|svg|json/.test(type) &&
            /\bgzip\b/.test(request.headers['accept-encoding'] || '');
        response.writeHead(200, {'Content-Type': type, ...(compress ? {'Content-Encoding': 'gzip'} : {})});
        const body = fs.createReadStream(file);
        (compress ? body.pipe(zlib.createGzip()) : body).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = {serve};

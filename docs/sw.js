// The page's service worker, registered only when the page is served over http(s), its scope the
// page's folder. It keeps to the page's own files, the build's list (offline-files.js): after one
// visit of the folder's address or of index.html, both open and work with the network off.
// Online, a request for one of them goes to the network first and its answer replaces the kept
// copy, so a new page is never hidden; every other request (another application under the same
// folder, a file the build did not list) is left to the browser, neither answered nor kept.
// Each file is kept once, under its address without a query, in a cache named for the build's
// version; the caches of older versions go when this one takes over.
'use strict';
/* global quadrelOfflineFiles, quadrelOfflineVersion */
importScripts('offline-files.js');

// The caches' names: this version's, and every name of the page's caches, older ones included
// (the first had no version).
const kCacheFamily = 'quadrel-page';
const kCache = `${kCacheFamily}-${quadrelOfflineVersion}`;
const kScope = new URL(self.registration.scope);
// The address each kept file is kept under; the folder's own address is its index.html.
const kKept = new Set(quadrelOfflineFiles.map((file) => new URL(file, kScope).href));
const kIndex = new URL('index.html', kScope).href;

// The key a request is kept under, or null for a request that is not the page's.
function keptKey(request) {
    if (request.method !== 'GET')
        return null;
    const url = new URL(request.url);
    url.search = '';
    url.hash = '';
    if (url.href === kScope.href)
        return kIndex;
    return kKept.has(url.href) ? url.href : null;
}

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
                        .then((cache) => cache.addAll([...kKept]))
                        .then(() => self.skipWaiting()));
});

async function pruneOlderVersions() {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(kCacheFamily) && name !== kCache)
                          .map((name) => caches.delete(name)));
}

self.addEventListener('activate', (event) => {
    event.waitUntil(pruneOlderVersions().then(() => self.clients.claim()));
});

// The network's answer, kept under `key`; without the network, the kept copy.
async function networkFirst(request, key) {
    const cache = await caches.open(kCache);
    try {
        const response = await fetch(request);
        if (response.ok && !response.redirected)
            await cache.put(key, response.clone());
        return response;
    } catch (error) {
        const kept = await cache.match(key);
        if (kept)
            return kept;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const key = keptKey(event.request);
    if (key)
        event.respondWith(networkFirst(event.request, key));
});

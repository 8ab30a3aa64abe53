// The page's service worker, registered only when the page is served over http(s): it keeps the
// page, its script, style, module, pictures and icons (offline-files.js, written by the build), so
// that after one visit the page opens and works with the network off. Online, every request goes
// to the network first and its answer replaces the kept copy, so a new page is never hidden.
'use strict';
/* global quadrelOfflineFiles */
importScripts('offline-files.js');

const kCache = 'quadrel-page';

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
                        .then((cache) => cache.addAll(quadrelOfflineFiles))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

// The network's answer, kept; without the network, the kept copy.
async function networkFirst(request) {
    const cache = await caches.open(kCache);
    try {
        const response = await fetch(request);
        if (response.ok)
            await cache.put(request, response.clone());
        return response;
    } catch (error) {
        const kept = await cache.match(request, {ignoreSearch: true});
        if (kept)
            return kept;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method === 'GET' && url.origin === self.location.origin)
        event.respondWith(networkFirst(event.request));
});

// Served over http(s), the page links its web app manifest (installable) and registers its
// service worker (sw.js) for the page's folder, which keeps the page for a visit without the
// network. Opened from a file it does neither (a browser refuses a manifest from file://) and
// works as it always has.
export function keepForOffline() {
    if (!/^https?:$/.test(location.protocol))
        return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js', {scope: './', updateViaCache: 'none'});
}

// Keeps the whole site, one build at a time, so that a phone that opened the game once starts it with no network,
// and never runs the page of one build with the code or the assets of another.
'use strict';

/** Each file of the site, relative to this worker, with the SHA-256 of its contents. The build writes them. */
const FILES = {
@FILES@
};
/** Changes whenever any file does, so the browser installs this worker anew and the cache is made anew. */
const VERSION = '@VERSION@';
const SCOPE = self.registration.scope;
// A copy of the site in another folder of the same origin keeps its own caches.
const CACHE_PREFIX = `lanternfall ${SCOPE} `;
const CACHE = CACHE_PREFIX + VERSION;
const located = (file) => new URL(file, SCOPE).href;

const hex = (buffer) => [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

/** The file as this build has it. A host halfway through an upload, or a stale copy kept on the way, would not be. */
async function fetchOfThisBuild(file) {
    const response = await fetch(located(file), {cache: 'no-cache'});
    if (!response.ok) throw new Error(`${file}: status ${response.status}`);
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) !== FILES[file]) throw new Error(`${file} is of another build`);
    // The length is of the body as kept, which the page's progress bar counts, rather than as it was sent.
    const headers = {'Content-Type': response.headers.get('Content-Type') ?? '', 'Content-Length': String(body.byteLength)};
    return new Response(body, {headers});
}

// A file that fails leaves the worker uninstalled, and the build before it goes on serving.
async function install() {
    const files = Object.keys(FILES);
    const responses = await Promise.all(files.map(fetchOfThisBuild));
    const cache = await caches.open(CACHE);
    await Promise.all(files.map((file, i) => cache.put(located(file), responses[i])));
}

async function dropOtherBuilds() {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE).map((name) => caches.delete(name)));
}

/** The address under which a request's file is kept, or null for what is not of the site. */
function keyOf(request) {
    if (request.method !== 'GET') return null;
    const url = new URL(request.url);
    url.search = url.hash = '';
    if (url.href === SCOPE) return located('index.html');
    return url.href.startsWith(SCOPE) && Object.hasOwn(FILES, url.href.slice(SCOPE.length)) ? url.href : null;
}

// Without skipping the wait, a new build takes over only once no page of the old one is open, so that no page
// fetches half of its files from one build and half from the other.
self.addEventListener('install', (event) => event.waitUntil(install()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('fetch', (event) => {
    const key = keyOf(event.request);
    if (!key) return;
    // The network serves only if the browser has thrown the cache away under it.
    event.respondWith(caches.match(key, {cacheName: CACHE}).then((kept) => kept ?? fetch(event.request)));
});

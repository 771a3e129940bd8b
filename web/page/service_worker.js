// Keeps the site's own files, so that after one visit the game starts and
// plays with no network. Nothing else is kept: the game itself stores
// nothing. The build fills in the files, each with its digest, and a
// version drawn from their contents, so a new build makes a new worker
// with a copy of its own.
const files = __FILES__;
const copy = 'irotsumi-__VERSION__';

// The new copy is filled whole before it serves: every file fetched past
// the browser's HTTP cache (a server that sends no Cache-Control lets the
// browser hand back the old files for days) and checked against the
// build's digest, so that a site being copied over the old one is not kept
// half old, half new. If any file fails, the new copy is dropped, the old
// one serves on, and the next visit tries again.
async function fillCopy() {
  const cache = await caches.open(copy);
  try {
    await Promise.all(files.map(async ({url, integrity}) => {
      const response = await fetch(new Request(url, {cache: 'reload', integrity}));
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      await cache.put(url, response);
    }));
  } catch (error) {
    await caches.delete(copy);
    throw error;
  }
}

// Once whole, the new copy serves the next load at once. A page already
// open goes on with the files it has: nothing reloads a game under the
// player.
self.addEventListener('install', (event) => {
  event.waitUntil(fillCopy().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== copy)
          .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The page reads nothing from its address, so a query names the same file.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin)
    return;
  event.respondWith(caches.open(copy)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((kept) => kept || fetch(event.request)));
});

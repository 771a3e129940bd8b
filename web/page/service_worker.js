// Keeps the site's own files, so that after one visit the game starts and
// plays with no network. Nothing else is kept: the game itself stores
// nothing. The build fills in the files and a version drawn from their
// contents, so a new build replaces the old copy.
const files = __FILES__;
const copy = 'irotsumi-__VERSION__';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(copy).then((cache) => cache.addAll(files)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
      Promise.all(names.filter((name) => name !== copy).map((name) => caches.delete(name)))));
  self.clients.claim();
});

// The page reads nothing from its address, so a query names the same file.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin)
    return;
  event.respondWith(caches.open(copy)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((kept) => kept || fetch(event.request)));
});

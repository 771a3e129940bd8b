#!/usr/bin/python3
"""A new site copied over an old one reaches a returning player: on a
server that sends Last-Modified and no Cache-Control (Python's
http.server, as most static hosts), over files with old dates, which a
browser may reuse from its HTTP cache for weeks. The new page shows on
the first or second load; a game in progress goes on undisturbed; the
offline copy is always one whole site, old or new."""
import hashlib
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from browser import (SITE, Site, backgrounds, by_id, chromium, click, click_cell, facts,
                     open_page, value, wait_until)

WRITE_SERVICE_WORKER = os.environ['IROTSUMI_WRITE_SERVICE_WORKER']
SERVICE_WORKER_TEMPLATE = os.environ['IROTSUMI_SERVICE_WORKER_TEMPLATE']
TWO_YEARS = 2 * 365 * 24 * 3600


def build_of(site, name):
    """The site's copy with its build's name in its page, its style and its
    script, and its service worker written anew over them."""
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as page:
        html = page.read()
    with open(os.path.join(site, 'index.html'), 'w', encoding='utf-8') as page:
        page.write(html.replace('<html lang="ja">', f'<html lang="ja" data-build="{name}">', 1))
    with open(os.path.join(site, 'irotsumi.css'), 'a', encoding='utf-8') as style:
        style.write(f':root{{--build:"{name}";}}\n')
    with open(os.path.join(site, 'irotsumi.js'), 'a', encoding='utf-8') as script:
        script.write(f'\nwindow.irotsumiBuild = "{name}";\n')
    subprocess.run([WRITE_SERVICE_WORKER, SERVICE_WORKER_TEMPLATE, site], check=True)


def dated(site, seconds_ago):
    when = time.time() - seconds_ago
    for name in os.listdir(site):
        os.utime(os.path.join(site, name), (when, when))


def digests(site):
    """Each file's SHA-256, by name: what the service worker should keep."""
    def digest(name):
        with open(os.path.join(site, name), 'rb') as file:
            return hashlib.sha256(file.read()).hexdigest()
    return {name: digest(name) for name in os.listdir(site) if name != 'sw.js'}


def shown_build(driver):
    """The build that the page, its style and its script came from, as one
    name, or what each says when they differ."""
    names = driver.execute_script(
        'return [document.documentElement.dataset.build,'
        '  getComputedStyle(document.documentElement).getPropertyValue("--build").trim()'
        '    .replace(/"/g, ""), window.irotsumiBuild]')
    return names[0] if len(set(names)) == 1 else tuple(names)


def kept_copies(driver):
    """Every copy the service worker keeps: each file's SHA-256, by name."""
    return driver.execute_async_script("""
        const done = arguments[0];
        const hex = (buffer) => [...new Uint8Array(buffer)]
            .map((byte) => byte.toString(16).padStart(2, '0')).join('');
        (async () => {
          const copies = {};
          for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            copies[name] = {};
            for (const request of await cache.keys()) {
              const body = await (await cache.match(request)).arrayBuffer();
              const file = new URL(request.url).pathname.slice(1) || 'index.html';
              copies[name][file] = hex(await crypto.subtle.digest('SHA-256', body));
            }
          }
          return copies;
        })().then(done, (error) => done(String(error)));""")


def settled(driver):
    """True once no new service worker is on its way in."""
    return driver.execute_async_script(
        'const done = arguments[0];'
        'navigator.serviceWorker.getRegistration().then((r) =>'
        '  done(!!r && !!r.active && !r.installing && !r.waiting))')


def load_as_a_player(driver, url):
    """Loads the page and stays on it a little, as a player does, while the
    browser looks for a new version."""
    open_page(driver, url)
    time.sleep(2)
    wait_until(driver, settled)


class NewVersion(unittest.TestCase):
    def setUp(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        self.old, self.new, self.served = (os.path.join(work, name)
                                           for name in ('old', 'new', 'served'))
        for site, name in ((self.old, 'old'), (self.new, 'new')):
            shutil.copytree(SITE, site)
            build_of(site, name)
        shutil.copytree(self.old, self.served)
        dated(self.served, TWO_YEARS)
        self.site = Site(self.served)
        self.addCleanup(self.site.stop)
        self.driver = chromium()
        self.addCleanup(self.driver.quit)
        # A returning player: the old site played and kept.
        load_as_a_player(self.driver, self.site.url)
        load_as_a_player(self.driver, self.site.url)
        self.assertEqual(shown_build(self.driver), 'old')
        self.assertEqual(list(kept_copies(self.driver).values()), [digests(self.old)])

    def deploy(self, names=None):
        """Copies the new site's files over the served ones, as cp does:
        each gets the time of the copy."""
        for name in names or os.listdir(self.new):
            shutil.copy(os.path.join(self.new, name), self.served)

    def loads_until_new(self, most=5):
        for load in range(1, most + 1):
            load_as_a_player(self.driver, self.site.url)
            shown = shown_build(self.driver)
            self.assertIn(shown, ('old', 'new'))
            if shown == 'new':
                return load
        return None

    def assert_plays_offline(self, build):
        self.site.stop()
        self.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                           upload_throughput=0)
        open_page(self.driver, self.site.url)
        self.assertEqual(shown_build(self.driver), build)
        click(self.driver, facts()['buttons']['set_up'])
        self.assertEqual(by_id(self.driver, 'status').get_property('textContent'),
                         facts()['messages']['rule'])

    def test_a_new_site_shows_by_the_second_load_and_plays_offline(self):
        self.deploy()
        self.assertLessEqual(self.loads_until_new() or 99, 2)
        self.assertEqual(list(kept_copies(self.driver).values()), [digests(self.new)])
        self.assert_plays_offline('new')

    def test_a_game_in_progress_is_not_reloaded(self):
        click(self.driver, facts()['buttons']['set_up'])
        given = next(cell for cell, colour in enumerate(
            backgrounds(self.driver, [f'cell{cell}' for cell in range(49)]))
            if colour != '#c0c0c0')
        click_cell(self.driver, given)
        self.assertEqual(value(self.driver, 'wrong-touches'), '1')
        self.driver.execute_script('window.sameDocument = true')
        self.deploy()
        # The browser's own look for a new version, while the game goes on.
        self.driver.execute_async_script(
            'const done = arguments[0];'
            'navigator.serviceWorker.addEventListener("controllerchange", () => done());'
            'navigator.serviceWorker.getRegistration().then((r) => r.update())')
        time.sleep(1)
        self.assertTrue(self.driver.execute_script('return window.sameDocument === true'))
        self.assertEqual(shown_build(self.driver), 'old')
        self.assertEqual(value(self.driver, 'wrong-touches'), '1')
        click_cell(self.driver, given)
        self.assertEqual(value(self.driver, 'wrong-touches'), '2')
        self.assertEqual(self.loads_until_new(most=1), 1)

    def test_a_site_copied_half_way_is_not_kept(self):
        # The new service worker and page are there, the old script still.
        self.deploy(['sw.js', 'index.html', 'irotsumi.css'])
        load_as_a_player(self.driver, self.site.url)
        load_as_a_player(self.driver, self.site.url)
        self.assertEqual(shown_build(self.driver), 'old')
        self.assertEqual(list(kept_copies(self.driver).values()), [digests(self.old)])
        # Once the copy is done, the next loads bring the whole new site.
        self.deploy()
        self.assertLessEqual(self.loads_until_new() or 99, 2)
        self.assertEqual(list(kept_copies(self.driver).values()), [digests(self.new)])
        self.assert_plays_offline('new')


if __name__ == '__main__':
    unittest.main(verbosity=2)

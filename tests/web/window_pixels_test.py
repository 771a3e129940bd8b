#!/usr/bin/python3
"""The page held to the window by its pixels. The window runs in an Xvfb of
the test's own with no window manager, clicked with xdotool and captured
with ImageMagick's import; the page runs in headless Chromium at the
window's size. Both set up puzzle 1 and place the same colours in the same
cells, at 1× and at 2×, and then show the same board, palette, selection
box and picture, pixel for pixel. The labels match too, but for what
neither can decide alone: each front end's standard background (the
browser's white, the desktop style's grey) and the edges of the glyphs,
which Chromium and Qt smooth and embolden each in their own way; so every
label's text must stand within a CSS pixel and a device pixel more of the
window's, in the window's colour, and everything around it must match. At 2× the page shows its picture as
drawn for 2× (and at 3× as drawn for 3×), where the window enlarges its
one picture. With WINDOW_PIXELS_SCREENSHOTS=FOLDER both screens are kept
there."""
import io
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from collections import Counter

from PIL import Image

from browser import (SITE, SiteTestCase, backgrounds, by_id, choose, chromium, click, click_cell,
                     facts, open_page, screenshot, stop_processes)

GAME = os.environ.get('IROTSUMI_GAME', '')
WAIT = 60  # seconds: a busy machine starts the sanitized game slowly
ELEMENTS = facts()['elements']
BUTTONS = facts()['buttons']
EMPTY = (192, 192, 192)
# The controls that each front end draws in its toolkit's own way; a label
# beneath one of them is compared around it.
SYSTEM_CONTROLS = ['puzzle-number', 'wrong-touches', 'time'] + list(BUTTONS.values())
LABELS = [element_id for element_id in ELEMENTS
          if element_id.startswith('Label') or element_id == 'status']


def missing_tools():
    tools = [tool for tool in ('Xvfb', 'xdotool', 'import') if shutil.which(tool) is None]
    return tools + ([] if os.access(GAME, os.X_OK) else ['the game (IROTSUMI_GAME)'])


def box(element_id, scale):
    """An element's rectangle in device pixels, as (left, top, right, bottom)."""
    left, top, width, height = ELEMENTS[element_id]['box']
    return left * scale, top * scale, (left + width) * scale, (top + height) * scale


def rgb(colour):
    return tuple(int(colour[k:k + 2], 16) for k in (1, 3, 5))


class Window:
    """The game in an Xvfb of its own, large enough for the window at 2×.
    With no window manager the window is its client area, where it places
    itself."""

    def __init__(self, scale):
        self.scale = scale
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1600x1600x24', '-nolisten',
             'tcp'], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.display = ':' + display.readline().strip()
        self.home = tempfile.TemporaryDirectory()
        runtime = os.path.join(self.home.name, 'runtime')
        os.mkdir(runtime, 0o700)
        # A desktop session with nothing in it, as the end-to-end tests give.
        self.env = {'PATH': '/usr/bin:/bin', 'DISPLAY': self.display, 'HOME': self.home.name,
                    'XDG_RUNTIME_DIR': runtime, 'LANG': 'C.UTF-8',
                    'QT_SCALE_FACTOR': str(scale)}
        for name in ('ASAN_OPTIONS', 'UBSAN_OPTIONS', 'LSAN_OPTIONS'):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.game = subprocess.Popen([GAME], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = self.run('xdotool', 'search', '--sync', '--onlyvisible', '--name',
                               'tesserin').split()[0]
        geometry = self.run('xdotool', 'getwindowgeometry', self.window)
        self.origin = tuple(int(n) for n in re.search(r'Position: (\d+),(\d+)', geometry).groups())

    def run(self, *command):
        return subprocess.run(command, env=self.env, check=True, capture_output=True, text=True,
                              timeout=WAIT).stdout

    def capture(self):
        shot = subprocess.run(['import', '-window', self.window, 'png:-'], env=self.env,
                              check=True, capture_output=True, timeout=WAIT).stdout
        return Image.open(io.BytesIO(shot)).convert('RGB')

    def click(self, x, y):
        """A click at x, y of the window's own pixels (as the page counts
        them, in CSS pixels)."""
        self.run('xdotool', 'mousemove', str(self.origin[0] + x * self.scale),
                 str(self.origin[1] + y * self.scale), 'click', '1')

    def wait_for(self, what, x, y, colour):
        """Waits until the pixel at x, y (as in `click`) shows `colour`."""
        until = time.monotonic() + WAIT
        while time.monotonic() < until:
            shot = self.capture()
            if shot.getpixel((x * self.scale, y * self.scale)) == colour:
                return shot
            time.sleep(0.1)
        raise AssertionError(f'the window never showed {what}')

    def stop(self):
        stop_processes([self.game, self.xvfb])
        self.home.cleanup()


def centre(element_id):
    left, top, width, height = ELEMENTS[element_id]['box']
    return left + width // 2, top + height // 2


def ring(cell):
    """A point on a cell's outer ring, where its own colour shows whatever
    its swatch does, and off the bars that lie over its outer pixel."""
    left, top, _, _ = ELEMENTS[f'cell{cell}']['box']
    return left + 6, top + 6


def differing(first, second):
    return sum(a != b for a, b in zip(first.getdata(), second.getdata()))


class WindowPixels(SiteTestCase):
    def page(self, scale):
        driver = chromium(*facts()['window'], scale)
        self.addCleanup(driver.quit)
        open_page(driver, self.site.url)
        return driver

    def play_on_the_page(self, scale):
        """Puzzle 1 set up on the page and, for each colour, its first empty
        cell filled; returns the page's screen and what was placed, as
        (cell, palette slot, colour)."""
        driver = self.page(scale)
        click(driver, BUTTONS['set_up'])
        board = backgrounds(driver, [f'cell{cell}' for cell in range(49)])
        click(driver, BUTTONS['show_answers'])
        answers = backgrounds(driver, [f'swatch{cell}' for cell in range(49)])
        click(driver, BUTTONS['show_answers'])
        palette = backgrounds(driver, [f'palette{slot}' for slot in range(7)])
        placed, colours = [], set()
        for cell in range(49):
            if board[cell] == '#c0c0c0' and answers[cell] not in colours:
                colours.add(answers[cell])
                placed.append((cell, palette.index(answers[cell]), answers[cell]))
        for cell, slot, _ in placed:
            choose(driver, slot)
            click_cell(driver, cell)
        self.assertEqual(backgrounds(driver, [f'cell{cell}' for cell, _, _ in placed]),
                         [colour for _, _, colour in placed])
        driver.execute_script('return document.fonts.ready')
        picture = driver.execute_script(
            'const picture = document.getElementById(arguments[0]);'
            'return [picture.currentSrc, picture.naturalWidth, picture.naturalHeight];', 'Picture4')
        return screenshot(driver), placed, picture

    def play_in_the_window(self, scale, placed):
        window = Window(scale)
        self.addCleanup(window.stop)
        window.wait_for('its first frame', *ring(0), (192, 255, 192))
        window.click(*centre(BUTTONS['set_up']))
        window.wait_for('cell 0 emptied by the set-up', *ring(0), EMPTY)
        shot = None
        for cell, slot, colour in placed:
            window.click(*centre(f'palette{slot}'))
            window.wait_for(f'{colour} in the selection box', *centre('palette9'), rgb(colour))
            window.click(*ring(cell))
            shot = window.wait_for(f'{colour} in cell {cell}', *ring(cell), rgb(colour))
        return shot

    def assert_same(self, page, window, element_id, scale):
        area = box(element_id, scale)
        self.assertEqual(differing(page.crop(area), window.crop(area)), 0, element_id)

    def assert_label_matches(self, page, window, element_id, scale):
        """The label's box alike in both, but for the standard backgrounds
        and the glyphs' edges: the same background, the text in the same
        colour, and each pixel that is more text than background in one
        within a CSS pixel and a device pixel more of such a pixel in the
        other (Chromium's and Qt's glyphs differ by that, their slanted and
        emboldened ones most); the rest is background in both. What a
        control or a later label covers is compared with that."""
        area = box(element_id, scale)
        labels = page.crop(area), window.crop(area)
        width, height = labels[0].size
        covered = set()
        above = LABELS[LABELS.index(element_id) + 1:]
        for other in SYSTEM_CONTROLS + above:
            left, top, right, bottom = box(other, scale)
            covered.update((x - area[0], y - area[1]) for x in range(left, right)
                           for y in range(top, bottom))
        shown = [(x, y) for y in range(height) for x in range(width) if (x, y) not in covered]
        standards = page.getpixel((0, 0)), window.getpixel((0, 0))

        def distance(colour, ground):
            return sum(abs(a - b) for a, b in zip(colour, ground))

        grounds, inks, texts = [], [], []
        for label in labels:
            ground = Counter(label.getpixel(p) for p in shown).most_common(1)[0][0]
            ink = max((label.getpixel(p) for p in shown), key=lambda c: distance(c, ground))
            full = distance(ink, ground)
            grounds.append(ground)
            inks.append(ink)
            texts.append({p for p in shown
                          if full and 2 * distance(label.getpixel(p), ground) >= full})
        if tuple(grounds) != standards:
            self.assertEqual(grounds[0], grounds[1], f'{element_id}: its background')
        self.assertEqual(inks[0], inks[1], f'{element_id}: the text\'s colour')
        reach = scale + 1

        def near(point, pixels):
            x, y = point
            return any((x + dx, y + dy) in pixels for dx in range(-reach, reach + 1)
                       for dy in range(-reach, reach + 1))

        for one, other, whose in ((0, 1, 'page'), (1, 0, 'window')):
            astray = sorted(p for p in texts[one] if not near(p, texts[other]))
            self.assertEqual(astray[:5], [],
                             f'{element_id}: text in the {whose} where the other has none')

    @unittest.skipIf(missing_tools(), f'not installed: {missing_tools()}; tools/test installs them')
    def test_page_and_window_alike_at_1x_and_2x(self):
        for scale in (1, 2):
            with self.subTest(scale=scale):
                page, placed, picture = self.play_on_the_page(scale)
                window = self.play_in_the_window(scale, placed)
                if 'WINDOW_PIXELS_SCREENSHOTS' in os.environ:  # to look at by eye
                    for name, shot in (('page', page), ('window', window)):
                        shot.save(os.path.join(os.environ['WINDOW_PIXELS_SCREENSHOTS'],
                                               f'{name}-{scale}x.png'))
                self.assertEqual(page.size, window.size)
                for element_id in ['Board', 'palette9'] + [f'palette{slot}' for slot in range(7)]:
                    self.assert_same(page, window, element_id, scale)
                for element_id in LABELS:
                    self.assert_label_matches(page, window, element_id, scale)
                # The picture's size as the page counts it, whichever
                # density's file the browser took.
                self.assertEqual(picture[1:], ELEMENTS['Picture4']['box'][2:])
                if scale == 1:
                    self.assertTrue(picture[0].endswith('/picture.png'), picture[0])
                    self.assert_same(page, window, 'Picture4', scale)
                else:
                    self.assert_picture_as_drawn(page, scale, picture[0])

    def assert_picture_as_drawn(self, page, scale, source):
        name = f'picture-{scale}x.png'
        self.assertTrue(source.endswith('/' + name), source)
        drawn = Image.open(os.path.join(SITE, name)).convert('RGB')
        self.assertEqual(differing(page.crop(box('Picture4', scale)), drawn), 0, name)

    def test_the_page_s_picture_at_3x(self):
        scale = 3
        driver = self.page(scale)
        source = by_id(driver, 'Picture4').get_property('currentSrc')
        self.assert_picture_as_drawn(screenshot(driver), scale, source)


if __name__ == '__main__':
    unittest.main(verbosity=2)

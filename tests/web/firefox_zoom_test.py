#!/usr/bin/python3
"""Firefox ESR's own zoom, as a player sets it: the page full screen on a
1280 x 900 screen in an Xvfb of its own under openbox (as
firefox_play_test.py runs it), zoomed in with Ctrl+plus typed by xdotool
from 100 % to 300 %, the board measured in screen pixels by its olive
frame on the screen. The board grows to at least 1.8 times its size at
200 %, never shrinks as the zoom grows, and the game's controls stay in
the screen with nothing sticking out to the side. Firefox's remote
protocol only tells when a zoom has been reached and where the controls
are. With FIREFOX_ZOOM_SCREENSHOTS=DIR each zoom's screen is kept in DIR."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import ImageChops

from browser import Site, facts
from firefox_play_test import FRAME, PROFILE_PREFERENCES, WAIT, XSession, missing_tools
from marionette import Marionette
from touch_layout_test import FIRST_SCREEN

SCREEN = (1280, 900)
# Firefox's zoom steps are set here, so that each Ctrl+plus reaches the next
# zoom the test looks at whatever Firefox's own steps are.
ZOOMS = [1, 1.1, 1.33, 1.5, 1.7, 2, 2.4, 3]
ZOOM_PREFERENCES = f"""
user_pref("toolkit.zoomManager.zoomValues", ".5,.9,{','.join(map(str, ZOOMS))},4");
user_pref("browser.zoom.full", true);
user_pref("marionette.port", 0);
"""
LONGEST_GLYPH = 100  # screen pixels: no olive text has a straight run this long


def olive_mask(screen):
    """The screen's pixels of the frame's colour, one byte each, 255 where
    the pixel is olive."""
    def only(band, value):
        return band.point(lambda v: 255 if v == value else 0)

    red, green, blue = screen.split()
    return ImageChops.multiply(ImageChops.multiply(only(red, FRAME[0]), only(green, FRAME[1])),
                               only(blue, FRAME[2]))


def bands(rows):
    """Runs of consecutive numbers, as lists."""
    runs = []
    for row in rows:
        if runs and runs[-1][-1] == row - 1:
            runs[-1].append(row)
        else:
            runs.append([row])
    return runs


def board_on_screen(screen):
    """The board's box on the screen, [left, top, width, height], from its
    frame: an olive bar across its top and one across its bottom, as thick
    as each other, and one down each side between them; None where no whole
    frame shows."""
    mask = olive_mask(screen)
    width, height = mask.size
    pixels = mask.tobytes()
    runs = [(y, run.start(), run.end()) for y in range(height)
            for run in re.finditer(rb'\xff{%d,}' % LONGEST_GLYPH,
                                   pixels[y * width:(y + 1) * width])]
    across = bands(sorted({y for y, _, _ in runs}))
    if len(across) != 2 or abs(len(across[0]) - len(across[1])) > 1:
        return None
    top, bottom = across[0][0], across[1][-1] + 1
    left, right = min(run[1] for run in runs), max(run[2] for run in runs)
    # The bars are boxes of their own, each set on whole device pixels:
    # a side may end a pixel short of the bars across.
    between = range(across[0][-1] + 1, across[1][0])
    def side(columns):
        return any(all(pixels[y * width + x] for y in between) for x in columns)

    if not (side(range(left, left + 2)) and side(range(right - 2, right))):
        return None
    return [left, top, right - left, bottom - top]


# What the page tells of itself at one moment: its zoom, its width and
# scrolled width, and the boxes of the controls of the first screen in
# CSS pixels.
LAYOUT = """
const boxes = {};
for (const id of arguments[0]) {
  const box = document.getElementById(id).getBoundingClientRect();
  boxes[id] = [box.left, box.top, box.width, box.height];
}
const page = document.documentElement;
return {zoom: devicePixelRatio, width: page.clientWidth, height: innerHeight,
        scrollWidth: Math.max(page.scrollWidth, document.body.scrollWidth), boxes};
"""


@unittest.skipIf(missing_tools(), f'not installed: {missing_tools()}; tools/test installs them')
class FirefoxZoom(unittest.TestCase):
    def setUp(self):
        site = Site()
        self.addCleanup(site.stop)
        self.session = XSession(SCREEN)
        self.addCleanup(self.session.stop)
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        with open(os.path.join(home.name, 'user.js'), 'w', encoding='utf-8') as preferences:
            preferences.write(PROFILE_PREFERENCES + ZOOM_PREFERENCES)
        self.session.start(['firefox-esr', '--kiosk', '--marionette', '--no-remote', '--profile',
                            home.name, site.url], env={**self.session.env, 'HOME': home.name},
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.page = Marionette(home.name, WAIT)
        self.addCleanup(self.page.close)
        self.wait_for_page('the game shown in its own font',
                           "document.getElementById('cell0').style.backgroundColor !== ''"
                           " && document.fonts.status === 'loaded'")

    def wait_for_page(self, what, expression, argument=None):
        """Waits, in the page, until the script `expression` of `argument`
        holds, then for two frames drawn after it."""
        reached = self.page.script("""
            const [seconds, expression, argument] = arguments;
            const holds = new Function('argument', `return ${expression};`);
            const until = performance.now() + seconds * 1000;
            const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
            return (async () => {
              while (!holds(argument)) {
                if (performance.now() > until) return false;
                await frame();
              }
              await frame();
              await frame();
              return true;
            })();""", WAIT / 2, expression, argument)
        self.assertTrue(reached, f'the page never showed {what}')

    def settled_screen(self):
        """The screen once two shots in turn are the same, with the board on it."""
        previous = self.session.screen()
        for _ in range(int(WAIT / 0.2)):
            screen = self.session.screen()
            if ImageChops.difference(previous, screen).getbbox() is None and \
                    board_on_screen(screen):
                return screen
            previous = screen
        if 'FIREFOX_ZOOM_SCREENSHOTS' in os.environ:  # what it showed instead
            screen.save(os.path.join(os.environ['FIREFOX_ZOOM_SCREENSHOTS'], 'unsettled.png'))
        self.fail('the screen never settled with the board on it')

    def test_the_board_grows_with_firefox_s_zoom(self):
        board_pixels = {}
        for step, zoom in enumerate(ZOOMS):
            if step:
                subprocess.run(['xdotool', 'key', 'ctrl+plus'], env=self.session.env, check=True,
                               timeout=WAIT)
            # Firefox zooms by whole app units (60 to a CSS pixel) to a
            # device pixel: 110 % is 60/55.
            self.wait_for_page(f'{zoom:.0%}',
                               'Math.abs(devicePixelRatio - argument) < argument * 0.02', zoom)
            screen = self.settled_screen()
            if 'FIREFOX_ZOOM_SCREENSHOTS' in os.environ:  # to look at by eye
                screen.save(os.path.join(os.environ['FIREFOX_ZOOM_SCREENSHOTS'],
                                         f'zoom-{round(zoom * 100)}.png'))
            layout = self.page.script(LAYOUT, FIRST_SCREEN)
            left, top, width, height = board_on_screen(screen)
            board_pixels[zoom] = width
            print(f'{zoom:.0%}: board {width} x {height} screen px at ({left}, {top}), '
                  f'{layout["boxes"]["Board"][2]:.1f} CSS px, viewport {layout["width"]} x '
                  f'{layout["height"]} CSS px', file=sys.stderr)
            with self.subTest(zoom=zoom):
                self.assertLessEqual(abs(width - height), 1, 'the board is not square')
                self.assertLessEqual(abs(width - layout['boxes']['Board'][2] * layout['zoom']), 2,
                                     'the frame found is not the board')
                self.assertLessEqual(layout['scrollWidth'], layout['width'],
                                     'something sticks out to the side')
                for element_id, (box_left, box_top, box_width, box_height) in \
                        layout['boxes'].items():
                    self.assertGreaterEqual(min(box_left, box_top), -0.5, element_id)
                    self.assertLessEqual(box_left + box_width, layout['width'] + 0.5, element_id)
                    self.assertLessEqual(box_top + box_height, layout['height'] + 0.5, element_id)
        self.assertEqual(board_pixels[1], facts()['elements']['Board']['box'][2])
        self.assertGreaterEqual(board_pixels[2], 1.8 * board_pixels[1])
        for smaller, larger in zip(ZOOMS, ZOOMS[1:]):
            self.assertGreaterEqual(board_pixels[larger], board_pixels[smaller] - 1,
                                    (smaller, larger))


if __name__ == '__main__':
    unittest.main(verbosity=2)

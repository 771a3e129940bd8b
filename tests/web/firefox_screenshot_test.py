#!/usr/bin/python3
"""Firefox ESR's headless screenshot of the page's first frame, at the
window's size: the board's bars, cells and swatches and the palette in
their colours at their places. Debian has no driver for Firefox; its own
screenshot needs none."""
import os
import subprocess
import tempfile
import unittest

from PIL import Image

from browser import Site, facts, hex_colour


class FirefoxFirstFrame(unittest.TestCase):
    def test_the_board_s_colours_at_their_places(self):
        site = Site()
        self.addCleanup(site.stop)
        width, height = facts()['window']
        with tempfile.TemporaryDirectory() as home:
            shot = os.path.join(home, 'first-frame.png')
            # A profile of its own in a home of its own: nothing of the
            # user's is read or written.
            subprocess.run(['firefox-esr', '--headless', '--no-remote', '--profile', home,
                            '--screenshot', shot, f'--window-size={width},{height}', site.url],
                           env={**os.environ, 'HOME': home, 'MOZ_HEADLESS': '1'},
                           check=True, timeout=120, capture_output=True)
            picture = Image.open(shot).convert('RGB')
        self.assertGreaterEqual(picture.size, (width, height))
        checked = 0
        for element_id, fact in facts()['elements'].items():
            colour = fact.get('colour', 'transparent')
            if colour == 'transparent':
                continue
            left, top, box_width, box_height = fact['box']
            # Inside the box, off the cells' outer pixel where the bars lie.
            x = left + min(4, box_width // 2)
            y = top + min(4, box_height // 2)
            if element_id.startswith('swatch') or element_id.startswith('bar'):
                x, y = left + box_width // 2, top + box_height // 2
            with self.subTest(element=element_id):
                self.assertEqual(hex_colour(picture.getpixel((x, y))), colour)
            checked += 1
        self.assertGreater(checked, 0)


if __name__ == '__main__':
    unittest.main(verbosity=2)

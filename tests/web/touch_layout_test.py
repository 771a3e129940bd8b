#!/usr/bin/python3
"""The page on phones, tablets, big screens and under zoom, in headless
Chromium: where the window does not fit at 1:1 or a finger is the pointer,
the page's own layout for a finger; a whole game by touch on a phone held
upright and on its side; every target's size and place measured at the
phones' and tablets' sizes; the window in the middle of a big screen; and
the board growing with the browser's zoom."""
import contextlib
import unittest

from browser import (SiteTestCase, background, backgrounds, by_id, chromium, console_errors, facts,
                     open_page, rectangles, tap, text, value, wait_until)

SILVER = '#c0c0c0'  # an empty cell
BUTTONS = facts()['buttons']
MESSAGES = facts()['messages']
WINDOW_WIDTH, WINDOW_HEIGHT = facts()['window']
CELLS = [f'cell{cell}' for cell in range(49)]
PALETTE = [f'palette{slot}' for slot in (0, 1, 2, 3, 4, 5, 6, 9)]
TEXT_BOXES = ['puzzle-number', 'wrong-touches', 'time']
# What a finger touches, the cells apart.
TARGETS = PALETTE + TEXT_BOXES + list(BUTTONS.values())
# What a player plays with: all of it in the first screen.
FIRST_SCREEN = ['Board', 'status'] + TARGETS

# A screen's CSS size and the smallest side of a target there; a cell is
# at least 40 everywhere, 44 from its neighbour's middle to its own.
PHONES_AND_TABLETS = [(360, 640, 44), (390, 844, 44), (768, 1024, 44), (1024, 768, 44),
                      (640, 360, 40)]
SMALLEST_CELL = 40
SMALLEST_PITCH = 44


def centre(box):
    left, top, width, height = box
    return left + width / 2, top + height / 2


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


class TouchPage(SiteTestCase):
    """One site for the class; a browser of its own for each screen."""

    @contextlib.contextmanager
    def browser(self, width, height, scale=2, touch=True):
        driver = chromium(width, height, scale, touch)
        try:
            open_page(driver, self.site.url)
            yield driver
            self.assertEqual(console_errors(driver), [])
        finally:
            driver.quit()


class TouchGame(TouchPage):
    def tap_on(self, driver, element_id):
        tap(driver, *centre(rectangles(driver, [element_id])[element_id]))

    def play_to_the_end(self, driver):
        """Puzzle 1 set up and solved, every tap on the middle of what it
        aims at."""
        self.tap_on(driver, BUTTONS['set_up'])
        wait_until(driver, lambda d: text(d, 'status') == MESSAGES['rule'], 5)
        self.tap_on(driver, BUTTONS['show_answers'])
        wait_until(driver, lambda d: not by_id(d, 'swatch0').get_property('hidden'), 5)
        solution = backgrounds(driver, [f'swatch{cell}' for cell in range(49)])
        self.tap_on(driver, BUTTONS['show_answers'])
        wait_until(driver, lambda d: by_id(d, 'swatch0').get_property('hidden'), 5)
        board = backgrounds(driver, CELLS)
        colours = backgrounds(driver, PALETTE[:7])
        # The answer swatches are hidden, so a cell's middle is the cell's.
        for cell in (cell for cell, colour in enumerate(board) if colour == SILVER):
            colour = solution[cell]
            self.tap_on(driver, f'palette{colours.index(colour)}')
            wait_until(driver, lambda d: background(d, 'palette9') == colour, 5)
            self.tap_on(driver, f'cell{cell}')
            wait_until(driver, lambda d: background(d, f'cell{cell}') == colour, 5)
        return solution

    def test_a_whole_game_by_touch_upright_and_on_its_side(self):
        for width, height in ((360, 640), (640, 360)):
            with self.subTest(screen=(width, height)), self.browser(width, height) as driver:
                solution = self.play_to_the_end(driver)
                self.assertEqual(value(driver, 'wrong-touches'), '0')
                solved_time = value(driver, 'time')
                self.assertEqual(text(driver, 'status'), MESSAGES['solved_before'] +
                                 solved_time + MESSAGES['solved_after'])
                self.assertEqual(backgrounds(driver, CELLS), solution)


def measure(driver):
    boxes = rectangles(driver, FIRST_SCREEN + CELLS)
    screen = driver.execute_script(
        'return [innerWidth, innerHeight, document.documentElement.scrollWidth]')
    return boxes, screen


class TargetSizes(TouchPage):
    def check_targets(self, driver, width, height, smallest):
        boxes, (inner_width, inner_height, scroll_width) = measure(driver)
        self.assertEqual((inner_width, inner_height), (width, height))
        self.assertLessEqual(scroll_width, width)
        for element_id in TARGETS:
            self.assertGreaterEqual(min(boxes[element_id][2:]), smallest, element_id)
        for element_id in CELLS:
            self.assertGreaterEqual(min(boxes[element_id][2:]), SMALLEST_CELL, element_id)
        for cell in range(48):
            if cell % 7 != 6:
                self.assertGreaterEqual(boxes[f'cell{cell + 1}'][0] - boxes[f'cell{cell}'][0],
                                        SMALLEST_PITCH, cell)
            if cell < 42:
                self.assertGreaterEqual(boxes[f'cell{cell + 7}'][1] - boxes[f'cell{cell}'][1],
                                        SMALLEST_PITCH, cell)
        for element_id in FIRST_SCREEN:
            left, top, box_width, box_height = boxes[element_id]
            self.assertGreaterEqual(min(left, top), 0, element_id)
            self.assertLessEqual(left + box_width, width, element_id)
            self.assertLessEqual(top + box_height, height, element_id)
        for a, first in enumerate(TARGETS):
            for second in TARGETS[a + 1:]:
                self.assertFalse(overlap(boxes[first], boxes[second]), (first, second))
        # Nothing lies over a target's middle but, on a cell, its own
        # answer swatch, as in the window: a finger there reaches it.
        hit = driver.execute_script(
            'return arguments[0].map(([x, y]) => document.elementFromPoint(x, y).id)',
            [centre(boxes[element_id]) for element_id in TARGETS + CELLS])
        own = [element_id.replace('swatch', 'cell') for element_id in hit]
        self.assertEqual(own, TARGETS + CELLS)
        sizes = driver.execute_script(
            'return arguments[0].map((id) =>'
            '  parseFloat(getComputedStyle(document.getElementById(id)).fontSize))', TEXT_BOXES)
        self.assertGreaterEqual(min(sizes), 16)

    def test_every_target_big_enough_for_a_finger_and_in_the_first_screen(self):
        for width, height, smallest in PHONES_AND_TABLETS:
            with self.subTest(screen=(width, height)), self.browser(width, height) as driver:
                self.check_targets(driver, width, height, smallest)

    def test_a_small_window_with_a_mouse_gets_the_same_layout(self):
        with self.browser(500, 700, 1, touch=False) as driver:
            self.check_targets(driver, 500, 700, 44)

    def test_never_scrolls_across_from_320_pixels_up(self):
        for width, height, touch in ((320, 568, True), (320, 480, False), (344, 700, True),
                                     (480, 320, True), (600, 900, False), (616, 656, False),
                                     (700, 500, False), (900, 1200, True), (1280, 600, False)):
            with self.subTest(screen=(width, height), touch=touch), \
                    self.browser(width, height, 1, touch) as driver:
                boxes, (_, _, scroll_width) = measure(driver)
                self.assertLessEqual(scroll_width, width)
                for element_id in FIRST_SCREEN:
                    left, top, box_width, box_height = boxes[element_id]
                    self.assertGreaterEqual(left, 0, element_id)
                    self.assertLessEqual(left + box_width, width, element_id)
                    if (width, height) == (320, 568):
                        self.assertLessEqual(top + box_height, height, element_id)

    def test_the_number_box_asks_for_a_number_s_keyboard_and_takes_any_text(self):
        with self.browser(360, 640) as driver:
            box = by_id(driver, 'puzzle-number')
            self.assertEqual(box.get_attribute('inputmode'), 'decimal')
            box.click()
            driver.execute_script('arguments[0].select()', box)
            driver.execute_cdp_cmd('Input.insertText', {'text': 'あ1x'})
            self.assertEqual(value(driver, 'puzzle-number'), 'あ1x')

    def test_pinch_zoom_allowed_and_the_on_screen_keyboard_leaves_the_layout(self):
        with self.browser(360, 640) as driver:
            viewport = driver.execute_script(
                'return document.querySelector("meta[name=viewport]").content')
            settings = dict(part.strip().split('=') for part in viewport.split(','))
            self.assertEqual(settings.get('interactive-widget'), 'resizes-visual')
            self.assertNotEqual(settings.get('user-scalable', 'yes'), 'no')
            self.assertNotIn('maximum-scale', settings)
            # No script scales the game when the viewport changes.
            before = rectangles(driver, ['Board'])
            driver.execute_script('dispatchEvent(new Event("resize"))')
            self.assertEqual(rectangles(driver, ['Board']), before)
            self.assertEqual(driver.execute_script(
                'return getComputedStyle(document.getElementById("window")).transform'), 'none')


class BigScreensAndZoom(TouchPage):
    def test_the_window_in_the_middle_of_a_big_screen(self):
        dx, dy = (1280 - WINDOW_WIDTH) // 2, (900 - WINDOW_HEIGHT) // 2
        with self.browser(1280, 900, 1, touch=False) as driver:
            boxes = rectangles(driver, list(facts()['elements']))
        for element_id, fact in facts()['elements'].items():
            left, top, width, height = fact['box']
            self.assertEqual(boxes[element_id], [left + dx, top + dy, width, height], element_id)

    def test_the_board_grows_with_the_browser_s_zoom(self):
        """Zoom at Z on a 1280 x 900 window gives the page a viewport of
        1280/Z x 900/Z CSS pixels, Z device pixels to each."""
        screen_pixels = {}
        for zoom in (1, 1.25, 1.5, 1.75, 2, 2.5, 3):
            width, height = round(1280 / zoom), round(900 / zoom)
            with self.subTest(zoom=zoom), self.browser(width, height, zoom, False) as driver:
                screen_pixels[zoom] = rectangles(driver, ['Board'])['Board'][2] * zoom
                self.assertLessEqual(
                    driver.execute_script('return document.documentElement.scrollWidth'), width)
        self.assertEqual(screen_pixels[1], facts()['elements']['Board']['box'][2])
        self.assertGreaterEqual(screen_pixels[2], 1.8 * screen_pixels[1])
        zooms = sorted(screen_pixels)
        for smaller, larger in zip(zooms, zooms[1:]):
            self.assertGreaterEqual(screen_pixels[larger], screen_pixels[smaller] - 1,
                                    (smaller, larger))


if __name__ == '__main__':
    unittest.main(verbosity=2)

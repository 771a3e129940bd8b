#!/usr/bin/python3
"""The page by keyboard alone in a headless Chromium, the keys sent as a
keyboard sends them (CDP key events): the board and the palette are one
tab stop each, the arrow keys move within them, Enter and Space choose a
colour and place it, a whole game to the solved message; the focus ring
shows on every colour in both schemes and in forced colours, at 1× and
2×; ▲ and ▼ say the new number; the buttons look exactly like the boxes
they are drawn as."""
import time
import unittest

from PIL import ImageChops

from browser import (Site, SiteTestCase, background, backgrounds, by_id, choose, chromium, facts,
                     focused, open_page, press_key, screenshot, text, value, wait_until)
from keyboard_route import PALETTE, Route
from page_test import BUTTONS, MESSAGES, SILVER, PageTest, beeps, cell_colours

BLACK, WHITE = (0, 0, 0), (255, 255, 255)


def send(driver, keys):
    for key, shift in keys:
        press_key(driver, key, shift)


def emulate(driver, scheme='light', forced=False):
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
        {'name': 'prefers-color-scheme', 'value': scheme},
        {'name': 'forced-colors', 'value': 'active' if forced else 'none'}]})


class Keys(PageTest):
    def test_tab_stops_once_on_the_board_and_once_on_the_palette(self):
        route = Route()
        for stop in route.stops:
            with self.subTest(stop=stop):
                send(self.driver, route.to_stop(stop))
                self.assertEqual(focused(self.driver), route.focused())
        # Back to the board, where the focus was left, and on to the palette.
        send(self.driver, route.to_cell(24))
        send(self.driver, route.to_slot('palette3'))
        send(self.driver, route.to_stop('time'))
        for stop, expected in (('palette', 'palette3'), ('board', 'cell24')):
            send(self.driver, route.to_stop(stop))
            self.assertEqual(focused(self.driver), expected)
        tab_stops = self.driver.execute_script(
            'return [...document.querySelectorAll("[data-cell],[data-slot]")]'
            '  .filter((box) => box.tabIndex === 0).map((box) => box.id)')
        self.assertEqual(tab_stops, ['cell24', 'palette3'])

    def test_arrow_keys_move_within_a_group_and_stop_at_its_edges(self):
        before = value(self.driver, 'wrong-touches'), background(self.driver, 'palette9')
        cases = [  # from, key, to
            ('cell0', 'ArrowLeft', 'cell0'), ('cell0', 'ArrowUp', 'cell0'),
            ('cell0', 'ArrowRight', 'cell1'), ('cell0', 'ArrowDown', 'cell7'),
            ('cell6', 'ArrowRight', 'cell6'), ('cell6', 'ArrowDown', 'cell13'),
            ('cell13', 'ArrowRight', 'cell13'), ('cell14', 'ArrowLeft', 'cell14'),
            ('cell24', 'ArrowUp', 'cell17'), ('cell24', 'ArrowLeft', 'cell23'),
            ('cell42', 'ArrowDown', 'cell42'), ('cell48', 'ArrowDown', 'cell48'),
            ('cell48', 'ArrowRight', 'cell48'), ('cell24', 'Home', 'cell21'),
            ('cell24', 'End', 'cell27'),
            ('palette0', 'ArrowLeft', 'palette0'), ('palette0', 'ArrowUp', 'palette0'),
            ('palette0', 'ArrowRight', 'palette1'), ('palette0', 'ArrowDown', 'palette1'),
            ('palette6', 'ArrowRight', 'palette9'), ('palette9', 'ArrowRight', 'palette9'),
            ('palette9', 'ArrowLeft', 'palette6'), ('palette3', 'Home', 'palette0'),
            ('palette3', 'End', 'palette9'),
        ]
        for start, key, expected in cases:
            with self.subTest(start=start, key=key):
                self.driver.execute_script('document.getElementById(arguments[0]).focus()', start)
                press_key(self.driver, key)
                self.assertEqual(focused(self.driver), expected)
        # Nothing was touched on the way.
        self.assertEqual((value(self.driver, 'wrong-touches'), background(self.driver, 'palette9')),
                         before)

    def test_a_whole_game_by_keyboard_alone(self):
        route = Route()
        send(self.driver, route.to_stop(BUTTONS['set_up']))
        press_key(self.driver, 'Enter')
        wait_until(self.driver, lambda d: text(d, 'status') == MESSAGES['rule'], 5)
        send(self.driver, route.to_stop(BUTTONS['show_answers']))
        press_key(self.driver, ' ')
        wait_until(self.driver, lambda d: text(d, 'announcements') == '解答を表示しました', 5)
        solution = backgrounds(self.driver, [f'swatch{cell}' for cell in range(49)])
        press_key(self.driver, ' ')
        wait_until(self.driver, lambda d: text(d, 'announcements') == '解答を隠しました', 5)
        empty = [cell for cell, colour in enumerate(cell_colours(self.driver)) if colour == SILVER]
        self.assertGreater(len(empty), 1)

        palette = dict(zip(backgrounds(self.driver, PALETTE[:7]), PALETTE[:7]))
        keys = iter(['Enter', ' '] * 49)  # both keys, in turn
        for colour, box in palette.items():
            cells = [cell for cell in empty if solution[cell] == colour]
            if not cells:
                continue
            send(self.driver, route.to_slot(box))
            self.assertEqual(focused(self.driver), box)
            press_key(self.driver, next(keys))
            wait_until(self.driver, lambda d, colour=colour: background(d, 'palette9') == colour, 5)
            for cell in cells:
                send(self.driver, route.to_cell(cell))
                self.assertEqual(focused(self.driver), f'cell{cell}')
                press_key(self.driver, next(keys))
                wait_until(self.driver, lambda d, cell=cell, colour=colour:
                           background(d, f'cell{cell}') == colour, 5)
        wait_until(self.driver, lambda d: text(d, 'status').startswith(MESSAGES['solved_before']), 5)
        self.assertEqual(value(self.driver, 'wrong-touches'), '0')
        self.assertEqual(beeps(self.driver), 1)  # the solved board's bell only
        self.assertEqual(cell_colours(self.driver), solution)

    def test_a_key_held_down_touches_once(self):
        route = Route()
        send(self.driver, route.to_stop(BUTTONS['set_up']))
        press_key(self.driver, 'Enter')
        wait_until(self.driver, lambda d: text(d, 'status') == MESSAGES['rule'], 5)
        given = next(c for c, colour in enumerate(cell_colours(self.driver)) if colour != SILVER)
        for key, count in (('Enter', '1'), (' ', '2')):
            with self.subTest(key=key):
                send(self.driver, route.to_cell(given))
                press_key(self.driver, key, repeats=5)
                wait_until(self.driver, lambda d: beeps(d) >= int(count), 5)
                time.sleep(0.3)
                self.assertEqual(value(self.driver, 'wrong-touches'), count)

    def test_the_steppers_say_the_new_number(self):
        route = Route()
        said = lambda d: text(d, 'announcements')  # noqa: E731
        steps = [('step_up', ' ', '2'), ('step_up', 'Enter', '3'), ('step_down', ' ', '2'),
                 ('step_down', 'Enter', '1'), ('step_down', ' ', '1')]
        for button, key, number in steps:
            with self.subTest(button=button, number=number):
                send(self.driver, route.to_stop(BUTTONS[button]))
                press_key(self.driver, key)
                wait_until(self.driver, lambda d, number=number:
                           value(d, 'puzzle-number') == number and
                           said(d) == f'問題番号は{number}', 5)
                self.assertEqual(focused(self.driver), BUTTONS[button])
        # A text that is no number is not stepped, and nothing is said.
        open_page(self.driver, self.site.url)
        box = by_id(self.driver, 'puzzle-number')
        box.clear()
        box.send_keys('一')
        self.driver.execute_script(
            'document.getElementById(arguments[0]).focus()', BUTTONS['step_up'])
        press_key(self.driver, ' ')
        time.sleep(0.3)
        self.assertEqual((value(self.driver, 'puzzle-number'), said(self.driver)), ('一', ''))


# Under forced colours the ring lies inside the box, in the theme's
# highlight: this far outside its edge is 3 px inside it.
FORCED_RING = -3


def ring_points(element_id, scale, distance):
    """Points `distance` CSS pixels outside the middle of each side of an
    element, in device pixels."""
    left, top, width, height = facts()['elements'][element_id]['box']
    right, bottom = left + width, top + height
    middle_x, middle_y = left + width // 2, top + height // 2
    points = [(left - distance, middle_y), (right - 1 + distance, middle_y),
              (middle_x, top - distance), (middle_x, bottom - 1 + distance)]
    return [(int((x + 0.5) * scale), int((y + 0.5) * scale)) for x, y in points]


def ring_places(element_id, scale, forced):
    """Every point where a ring around the element would show."""
    if forced:
        return ring_points(element_id, scale, FORCED_RING)
    return ring_points(element_id, scale, 1) + ring_points(element_id, scale, 3)


class FocusRing(SiteTestCase):
    """The ring around the focused cell or box, read from the screen: a
    black ring just outside it and a white one outside that, whatever its
    colour and the scheme (under forced colours the theme's highlight just
    inside it); nothing around a box that has no focus or was clicked with
    the mouse."""

    def check_rings(self, scale, scheme, forced):
        width, height = facts()['window']
        driver = chromium(width, height, scale)
        self.addCleanup(driver.quit)
        emulate(driver, scheme, forced)
        open_page(driver, self.site.url)
        # One cell of each colour the first board shows, and every palette box.
        colours = cell_colours(driver)
        boxes = [f'cell{colours.index(colour)}' for colour in dict.fromkeys(colours)] + PALETTE
        plain = screenshot(driver)
        route = Route()
        previous = None
        for box in boxes:
            send(driver, route.to_slot(box) if box.startswith('palette') else
                 route.to_cell(int(box[4:])))
            shot = screenshot(driver)
            with self.subTest(box=box, colour=background(driver, box)):
                self.assertEqual(focused(driver), box)
                if forced:
                    # The theme's highlight, inside the box's edge (forced_colours_test
                    # reads its colours): on every colour it shows on all four sides.
                    points = ring_points(box, scale, FORCED_RING)
                    self.assertTrue(all(shot.getpixel(p) != plain.getpixel(p) for p in points),
                                    'no ring inside the box')
                else:
                    for distance, ring in ((1, BLACK), (3, WHITE)):
                        self.assertEqual(
                            [shot.getpixel(p) for p in ring_points(box, scale, distance)],
                            [ring] * 4, f'{distance} px outside')
                if previous:
                    points = ring_places(previous, scale, forced)
                    self.assertEqual([shot.getpixel(p) for p in points],
                                     [plain.getpixel(p) for p in points], f'{previous} keeps a ring')
            previous = box
        # A box clicked with the mouse shows no ring.
        choose(driver, 3)
        shot = screenshot(driver)
        points = ring_places('palette3', scale, forced)
        self.assertEqual([shot.getpixel(p) for p in points], [plain.getpixel(p) for p in points])

    def test_rings_at_1x_and_2x_in_both_schemes_and_forced_colours(self):
        for scale, scheme, forced in ((1, 'light', False), (2, 'light', False), (1, 'dark', False),
                                      (2, 'dark', False), (1, 'light', True), (2, 'dark', True)):
            with self.subTest(scale=scale, scheme=scheme, forced=forced):
                self.check_rings(scale, scheme, forced)


# Each cell and palette box swapped for a plain div of the same id and
# class, as the page drew them before they were buttons.
AS_DIVS = """
for (const button of document.querySelectorAll('[data-cell],[data-slot]')) {
  const box = document.createElement('div');
  for (const attribute of button.attributes) box.setAttribute(attribute.name, attribute.value);
  box.removeAttribute('type');
  button.replaceWith(box);
}
document.activeElement.blur();
"""


class LooksAsBefore(unittest.TestCase):
    def test_buttons_drawn_exactly_as_plain_boxes(self):
        site = Site()
        self.addCleanup(site.stop)
        width, height = facts()['window']
        for scale in (1, 2):
            driver = chromium(width, height, scale)
            self.addCleanup(driver.quit)
            for scheme in ('light', 'dark'):
                with self.subTest(scale=scale, scheme=scheme):
                    emulate(driver, scheme)
                    open_page(driver, site.url)
                    by_id(driver, BUTTONS['set_up']).click()
                    choose(driver, 1)
                    by_id(driver, BUTTONS['show_answers']).click()
                    wait_until(driver, lambda d: background(d, 'palette9') != SILVER, 5)
                    driver.execute_script('document.activeElement.blur()')
                    buttons = screenshot(driver)
                    driver.execute_script(AS_DIVS)
                    divs = screenshot(driver)
                    self.assertIsNone(ImageChops.difference(buttons, divs).getbbox())

if __name__ == '__main__':
    unittest.main(verbosity=2)

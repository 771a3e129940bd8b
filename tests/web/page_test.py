#!/usr/bin/python3
"""The page played in a headless Chromium: the first frame, a whole game
by pointer and by touch, the beeps, the names and the live region, offline
play, what the page keeps and asks for, and bad input."""
import time
import unittest

from browser import (Site, by_id, background, backgrounds, chromium, choose, click, click_cell,
                     console_errors, css_hex, facts, hex_colour, open_page, screenshot, text,
                     value, wait_until)

SILVER = '#c0c0c0'  # an empty cell
BUTTONS = facts()['buttons']
MESSAGES = facts()['messages']


def type_into(driver, box, typed):
    element = by_id(driver, box)
    element.clear()
    element.send_keys(typed)


def set_up(driver, number=None):
    if number is not None:
        type_into(driver, 'puzzle-number', number)
    click(driver, BUTTONS['set_up'])


def cell_colours(driver):
    return backgrounds(driver, [f'cell{cell}' for cell in range(49)])


def answers(driver):
    """The answers, read off the swatches while they show."""
    click(driver, BUTTONS['show_answers'])
    shown = backgrounds(driver, [f'swatch{cell}' for cell in range(49)])
    click(driver, BUTTONS['show_answers'])
    return shown


def slot_of(driver, colour):
    return backgrounds(driver, [f'palette{slot}' for slot in range(7)]).index(colour)


def shown_texts(driver):
    """The count, the time and the status message, read at one moment."""
    return tuple(driver.execute_script(
        'return [document.getElementById("wrong-touches").value,'
        '        document.getElementById("time").value,'
        '        document.getElementById("status").textContent]'))


AFTER_SET_UP = ('0', ' 0: 0: 0', MESSAGES['rule'])


def place(driver, cell, colour):
    choose(driver, slot_of(driver, colour))
    click_cell(driver, cell)


def relative_luminance(colour):
    """WCAG 2's relative luminance of a colour given as #rrggbb."""
    def linear(channel):
        value = int(channel, 16) / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(colour[index:index + 2]) for index in (1, 3, 5))
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    lighter, darker = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def beeps(driver):
    return driver.execute_script('return window.beeps')


class PageTest(unittest.TestCase):
    """One site and one browser for the class; each test loads the page
    afresh, which starts a new game."""
    size = dict(width=617, height=657)

    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.driver = chromium(**cls.size)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.stop()

    def setUp(self):
        open_page(self.driver, self.site.url)

    def tearDown(self):
        self.assertEqual(console_errors(self.driver), [])


class FirstFrame(unittest.TestCase):
    def test_every_control_at_the_window_s_place_and_in_its_colour(self):
        site = Site()
        self.addCleanup(site.stop)
        width, height = facts()['window']
        for scale in (1, 1.25, 1.5, 2):
            with self.subTest(scale=scale):
                driver = chromium(width, height, scale)
                self.addCleanup(driver.quit)
                open_page(driver, site.url)
                self.assertEqual(driver.title, facts()['caption'])
                boxes = driver.execute_script(
                    'const boxes = {};'
                    'for (const id of arguments[0]) {'
                    '  const box = document.getElementById(id).getBoundingClientRect();'
                    '  boxes[id] = [box.left, box.top, box.width, box.height]; }'
                    'return boxes;', list(facts()['elements']))
                picture = screenshot(driver)
                self.assertEqual(picture.size, (round(width * scale), round(height * scale)))
                for element_id, fact in facts()['elements'].items():
                    self.assertEqual(boxes[element_id], fact['box'], element_id)
                    colour = fact.get('colour', 'transparent')
                    if colour == 'transparent':
                        continue
                    self.assertEqual(background(driver, element_id), colour, element_id)
                    # A point inside the box and off its outer pixel, where
                    # the board's bars lie over the cells.
                    left, top, box_width, box_height = fact['box']
                    x = left + min(4, box_width // 2)
                    y = top + min(4, box_height // 2)
                    if element_id.startswith('cell'):
                        self.assertEqual(
                            hex_colour(picture.getpixel((int(x * scale), int(y * scale)))),
                            colour, element_id)
                    elif not element_id.startswith('swatch'):
                        centre = (int((left + box_width / 2) * scale),
                                  int((top + box_height / 2) * scale))
                        self.assertEqual(hex_colour(picture.getpixel(centre)), colour, element_id)
                self.assertEqual(console_errors(driver), [])
                driver.quit()

    def test_the_set_up_caption_reads_on_its_red_in_either_scheme(self):
        site = Site()
        self.addCleanup(site.stop)
        driver = chromium()
        self.addCleanup(driver.quit)
        set_up_button = BUTTONS['set_up']
        for scheme in ('light', 'dark'):
            with self.subTest(scheme=scheme):
                driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                    'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
                open_page(driver, site.url)
                page, caption, face = driver.execute_script(
                    'const button = getComputedStyle(document.getElementById(arguments[0]));'
                    'return [getComputedStyle(document.body).backgroundColor,'
                    '        button.color, button.backgroundColor];', set_up_button)
                # The scheme took: the page's own background follows it.
                self.assertEqual(relative_luminance(css_hex(page)) < 0.5, scheme == 'dark')
                self.assertGreaterEqual(contrast(css_hex(caption), css_hex(face)), 4.5)

    def test_the_game_inside_a_phone_s_screen(self):
        """On a phone the page lays the controls out for a finger, unscaled:
        the board and every control the game is played with inside the
        phone's screen."""
        site = Site()
        self.addCleanup(site.stop)
        played_with = ['Board', 'status', 'puzzle-number', 'wrong-touches', 'time',
                       *BUTTONS.values(), *(f'palette{slot}' for slot in (0, 1, 2, 3, 4, 5, 6, 9))]
        for phone_width, phone_height in ((360, 640), (640, 360)):
            with self.subTest(phone=(phone_width, phone_height)):
                driver = chromium(phone_width, phone_height, 2, touch=True)
                self.addCleanup(driver.quit)
                open_page(driver, site.url)
                boxes, transform = driver.execute_script(
                    'const boxes = {};'
                    'for (const id of arguments[0]) {'
                    '  const box = document.getElementById(id).getBoundingClientRect();'
                    '  boxes[id] = [box.left, box.top, box.right, box.bottom]; }'
                    'const window = document.getElementById("window");'
                    'return [boxes, getComputedStyle(window).transform];',
                    played_with)
                self.assertEqual(transform, 'none')
                for element_id, (left, top, right, bottom) in boxes.items():
                    self.assertGreaterEqual(min(left, top), 0, element_id)
                    self.assertLessEqual(right, phone_width, element_id)
                    self.assertLessEqual(bottom, phone_height, element_id)
                driver.quit()


class Game(PageTest):
    def test_set_up_of_the_default_puzzle_and_of_typed_ones(self):
        boards = []
        for typed in (None, '３', '　１０　', '2'):
            with self.subTest(typed=typed):
                set_up(self.driver, typed)
                self.assertEqual(shown_texts(self.driver), AFTER_SET_UP)
                board = cell_colours(self.driver)
                self.assertIn(SILVER, board)
                self.assertNotIn(board, boards)
                boards.append(board)
        wait_until(self.driver, lambda d: value(d, 'time') == ' 0: 0: 1', 5)

    def test_a_number_typed_through_an_input_method(self):
        set_up(self.driver, '３')
        typed_board = cell_colours(self.driver)
        set_up(self.driver, '1')
        box = by_id(self.driver, 'puzzle-number')
        box.clear()
        box.click()
        # A composition under way, while the clock ticks on: the game
        # leaves the box alone, so the input method keeps its text.
        self.driver.execute_cdp_cmd('Input.imeSetComposition', {
            'text': 'さん', 'selectionStart': 2, 'selectionEnd': 2})
        time.sleep(1.5)
        self.assertEqual(value(self.driver, 'puzzle-number'), 'さん')
        self.driver.execute_cdp_cmd('Input.imeSetComposition', {
            'text': '３', 'selectionStart': 1, 'selectionEnd': 1})
        self.driver.execute_cdp_cmd('Input.insertText', {'text': '３'})
        self.assertEqual(value(self.driver, 'puzzle-number'), '３')
        click(self.driver, BUTTONS['set_up'])
        self.assertEqual(cell_colours(self.driver), typed_board)

    def test_a_colour_a_placement_and_wrong_touches_up_to_the_tenth(self):
        set_up(self.driver)
        solution = answers(self.driver)
        board = cell_colours(self.driver)
        empty = [cell for cell in range(49) if board[cell] == SILVER]
        given = [cell for cell in range(49) if board[cell] != SILVER]

        choose(self.driver, slot_of(self.driver, solution[empty[0]]))
        self.assertEqual(background(self.driver, 'palette9'), solution[empty[0]])
        click_cell(self.driver, empty[0])
        self.assertEqual(background(self.driver, f'cell{empty[0]}'), solution[empty[0]])
        self.assertEqual(beeps(self.driver), 0)

        for count in range(1, 11):
            click_cell(self.driver, given[0])
            self.assertEqual(value(self.driver, 'wrong-touches'), str(count))
            self.assertEqual(beeps(self.driver), count)
        self.assertEqual(text(self.driver, 'status'), MESSAGES['stopped'])
        self.assertEqual(value(self.driver, 'time'), '')
        # The clock stands: a later click writes the stopped time back, and
        # it stays; the click changes no cell and does not beep.
        click_cell(self.driver, empty[1])
        stopped = value(self.driver, 'time')
        time.sleep(1.5)
        self.assertEqual(value(self.driver, 'time'), stopped)
        self.assertEqual(background(self.driver, f'cell{empty[1]}'), SILVER)
        self.assertEqual(beeps(self.driver), 10)

    def test_a_solved_board_with_its_message_and_time(self):
        set_up(self.driver, '5')
        solution = answers(self.driver)
        for cell, colour in enumerate(cell_colours(self.driver)):
            if colour == SILVER:
                place(self.driver, cell, solution[cell])
        solved_time = value(self.driver, 'time')
        self.assertEqual(text(self.driver, 'status'),
                         MESSAGES['solved_before'] + solved_time + MESSAGES['solved_after'])
        self.assertEqual(beeps(self.driver), 1)
        time.sleep(1.5)
        self.assertEqual(value(self.driver, 'time'), solved_time)

    def test_answers_shown_and_hidden(self):
        set_up(self.driver)
        hidden_names = [by_id(self.driver, f'cell{cell}').accessible_name for cell in range(49)]
        for shown in (True, False):
            click(self.driver, BUTTONS['show_answers'])
            swatches = self.driver.execute_script(
                'return [...document.querySelectorAll(".swatch")].map((s) => !s.hidden)')
            self.assertEqual(swatches, [shown] * 49)
            names = [by_id(self.driver, f'cell{cell}').accessible_name for cell in range(49)]
            for name, hidden_name in zip(names, hidden_names):
                self.assertEqual(name != hidden_name, shown)
                self.assertTrue(name.startswith(hidden_name))

    def test_steppers_over_the_ends(self):
        cases = [('100', 'step_up', '100'), ('99.5', 'step_up', '100.5'),
                 ('1', 'step_down', '1'), ('1.5', 'step_down', '0.5'),
                 ('-3', 'step_up', '-2'), ('５', 'step_up', '6'), ('abc', 'step_down', 'abc')]
        for typed, button, after in cases:
            with self.subTest(typed=typed, button=button):
                type_into(self.driver, 'puzzle-number', typed)
                click(self.driver, BUTTONS[button])
                self.assertEqual(value(self.driver, 'puzzle-number'), after)

    def test_a_text_naming_no_puzzle_keeps_the_board(self):
        set_up(self.driver)
        solution = answers(self.driver)
        empty = cell_colours(self.driver).index(SILVER)
        place(self.driver, empty, solution[empty])
        click_cell(self.driver, next(cell for cell, colour in enumerate(cell_colours(self.driver))
                                     if colour != SILVER))
        board = cell_colours(self.driver)
        for typed in ('11', 'abc', '0', '2.5', ''):
            with self.subTest(typed=typed):
                set_up(self.driver, typed)
                self.assertEqual(shown_texts(self.driver), AFTER_SET_UP)
                self.assertEqual(cell_colours(self.driver), board)


class Touch(PageTest):
    size = dict(width=360, height=640, scale=2, touch=True)

    def tap(self, element_id, dx=0, dy=0):
        """A finger's tap, dx and dy CSS pixels of the window off the
        element's middle, where the page shows it scaled."""
        x, y, scale = self.driver.execute_script(
            'const box = document.getElementById(arguments[0]).getBoundingClientRect();'
            'const window = document.getElementById("window");'
            'const scale = window.getBoundingClientRect().width / window.offsetWidth;'
            'return [box.left + box.width / 2, box.top + box.height / 2, scale];', element_id)
        point = {'x': x + dx * scale, 'y': y + dy * scale}
        for kind, points in (('touchStart', [point]), ('touchEnd', [])):
            self.driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                                        {'type': kind, 'touchPoints': points})

    def test_a_game_by_touch_on_a_phone(self):
        self.tap(BUTTONS['set_up'])
        wait_until(self.driver, lambda d: text(d, 'status') == MESSAGES['rule'], 5)
        solution = answers(self.driver)
        board = cell_colours(self.driver)
        empty = board.index(SILVER)
        self.tap(f'palette{slot_of(self.driver, solution[empty])}')
        wait_until(self.driver, lambda d: background(d, 'palette9') == solution[empty], 5)
        self.tap(f'cell{empty}', -13, -13)
        wait_until(self.driver, lambda d: background(d, f'cell{empty}') == solution[empty], 5)
        given = next(cell for cell in range(49) if board[cell] != SILVER)
        self.tap(f'cell{given}', -13, -13)
        wait_until(self.driver, lambda d: value(d, 'wrong-touches') == '1', 5)
        self.assertEqual(beeps(self.driver), 1)


class ScreenReaders(PageTest):
    def test_every_control_named_as_on_the_desktop(self):
        for element_id, fact in facts()['elements'].items():
            if 'name' not in fact or element_id in ('Board', 'Palette'):
                continue
            with self.subTest(element=element_id):
                element = by_id(self.driver, element_id)
                self.assertEqual(element.accessible_name, fact['name'])
                if element_id.startswith(('cell', 'palette', 'Command')):
                    self.assertEqual(element.aria_role, 'button')

    def test_announcements_through_the_polite_live_region(self):
        region = by_id(self.driver, 'announcements')
        self.assertEqual(region.get_attribute('aria-live'), 'polite')
        set_up(self.driver)
        wait_until(self.driver, lambda d: text(d, 'announcements') ==
                   facts()['first_set_up_announcement'], 5)
        given = next(c for c, colour in enumerate(cell_colours(self.driver)) if colour != SILVER)
        click_cell(self.driver, given)
        wait_until(self.driver, lambda d: '1' in text(d, 'announcements') and
                   text(d, 'announcements') != facts()['first_set_up_announcement'], 5)

    def test_a_click_with_no_press_before_it_chooses_its_box(self):
        # A screen reader's click may come as a mouse click with no pointer
        # (Firefox's click action), after the mouse chose another colour.
        choose(self.driver, 0)
        self.driver.execute_script(
            "document.getElementById('palette1').dispatchEvent("
            "new MouseEvent('click', {bubbles: true, detail: 1}))")
        self.assertEqual(background(self.driver, 'palette9'), background(self.driver, 'palette1'))


class Privacy(PageTest):
    def test_nothing_kept_and_nothing_asked_of_other_origins(self):
        set_up(self.driver)
        click_cell(self.driver, 0)
        type_into(self.driver, 'wrong-touches', 'kept?')
        kept = self.driver.execute_async_script(
            'const done = arguments[0];'
            'indexedDB.databases().then((databases) => caches.keys().then((copies) => done({'
            '  cookie: document.cookie, local: localStorage.length,'
            '  session: sessionStorage.length, databases: databases.length, copies})));')
        self.assertEqual(kept['cookie'], '')
        self.assertEqual((kept['local'], kept['session'], kept['databases']), (0, 0, 0))
        self.assertTrue(all(copy.startswith('irotsumi-') for copy in kept['copies']))
        self.assertLessEqual(len(kept['copies']), 1)
        origins = self.driver.execute_script(
            'return performance.getEntriesByType("resource").map((r) => new URL(r.name).origin)')
        self.assertEqual(set(origins) - {self.site.url.rstrip('/')}, set())

    def test_a_query_and_a_fragment_change_nothing(self):
        self.driver.execute_script('return document.fonts.ready')
        plain = screenshot(self.driver)
        set_up(self.driver)
        plain_board = cell_colours(self.driver)
        open_page(self.driver, self.site.url + '?puzzle=7&answers=1#cell3')
        wait_until(self.driver, lambda d: d.execute_script(
            'return document.fonts.status === "loaded"'))
        self.assertEqual(list(screenshot(self.driver).getdata()), list(plain.getdata()))
        set_up(self.driver)
        self.assertEqual(cell_colours(self.driver), plain_board)


class Offline(unittest.TestCase):
    def test_after_one_visit_the_game_plays_with_no_network(self):
        site = Site()
        self.addCleanup(site.stop)
        driver = chromium()
        self.addCleanup(driver.quit)
        open_page(driver, site.url)
        wait_until(driver, lambda d: d.execute_async_script(
            'const done = arguments[0];'
            'caches.keys().then((names) => names.length ? caches.open(names[0]) : null)'
            '  .then((copy) => copy ? copy.keys() : []).then((kept) => done(kept.length))') >= 12)
        wait_until(driver, lambda d: d.execute_script(
            'return navigator.serviceWorker.controller !== null'))
        site.stop()
        driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                      upload_throughput=0)
        open_page(driver, site.url)
        set_up(driver)
        self.assertEqual(text(driver, 'status'), MESSAGES['rule'])
        click_cell(driver, next(c for c, colour in enumerate(cell_colours(driver))
                                if colour != SILVER))
        self.assertEqual(value(driver, 'wrong-touches'), '1')


class BadInput(PageTest):
    ODD_TEXTS = ['\t\x01\x7f', '🀄🎌', 'مرحبا', 'e\u0301\u200d', '１２３４５６７８９０' * 20,
                 '<b>1</b>&amp;', '-1e999', '\u3000' * 50, '9' * 400]

    def paste(self, box, pasted):
        by_id(self.driver, box).click()
        self.driver.execute_script('document.getElementById(arguments[0]).select()', box)
        self.driver.execute_cdp_cmd('Input.insertText', {'text': pasted})

    def test_a_long_paste_and_every_kind_of_text_into_each_box(self):
        for box in ('puzzle-number', 'wrong-touches', 'time'):
            for pasted in ['0123456789' * 10240] + self.ODD_TEXTS:
                with self.subTest(box=box, pasted=pasted[:20]):
                    # A fresh page, whose clock has not started: a tick
                    # would write the time box between its paste and the
                    # look at it.
                    open_page(self.driver, self.site.url)
                    self.paste(box, pasted)
                    self.assertEqual(value(self.driver, box), pasted)
                    click(self.driver, BUTTONS['step_up'])
                    click(self.driver, BUTTONS['set_up'])
                    self.assertEqual(shown_texts(self.driver), AFTER_SET_UP)
        # The page still plays.
        self.paste('puzzle-number', '4')
        set_up(self.driver)
        given = next(c for c, colour in enumerate(cell_colours(self.driver)) if colour != SILVER)
        click_cell(self.driver, given)
        self.assertEqual(value(self.driver, 'wrong-touches'), '1')


if __name__ == '__main__':
    unittest.main(verbosity=2)

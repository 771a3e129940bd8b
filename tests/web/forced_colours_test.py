#!/usr/bin/python3
"""The page under forced colours (a high-contrast theme, emulated in
Chromium), read from its pixels: the board, its bars, the swatches and the
palette keep the game's colours; each cell and box has an edge in the
theme's text colour, the focus a ring in its highlight; the standard
controls and the labels take the theme's colours."""
import unittest

from browser import (SiteTestCase, choose, chromium, click, console_errors, css_hex, facts,
                     hex_colour, open_page, screenshot)

ELEMENTS = facts()['elements']
# The palette's boxes: the seven colours, then the selection box.
BOXES = sorted((key for key in ELEMENTS if key.startswith('palette')), key=lambda k: int(k[7:]))
BARS = [ELEMENTS[f'bar{bar}'] for bar in range(60)]


def covered_by_bar(x, y):
    return any(left <= x < left + width and top <= y < top + height
               for left, top, width, height in (bar['box'] for bar in BARS))


def top_bar_colour(x, y):
    """The colour of the uppermost bar over a point of the window."""
    colour = None
    for bar in BARS:
        left, top, width, height = bar['box']
        if left <= x < left + width and top <= y < top + height:
            colour = bar['colour']
    return colour


def over(colour, backdrop):
    """A CSS colour, perhaps translucent (Chromium's highlight is), as it
    shows over an opaque #rrggbb."""
    parts = [float(part) for part in colour[colour.index('(') + 1:-1].split(',')]
    alpha = parts[3] if len(parts) == 4 else 1
    below = [int(backdrop[k:k + 2], 16) for k in (1, 3, 5)]
    return '#' + ''.join(f'{round(alpha * c + (1 - alpha) * b):02x}'
                         for c, b in zip(parts[:3], below))


def system_colours(driver):
    """The theme's colours as the page resolves them, as CSS colours."""
    return {name: colour for name, colour in driver.execute_script(
        'const probe = document.createElement("div");'
        'probe.style.forcedColorAdjust = "none";'
        'document.body.append(probe);'
        'const colours = {};'
        'for (const name of arguments[0]) {'
        '  probe.style.backgroundColor = name;'
        '  colours[name] = getComputedStyle(probe).backgroundColor; }'
        'probe.remove();'
        'return colours;', ['Canvas', 'CanvasText', 'Highlight', 'ButtonFace']).items()}


def shown_colours(driver, element_ids):
    """The colours the game wrote to the elements, whatever the theme."""
    return dict(zip(element_ids, (css_hex(colour) for colour in driver.execute_script(
        'return arguments[0].map((id) => document.getElementById(id).style.backgroundColor'
        '  || getComputedStyle(document.getElementById(id)).backgroundColor)', element_ids))))


def focus_by_keyboard(driver, element_id):
    """Focuses an element as a key press leaves it: the ring shows."""
    driver.execute_script('const e = document.getElementById(arguments[0]);'
                          'e.tabIndex = -1; e.focus();', element_id)
    for kind in ('keyDown', 'keyUp'):
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': kind, 'key': 'Shift', 'code': 'ShiftLeft', 'windowsVirtualKeyCode': 16})


def side_points(box, depth):
    """The middle of each side of a box, `depth` pixels in."""
    left, top, width, height = box
    return [(left + depth, top + height // 2), (left + width - 1 - depth, top + height // 2),
            (left + width // 2, top + depth), (left + width // 2, top + height - 1 - depth)]


class ForcedColours(SiteTestCase):
    def test_the_game_s_colours_edges_and_focus_from_pixels(self):
        for scheme in ('light', 'dark'):
            for scale in (1, 2):
                with self.subTest(scheme=scheme, scale=scale):
                    self.check(scheme, scale)

    def check(self, scheme, scale):
        driver = chromium(scale=scale)
        self.addCleanup(driver.quit)
        driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
            {'name': 'forced-colors', 'value': 'active'},
            {'name': 'prefers-color-scheme', 'value': scheme}]})
        open_page(driver, self.site.url)
        self.assertTrue(driver.execute_script('return matchMedia("(forced-colors: active)").matches'))
        theme = system_colours(driver)
        canvas = css_hex(theme['Canvas'])
        system = {name: over(colour, canvas) for name, colour in theme.items()}
        self.assertNotEqual(system['Canvas'], system['CanvasText'])
        click(driver, facts()['buttons']['set_up'])
        choose(driver, 2)
        click(driver, facts()['buttons']['show_answers'])
        focus_by_keyboard(driver, 'palette0')
        cells = [f'cell{cell}' for cell in range(49)]
        swatches = [f'swatch{cell}' for cell in range(49)]
        boxes = BOXES
        shown = shown_colours(driver, cells + swatches + boxes)
        picture = screenshot(driver)

        def pixel(x, y):
            return hex_colour(picture.getpixel((int((x + 0.5) * scale), int((y + 0.5) * scale))))

        # The game's colours: a cell off its edge and its swatch, the
        # palette's boxes, the selection box with the colour chosen.
        selection = boxes[-1]
        self.assertEqual(shown[selection], shown['palette2'])
        for element_id in cells:
            left, top = ELEMENTS[element_id]['box'][:2]
            self.assertEqual(pixel(left + 4, top + 4), shown[element_id], element_id)
        for element_id in swatches + boxes:
            left, top, width, height = ELEMENTS[element_id]['box']
            self.assertEqual(pixel(left + width // 2, top + height // 2), shown[element_id],
                             element_id)
        for bar in BARS:
            left, top, width, height = bar['box']
            x, y = left + width // 2, top + height // 2
            self.assertEqual(pixel(x, y), top_bar_colour(x, y), bar)
        # Each edge: the theme's text colour, its background inside, on
        # every side that no bar covers; the focused box's ring instead.
        for element_id in cells + boxes[1:]:
            for depth, colour in ((1, system['CanvasText']), (2, system['Canvas'])):
                for x, y in side_points(ELEMENTS[element_id]['box'], depth):
                    if not covered_by_bar(x, y):
                        self.assertEqual(pixel(x, y), colour, (element_id, depth))
        for x, y in side_points(ELEMENTS['palette0']['box'], 2):
            self.assertEqual(pixel(x, y), system['Highlight'])
        # The standard controls and the labels in the theme's colours.
        button = ELEMENTS[facts()['buttons']['set_up']]['box']
        self.assertEqual(pixel(button[0] + 4, button[1] + 4), system['ButtonFace'])
        status = ELEMENTS['status']['box']
        self.assertEqual(pixel(status[0] + 2, status[1] + 2), system['Canvas'])
        self.assertEqual(console_errors(driver), [])
        driver.quit()


if __name__ == '__main__':
    unittest.main(verbosity=2)

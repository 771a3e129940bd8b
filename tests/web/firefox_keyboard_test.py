#!/usr/bin/python3
"""A whole game in Firefox ESR by keyboard alone: the page in an Xvfb of
its own under openbox (as firefox_play_test.py runs it), the keys typed
with xdotool, everything read from the screen. Before each Enter or Space
the focus ring is seen around the cell or palette box the keys were to
reach; the game ends with the solved message and no wrong touch. With
FIREFOX_KEYBOARD_SCREENSHOT=FILE the screen with the ring around the last
cell, before its key, is kept in FILE."""
import os
import subprocess
import unittest

from PIL import ImageChops

from browser import facts
from firefox_play_test import EMPTY, WAIT, FirefoxPlay, centre, missing_tools, ring
from keyboard_route import PALETTE, Route
from keyboard_test import BLACK, WHITE, ring_points

# xdotool's names for the keys.
KEY_NAMES = {'Tab': 'Tab', 'Enter': 'Return', ' ': 'space', 'ArrowLeft': 'Left',
             'ArrowRight': 'Right', 'ArrowUp': 'Up', 'ArrowDown': 'Down'}


@unittest.skipIf(missing_tools(), f'not installed: {missing_tools()}; tools/test installs them')
class FirefoxKeyboard(FirefoxPlay):
    def keys(self, keys):
        names = [('shift+' if shift else '') + KEY_NAMES[key] for key, shift in keys]
        if names:
            subprocess.run(['xdotool', 'key', '--delay', '40', *names], env=self.session.env,
                           check=True, timeout=WAIT)

    def focus_ring_on(self, element_id):
        """Waits until the ring shows around `element_id`."""
        def ringed(screen):
            return all(screen.getpixel(self.at(point)) == colour
                       for distance, colour in ((1, BLACK), (3, WHITE))
                       for point in ring_points(element_id, 1, distance))
        return self.wait_until(f'the focus ring around {element_id}', ringed)

    # firefox_play_test.py plays the game with the mouse; here the keyboard does.
    test_a_whole_game_with_the_mouse = None

    def test_a_whole_game_by_keyboard_alone(self):
        cells = [f'cell{index}' for index in range(49)]
        palette = {facts()['elements'][box]['colour']: box for box in PALETTE[:7]}
        buttons = facts()['buttons']
        route = Route()
        self.keys(route.to_stop('board'))
        self.focus_ring_on('cell0')
        self.keys(route.to_stop(buttons['set_up']) + [('Enter', False)])
        screen = self.wait_until('an empty cell after 問題セット',
                                 lambda s: EMPTY in (self.colour(s, ring(c)) for c in cells))
        empty = [c for c in cells if self.colour(screen, ring(c)) == EMPTY]
        no_wrong_touch = self.crop(screen, 'wrong-touches')

        self.keys(route.to_stop(buttons['show_answers']) + [(' ', False)])
        screen = self.wait_until('the answers', lambda s: all(
            self.colour(s, centre('swatch' + c[4:])) in palette for c in empty))
        answers = {c: self.colour(screen, centre('swatch' + c[4:])) for c in empty}
        self.keys([(' ', False)])
        self.wait_until('the answers hidden', lambda s: all(
            self.colour(s, centre('swatch' + c[4:])) == EMPTY for c in empty))

        message_before = self.crop(self.session.screen(), 'status')
        keys = iter(['Enter', ' '] * 49)  # both keys, in turn
        for colour, box in palette.items():
            mine = [c for c in empty if answers[c] == colour]
            if not mine:
                continue
            self.keys(route.to_slot(box))
            self.focus_ring_on(box)
            self.keys([(next(keys), False)])
            self.wait_until(f'{colour} in the selection box',
                            lambda s, colour=colour: self.colour(s, centre('palette9')) == colour)
            for cell in mine:
                self.keys(route.to_cell(int(cell[4:])))
                ringed = self.focus_ring_on(cell)
                self.keys([(next(keys), False)])
                self.wait_until(f'{colour} placed in {cell}', lambda s, cell=cell, colour=colour:
                                self.colour(s, ring(cell)) == colour)
        if 'FIREFOX_KEYBOARD_SCREENSHOT' in os.environ:  # to look at by eye
            ringed.save(os.environ['FIREFOX_KEYBOARD_SCREENSHOT'])
        screen = self.wait_until('the solved message', lambda s: ImageChops.difference(
            message_before, self.crop(s, 'status')).getbbox() is not None)
        self.assertFalse(self.clock_moves(3), 'the clock runs on after the solved board')
        self.assertNotIn(EMPTY, [self.colour(screen, ring(c)) for c in cells])
        self.assertIsNone(ImageChops.difference(
            no_wrong_touch, self.crop(screen, 'wrong-touches')).getbbox(), 'a wrong touch counted')


del FirefoxPlay  # its own file runs it

if __name__ == '__main__':
    unittest.main(verbosity=2)

#!/usr/bin/python3
"""A whole game in Firefox ESR, as a player plays it: the page full screen
in an Xvfb of its own under openbox, clicked with xdotool (Debian has no
driver for Firefox), its pixels read from the screen. The puzzle is set
up, its answers read from the swatches and hidden again, and every empty
cell filled; then the clock stands still. With FIREFOX_PLAY_SCREENSHOT=FILE
the solved screen is kept in FILE."""
import io
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from PIL import Image, ImageChops

from browser import Site, facts, hex_colour, stop_processes

WAIT = 60  # seconds: a busy machine starts Firefox slowly
SCREEN = (1024, 768)  # larger than the window, so the page shows at scale 1
EMPTY = '#c0c0c0'
FRAME = (128, 128, 0)  # the board's frame, one pixel inside the client area's 8,8

# A fresh profile asks nothing and opens no page of its own.
PROFILE_PREFERENCES = """
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
"""


def missing_tools():
    return [tool for tool in ('Xvfb', 'openbox', 'xdotool', 'import', 'firefox-esr')
            if shutil.which(tool) is None]


class XSession:
    """An Xvfb with openbox, which lets Firefox's kiosk window fill it."""

    def __init__(self, size=SCREEN):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', f'{size[0]}x{size[1]}x24',
             '-nolisten', 'tcp'], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env = {**os.environ, 'DISPLAY': ':' + display.readline().strip()}
        self.env.pop('WAYLAND_DISPLAY', None)
        self.processes = [subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)]

    def start(self, command, **kwargs):
        self.processes.append(subprocess.Popen(command, **kwargs))

    def screen(self):
        shot = subprocess.run(['import', '-window', 'root', 'png:-'], env=self.env, check=True,
                              capture_output=True, timeout=WAIT).stdout
        return Image.open(io.BytesIO(shot)).convert('RGB')

    def click(self, x, y):
        subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'click', '1'], env=self.env,
                       check=True, timeout=WAIT)

    def stop(self):
        stop_processes(reversed(self.processes + [self.xvfb]))


def centre(element_id):
    left, top, width, height = facts()['elements'][element_id]['box']
    return left + width // 2, top + height // 2


def ring(element_id):
    """A point on a cell's outer ring, where its own colour shows and the
    swatch inside it does not."""
    left, top, _, _ = facts()['elements'][element_id]['box']
    return left + 4, top + 4


@unittest.skipIf(missing_tools(), f'not installed: {missing_tools()}; tools/test installs them')
class FirefoxPlay(unittest.TestCase):
    def setUp(self):
        site = Site()
        self.addCleanup(site.stop)
        self.session = XSession()
        self.addCleanup(self.session.stop)
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        with open(os.path.join(home.name, 'user.js'), 'w', encoding='utf-8') as preferences:
            preferences.write(PROFILE_PREFERENCES)
        # A profile of its own in a home of its own: nothing of the user's
        # is read or written.
        self.session.start(['firefox-esr', '--kiosk', '--no-remote', '--profile', home.name,
                            site.url], env={**self.session.env, 'HOME': home.name},
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.origin = self.find_page()

    def find_page(self):
        """The client area's top left on the screen, found by the board's
        frame once the first frame shows."""
        until = time.monotonic() + WAIT
        while time.monotonic() < until:
            screen = self.session.screen()
            for y in range(SCREEN[1] // 2):
                for x in range(SCREEN[0] // 2):
                    if screen.getpixel((x, y)) == FRAME:
                        return x - 8, y - 8
            time.sleep(0.5)
        self.fail('the page did not show its board')

    def at(self, point):
        return self.origin[0] + point[0], self.origin[1] + point[1]

    def colour(self, screen, point):
        return hex_colour(screen.getpixel(self.at(point)))

    def click(self, element_id):
        self.session.click(*self.at(centre(element_id)))

    def wait_until(self, what, condition):
        """Waits for the page to show what `condition` looks for in a screen."""
        until = time.monotonic() + WAIT
        while time.monotonic() < until:
            screen = self.session.screen()
            if condition(screen):
                return screen
            time.sleep(0.2)
        self.fail(f'the page never showed {what}')

    def crop(self, screen, element_id):
        left, top, width, height = facts()['elements'][element_id]['box']
        x, y = self.at((left, top))
        return screen.crop((x, y, x + width, y + height))

    def clock_moves(self, seconds):
        """Whether the time box shows something else within `seconds`."""
        before = self.crop(self.session.screen(), 'time')
        until = time.monotonic() + seconds
        while time.monotonic() < until:
            time.sleep(0.25)
            if ImageChops.difference(before, self.crop(self.session.screen(), 'time')).getbbox():
                return True
        return False

    def test_a_whole_game_with_the_mouse(self):
        cells = [f'cell{index}' for index in range(49)]
        palette = {facts()['elements'][f'palette{slot}']['colour']: f'palette{slot}'
                   for slot in range(7)}

        self.click('Command1')
        screen = self.wait_until('an empty cell after 問題セット',
                                 lambda s: EMPTY in (self.colour(s, ring(c)) for c in cells))
        empty = [c for c in cells if self.colour(screen, ring(c)) == EMPTY]
        self.assertTrue(self.clock_moves(WAIT), 'the clock does not run after the set-up')

        # The answers, read from the swatches while they show.
        self.click('Command2')
        screen = self.wait_until('the answers', lambda s: all(
            self.colour(s, centre('swatch' + c[4:])) in palette for c in empty))
        answers = {c: self.colour(screen, centre('swatch' + c[4:])) for c in empty}
        self.click('Command2')
        self.wait_until('the answers hidden', lambda s: all(
            self.colour(s, centre('swatch' + c[4:])) == EMPTY for c in empty))

        *first, last = empty
        for colour, slot in palette.items():
            self.click(slot)
            self.wait_until(f'{colour} in the selection box',
                            lambda s, colour=colour: self.colour(s, centre('palette9')) == colour)
            for cell in (c for c in first if answers[c] == colour):
                self.click(cell)
                self.wait_until(f'{colour} placed in {cell}',
                                lambda s, cell=cell, colour=colour:
                                self.colour(s, ring(cell)) == colour)

        self.assertTrue(self.clock_moves(WAIT), 'the clock stopped before the board was full')
        self.click(palette[answers[last]])
        self.wait_until('the last colour in the selection box',
                        lambda s: self.colour(s, centre('palette9')) == answers[last])
        message_before = self.crop(self.session.screen(), 'status')
        self.click(last)
        screen = self.wait_until('the last cell placed',
                                 lambda s: self.colour(s, ring(last)) == answers[last])
        self.wait_until('a new message', lambda s: ImageChops.difference(
            message_before, self.crop(s, 'status')).getbbox() is not None)
        self.assertFalse(self.clock_moves(3), 'the clock runs on after the solved board')
        self.assertNotIn(EMPTY, [self.colour(screen, ring(c)) for c in cells])
        if 'FIREFOX_PLAY_SCREENSHOT' in os.environ:  # to look at by eye
            self.session.screen().save(os.environ['FIREFOX_PLAY_SCREENSHOT'])


if __name__ == '__main__':
    unittest.main(verbosity=2)

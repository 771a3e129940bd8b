#!/usr/bin/python3
"""The page's sound in a headless Chromium that lets sound play only after
a touch, as browsers do by default: the audio is made before the first
touch, outside any event, and plays nothing until the player touches the
page; the first wrong touch beeps, and is heard. The rehearsal of the first
events made at the same idle moment shows and plays nothing."""
import os
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from browser import (COUNT_BEEPS, SiteTestCase, WAIT, click, click_cell, facts, open_page, value,
                     wait_until)

SILVER = 'rgb(192, 192, 192)'  # an empty cell

# Records each audio context the page makes, the event being handled when
# it was made (none, made from an idle task) and each tone with the state
# its context was in when it started.
WATCH_AUDIO = COUNT_BEEPS + """
window.audioMade = [];
window.tones = [];
const Made = AudioContext;
window.AudioContext = class extends Made {
  constructor(...args) {
    super(...args);
    window.audioMade.push(window.event ? window.event.type : 'outside any event');
  }
};
const startTone = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function (...args) {
  window.tones.push(this.context.state);
  return startTone.apply(this, args);
};
"""


def chromium_asking_for_a_touch():
    """The shared browser of the tests, but with the browser's own rule for
    sound: none before the page has been touched."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless=new', '--disable-gpu', '--hide-scrollbars', '--lang=ja',
                     '--window-size=617,657']:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_page_load_timeout(WAIT)
    driver.set_script_timeout(WAIT)
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH_AUDIO})
    return driver


def audio(driver):
    return driver.execute_script(
        'return {made: window.audioMade, tones: window.tones,'
        ' state: Module.audio ? Module.audio.state : null}')


class FirstBeep(SiteTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver = chromium_asking_for_a_touch()
        cls.addClassCleanup(cls.driver.quit)

    def wait_for_audio(self):
        """Until the page has made its audio, while nobody touches it."""
        wait_until(self.driver, lambda d: audio(d)['made'])
        return audio(self.driver)

    def test_the_audio_is_ready_before_the_first_touch_and_silent_until_then(self):
        open_page(self.driver, self.site.url)
        before = self.wait_for_audio()
        self.assertEqual(before['made'], ['outside any event'])
        self.assertEqual(before['tones'], [])
        self.assertEqual(before['state'], 'suspended')

        # The first touch sets up a puzzle: it wakes the audio, makes no
        # second one and does not beep.
        click(self.driver, facts()['buttons']['set_up'])
        self.assertEqual(audio(self.driver)['made'], ['outside any event'])
        self.assertEqual(audio(self.driver)['tones'], [])

        # The first wrong touch beeps, on a running context: it is heard.
        board = self.driver.execute_script(
            'return [...Array(49).keys()].map((c) =>'
            ' getComputedStyle(document.getElementById("cell" + c)).backgroundColor)')
        given = next(cell for cell, colour in enumerate(board) if colour != SILVER)
        click_cell(self.driver, given)
        self.assertEqual(value(self.driver, 'wrong-touches'), '1')
        self.assertEqual(self.driver.execute_script('return window.beeps'), 1)
        self.assertEqual(audio(self.driver)['tones'], ['running'])

    def test_the_rehearsal_at_idle_shows_nothing_and_is_silent(self):
        # Once idle, the module rehearses the first events on a game of its
        # own; played again on a running game whose audio is awake, it
        # changes nothing on the page, says nothing and does not beep.
        open_page(self.driver, self.site.url)
        self.wait_for_audio()
        click(self.driver, facts()['buttons']['set_up'])
        settle = 'setTimeout(arguments[0], 200)'  # past the live region's wait
        self.driver.execute_async_script(settle)
        page = ('return [document.querySelector("main").outerHTML,'
                ' ...["puzzle-number", "wrong-touches"].map((id) => document.getElementById(id).value)]')
        before = self.driver.execute_script(page)
        self.driver.execute_script('Module._irotsumi_rehearse()')
        self.driver.execute_async_script(settle)
        self.assertEqual(self.driver.execute_script(page), before)
        self.assertEqual(self.driver.execute_script('return window.beeps'), 0)
        self.assertEqual(audio(self.driver)['tones'], [])
        # The page's own clock still runs.
        shown = value(self.driver, 'time')
        wait_until(self.driver, lambda d: value(d, 'time') != shown)


if __name__ == '__main__':
    unittest.main(verbosity=2)

"""What the browser tests share: the site served on 127.0.0.1 from a free
port, a headless Chromium driven through chromium-driver, the facts the
page must show (from the page's own generator), and reading its pixels."""
import functools
import http.server
import io
import json
import os
import subprocess
import threading
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import WebDriverWait

SITE = os.environ['IROTSUMI_WEB_SITE']
WRITE_PAGE = os.environ['IROTSUMI_WRITE_PAGE']
WAIT = 20  # seconds: every wait is bounded


@functools.cache
def facts():
    return json.loads(subprocess.run([WRITE_PAGE, '--facts'], check=True,
                                     capture_output=True, text=True).stdout)


class Site:
    """The site on 127.0.0.1, from a port the system chooses; it remembers
    every path asked of it."""

    def __init__(self, directory=SITE):
        self.paths = []
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=directory, **kwargs)

            def log_message(self, *args):
                site.paths.append(self.path)

        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.url = f'http://127.0.0.1:{self.server.server_address[1]}/'
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join(WAIT)


class SiteTestCase(unittest.TestCase):
    """A group of tests with the site served for the whole class. A class
    that needs more for its tests adds it after this, with a class cleanup
    of its own, so that its browser quits before the site stops."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.addClassCleanup(cls.site.stop)


# Counts the tones the page starts, wrapping the browser's own call, so
# that the product carries nothing for the test.
COUNT_BEEPS = """
window.beeps = 0;
const start = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function (...args) { window.beeps += 1; return start.apply(this, args); };
"""


def chromium(width=617, height=657, scale=1, touch=False):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless=new', '--disable-gpu', '--hide-scrollbars', '--lang=ja',
                     '--autoplay-policy=no-user-gesture-required',
                     f'--window-size={width},{height}']:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_page_load_timeout(WAIT)
    driver.set_script_timeout(WAIT)
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': touch})
    if touch:
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': COUNT_BEEPS})
    return driver


def open_page(driver, url):
    """Loads the page and waits until its module has shown the game."""
    driver.get(url)
    wait_until(driver, lambda d: d.execute_script(
        "return document.getElementById('cell0').style.backgroundColor !== ''"))


def wait_until(driver, condition, timeout=WAIT):
    return WebDriverWait(driver, timeout, poll_frequency=0.05).until(condition)


def by_id(driver, element_id):
    return driver.find_element('id', element_id)


def value(driver, element_id):
    return by_id(driver, element_id).get_property('value')


def text(driver, element_id):
    return by_id(driver, element_id).get_property('textContent')


def click(driver, element_id):
    by_id(driver, element_id).click()


def click_cell(driver, cell):
    """Clicks a cell near its corner: its answer swatch, when shown, takes a
    click on its middle, and the bars cover its outer pixel."""
    element = by_id(driver, f'cell{cell}')
    ActionChains(driver).move_to_element_with_offset(element, -13, -13).click().perform()


def choose(driver, slot):
    click(driver, f'palette{slot}')


def css_hex(colour):
    """A computed CSS colour as #rrggbb, or 'transparent'."""
    parts = colour[colour.index('(') + 1:-1].split(',')
    if len(parts) == 4 and float(parts[3]) == 0:
        return 'transparent'
    return '#' + ''.join(f'{int(part):02x}' for part in parts[:3])


def backgrounds(driver, element_ids):
    """The elements' backgrounds, read at one moment."""
    return [css_hex(colour) for colour in driver.execute_script(
        'return arguments[0].map((id) =>'
        '  getComputedStyle(document.getElementById(id)).backgroundColor)', element_ids)]


def background(driver, element_id):
    return backgrounds(driver, [element_id])[0]


def screenshot(driver):
    return Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert('RGB')


def hex_colour(pixel):
    return '#' + ''.join(f'{channel:02x}' for channel in pixel)


def stop_processes(processes, wait=10):
    """Ends each process in turn, killing one that does not end in time."""
    for process in processes:
        process.terminate()
        try:
            process.wait(wait)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def console_errors(driver):
    return [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']


def tap(driver, x, y):
    """A finger's tap at a point of the viewport, in CSS pixels."""
    for kind, points in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})


def rectangles(driver, element_ids):
    """The elements' boxes in the viewport, [left, top, width, height] in CSS
    pixels, read at one moment."""
    return driver.execute_script(
        'const boxes = {};'
        'for (const id of arguments[0]) {'
        '  const box = document.getElementById(id).getBoundingClientRect();'
        '  boxes[id] = [box.left, box.top, box.width, box.height]; }'
        'return boxes;', element_ids)


# The keys a keyboard player uses, as Chromium's input takes them: the
# key's name, its code, its virtual key code and the text it types (Enter
# and Space type theirs, which is what activates a button).
KEYS = {
    'Tab': ('Tab', 9, ''), 'Enter': ('Enter', 13, '\r'), ' ': ('Space', 32, ' '),
    'ArrowLeft': ('ArrowLeft', 37, ''), 'ArrowUp': ('ArrowUp', 38, ''),
    'ArrowRight': ('ArrowRight', 39, ''), 'ArrowDown': ('ArrowDown', 40, ''),
    'Home': ('Home', 36, ''), 'End': ('End', 35, ''),
}
SHIFT = 8  # CDP's modifier bit


def press_key(driver, key, shift=False, repeats=0):
    """Presses and releases a key as the keyboard does, through CDP; with
    `repeats`, held down for that many of the keyboard's repeats."""
    code, virtual, typed = KEYS[key]
    common = {'key': key, 'code': code, 'windowsVirtualKeyCode': virtual,
              'nativeVirtualKeyCode': virtual, 'modifiers': SHIFT if shift else 0}
    down = {'type': 'keyDown', 'text': typed} if typed else {'type': 'rawKeyDown'}
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', {**common, **down})
    for _ in range(repeats):
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', {**common, **down, 'autoRepeat': True})
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', {**common, 'type': 'keyUp'})


def focused(driver):
    """The id of the element with the focus, or '' for none."""
    return driver.execute_script('return document.activeElement ? document.activeElement.id : ""')

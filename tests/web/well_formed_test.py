#!/usr/bin/python3
"""The page as an audit and a search see it: a main landmark, the game's
title as its one level-one heading where the title shows, a description,
and no violation that axe-core finds, before and after a set-up, in the
light and the dark scheme."""
import os
import unittest

from browser import (SiteTestCase, by_id, chromium, click, console_errors, facts, open_page, text,
                     wait_until)

AXE = os.environ['IROTSUMI_AXE']
TITLE = 'Label9'  # the game's title
INTRO = 'Label10'  # the window's introduction


def violations(driver):
    """What axe-core finds on the page as it is: each rule broken, with the
    elements that break it."""
    if not driver.execute_script('return typeof axe !== "undefined"'):
        with open(AXE, encoding='utf-8') as engine:
            driver.execute_script(engine.read())
    found = driver.execute_async_script(
        'const done = arguments[0];'
        'axe.run(document, {resultTypes: ["violations"]}).then('
        '  (results) => done(results.violations.map((v) => ({rule: v.id, impact: v.impact,'
        '    elements: v.nodes.map((n) => n.target.join(" "))}))),'
        '  (error) => done(String(error)))')
    return found


class WellFormed(SiteTestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(AXE):
            raise RuntimeError(f'{AXE} is missing: tools/install-node-packages installs it')
        super().setUpClass()

    def test_no_violation_before_and_after_a_set_up_in_either_scheme(self):
        for scheme in ('light', 'dark'):
            with self.subTest(scheme=scheme):
                driver = chromium()
                self.addCleanup(driver.quit)
                driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                    'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
                open_page(driver, self.site.url)
                self.assertEqual(violations(driver), [])
                click(driver, facts()['buttons']['set_up'])
                wait_until(driver, lambda d: text(d, 'announcements') ==
                           facts()['first_set_up_announcement'], 5)
                self.assertEqual(violations(driver), [])
                self.assertEqual(console_errors(driver), [])

    def test_a_main_landmark_the_title_as_heading_and_a_description(self):
        driver = chromium()
        self.addCleanup(driver.quit)
        open_page(driver, self.site.url)
        outline = driver.execute_script(
            'const heading = [...document.querySelectorAll("h1")];'
            'const main = [...document.querySelectorAll("main, [role=main]")];'
            'const description = document.querySelector("meta[name=description]");'
            'return {headings: heading.map((h) => h.id), mains: main.length,'
            '  everything_in_main: main.length === 1 &&'
            '    [...document.body.children].every((child) => child === main[0]),'
            '  description: description && description.content}')
        self.assertEqual(outline['headings'], [TITLE])
        self.assertEqual(outline['mains'], 1)
        self.assertTrue(outline['everything_in_main'])
        self.assertEqual(outline['description'], text(driver, INTRO))
        # The heading looks as the title did: the window's box, and the
        # style a label of its classes has, none of a heading's own.
        heading = by_id(driver, TITLE)
        rect = heading.rect
        self.assertEqual([rect['x'], rect['y'], rect['width'], rect['height']],
                         facts()['elements'][TITLE]['box'])
        looks = driver.execute_script(
            'const heading = document.getElementById(arguments[0]);'
            'const label = document.createElement("div");'
            'label.className = heading.className;'
            'heading.parentElement.append(label);'
            'const style = (element) => { const s = getComputedStyle(element);'
            '  return ["fontSize", "fontWeight", "fontStyle", "fontFamily", "lineHeight",'
            '          "marginTop", "marginBottom", "display"].map((p) => s[p]); };'
            'const both = [style(heading), style(label)];'
            'label.remove();'
            'return both;', TITLE)
        self.assertEqual(looks[0], looks[1])


if __name__ == '__main__':
    unittest.main(verbosity=2)

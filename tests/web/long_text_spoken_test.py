#!/usr/bin/python3
"""What the page gives a screen reader stays readable: after a set-up whose
text names no puzzle, the live region quotes at most 40 characters of it,
then "…", however long the paste; the box keeps the whole text."""
import unittest

from browser import (SiteTestCase, by_id, chromium, click, console_errors, facts, open_page, text,
                     value, wait_until)

QUOTED = 40  # characters of the typed text that are said


class LongTextSpoken(SiteTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver = chromium()
        cls.addClassCleanup(cls.driver.quit)

    def test_the_announcement_quotes_forty_characters_of_a_paste(self):
        for pasted in ['0123456789' * 10240, '９' * QUOTED, '９' * (QUOTED + 1),
                       '🎌' * (QUOTED + 1), 'x' * (QUOTED - 1) + 'e\u0301']:
            with self.subTest(pasted=pasted[:12], length=len(pasted)):
                open_page(self.driver, self.site.url)
                box = by_id(self.driver, 'puzzle-number')
                box.click()
                self.driver.execute_script('arguments[0].select()', box)
                self.driver.execute_cdp_cmd('Input.insertText', {'text': pasted})
                click(self.driver, facts()['buttons']['set_up'])
                quoted = pasted if len(pasted) <= QUOTED else pasted[:QUOTED] + '…'
                said = wait_until(self.driver, lambda d: text(d, 'announcements'), 5)
                self.assertTrue(said.startswith('「' + quoted + '」'), said[:80])
                self.assertTrue(said.endswith(facts()['messages']['rule']), said[-40:])
                self.assertLess(len(said), 120)
                self.assertEqual(value(self.driver, 'puzzle-number'), pasted)
                self.assertEqual(text(self.driver, 'status'), facts()['messages']['rule'])
                self.assertEqual(console_errors(self.driver), [])


if __name__ == '__main__':
    unittest.main(verbosity=2)

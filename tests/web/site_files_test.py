#!/usr/bin/python3
"""Every file the page and its manifest name is in the site, at the size
named: each icon at its size, each density's picture that many times the
picture's box. A browser quietly shows a blurred or a missing image where
a name or a size is wrong."""
import html.parser
import json
import os
import re
import unittest

from PIL import Image

from browser import SITE, facts


class References(html.parser.HTMLParser):
    """The files that the page's tags name, with the srcset's densities."""

    def __init__(self):
        super().__init__()
        self.files = []  # (name, density or None)

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        for name in ('src', 'href'):
            if name in attributes:
                self.files.append((attributes[name], None))
        for candidate in attributes.get('srcset', '').split(','):
            if candidate.strip():
                name, density = candidate.split()
                self.files.append((name, int(re.fullmatch(r'(\d+)x', density).group(1))))


def size_of(name):
    with Image.open(os.path.join(SITE, name)) as image:
        return image.size


class SiteFiles(unittest.TestCase):
    def test_the_page_s_files_are_there(self):
        references = References()
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as page:
            references.feed(page.read())
        names = [name for name, _ in references.files]
        self.assertIn('manifest.webmanifest', names)
        for name in names:
            with self.subTest(name=name):
                self.assertTrue(os.path.isfile(os.path.join(SITE, name)), name)

    def test_each_density_s_picture_at_its_size(self):
        references = References()
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as page:
            references.feed(page.read())
        width, height = facts()['elements']['Picture4']['box'][2:]
        densities = {density: name for name, density in references.files if density}
        self.assertEqual(sorted(densities), [1, 2, 3])
        for density, name in densities.items():
            with self.subTest(name=name):
                self.assertEqual(size_of(name), (width * density, height * density))

    def test_each_icon_of_the_manifest_at_its_size(self):
        with open(os.path.join(SITE, 'manifest.webmanifest'), encoding='utf-8') as manifest:
            icons = json.load(manifest)['icons']
        # Chromium installs a page whose manifest has these two.
        self.assertLessEqual({'192x192', '512x512'}, {icon['sizes'] for icon in icons})
        for icon in icons:
            with self.subTest(icon=icon['src']):
                if icon['type'] == 'image/svg+xml':
                    self.assertEqual(icon['sizes'], 'any')
                    self.assertTrue(os.path.isfile(os.path.join(SITE, icon['src'])))
                    continue
                side = int(icon['sizes'].split('x')[0])
                self.assertEqual(size_of(icon['src']), (side, side))


if __name__ == '__main__':
    unittest.main(verbosity=2)

"""Where a keyboard player's keys take the focus on the page, as the page
promises it: Tab goes over the board (one stop), the palette (one stop),
then the text boxes and the buttons in the document's order; the arrow
keys move within the board (7 × 7) and along the palette. A route is
a list of (key, shift) pairs; the Chromium and the Firefox tests send them
each their own way."""
import html.parser
import os

from browser import SITE

COLUMNS = 7
PALETTE = ['palette0', 'palette1', 'palette2', 'palette3', 'palette4', 'palette5', 'palette6',
           'palette9']


def tab_stops():
    """The page's tab stops in order: 'board', 'palette', then the ids of
    the text boxes and buttons as the page's document lists them."""
    class Controls(html.parser.HTMLParser):
        def __init__(self):
            super().__init__()
            self.ids = []

        def handle_starttag(self, tag, attributes):
            attributes = dict(attributes)
            if tag in ('input', 'button') and 'data-cell' not in attributes \
                    and 'data-slot' not in attributes:
                self.ids.append(attributes['id'])

    controls = Controls()
    with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as page:
        controls.feed(page.read())
    return ['board', 'palette'] + controls.ids


class Route:
    """The focus as the player moves it, from a page that has none."""

    def __init__(self):
        self.stops = tab_stops()
        self.stop = None
        self.cell = 0
        self.slot = 0

    def focused(self):
        if self.stop is None:
            return ''
        stop = self.stops[self.stop]
        return {'board': f'cell{self.cell}', 'palette': PALETTE[self.slot]}.get(stop, stop)

    def to_stop(self, name):
        target = self.stops.index(name)
        if self.stop is None:
            self.stop = 0
            keys = [('Tab', False)]
        else:
            keys = []
        step = 1 if target > self.stop else -1
        while self.stop != target:
            keys.append(('Tab', step < 0))
            self.stop += step
        return keys

    def to_cell(self, cell):
        keys = self.to_stop('board')
        row, column = divmod(self.cell, COLUMNS)
        to_row, to_column = divmod(cell, COLUMNS)
        keys += [('ArrowDown' if to_row > row else 'ArrowUp', False)] * abs(to_row - row)
        keys += [('ArrowRight' if to_column > column else 'ArrowLeft', False)] * abs(
            to_column - column)
        self.cell = cell
        return keys

    def to_slot(self, box_id):
        keys = self.to_stop('palette')
        target = PALETTE.index(box_id)
        keys += [('ArrowRight' if target > self.slot else 'ArrowLeft', False)] * abs(
            target - self.slot)
        self.slot = target
        return keys

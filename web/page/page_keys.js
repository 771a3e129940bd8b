// The keyboard on the page, as browsers have it: the board and the palette
// are one tab stop each, and the arrow keys move the focus within them.
// The cells and palette boxes are buttons, so Enter and Space click the
// one with the focus (page_events.js takes it from there); the focus stays
// where it is.

// Which box of a group an arrow key moves to from `index`, or -1: the
// board is a grid of `columns`, the palette one row. Nothing wraps.
function irotsumiStep(key, index, count, columns) {
  const column = index % columns;
  switch (key) {
    case 'ArrowLeft':
      return column > 0 ? index - 1 : -1;
    case 'ArrowRight':
      return column < columns - 1 && index + 1 < count ? index + 1 : -1;
    case 'ArrowUp':
      return columns === count ? index - 1 : index - columns;
    case 'ArrowDown':
      return columns === count ? (index + 1 < count ? index + 1 : -1) : index + columns;
    case 'Home':
      return index - column;
    case 'End':
      return Math.min(index - column + columns, count) - 1;
    default:
      return -1;
  }
}

// One roving tab stop over `boxes`: the box last focused (by key, click
// or a screen reader) is the one Tab comes back to.
function irotsumiRove(boxes, columns) {
  boxes.forEach((box, index) => {
    box.addEventListener('focus', () => {
      for (const other of boxes) other.tabIndex = other === box ? 0 : -1;
    });
    box.addEventListener('keydown', (event) => {
      // Enter held down clicks once, as a held mouse button does: its
      // repeats would count one wrong touch after another.
      if (event.key === 'Enter' && event.repeat) {
        event.preventDefault();
        return;
      }
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const next = irotsumiStep(event.key, index, boxes.length, columns);
      if (next < 0 || next >= boxes.length) {
        // An arrow at the edge does nothing, nor scrolls the page.
        if (event.key.startsWith('Arrow')) event.preventDefault();
        return;
      }
      event.preventDefault();
      boxes[next].focus();
    });
  });
}

// The script is deferred: the document is there. The board is square.
{
  const cells = [...document.querySelectorAll('[data-cell]')];
  irotsumiRove(cells, Math.round(Math.sqrt(cells.length)));
  const palette = [...document.querySelectorAll('[data-slot]')];
  irotsumiRove(palette, palette.length);
}

// The page shows the same whatever its address says: a link that names a
// cell or a palette box after its "#" would have the browser focus that
// box, before the player has touched anything.
if (location.hash) {
  const named = (box) => box && box.id && '#' + box.id === location.hash;
  if (named(document.activeElement)) document.activeElement.blur();
  addEventListener('focusin', (event) => { if (named(event.target)) event.target.blur(); },
                   {once: true, capture: true});
}

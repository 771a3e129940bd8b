#include "board_check.h"

#include <cstdio>

#include "design/board_geometry.h"
#include "model/board.h"
#include "model/colour.h"
#include "model/palette.h"
#include "model/puzzle_catalogue.h"
#include "screen_pixels.h"

namespace irotsumi::e2e {
namespace {

// The bars cover the outer pixel ring of each cell: inside it, the cell's
// own colour alone.
constexpr int BarOverCell = 1;

// Cell `cell` of the design's board, in the client area.
design::Rect CellInClientArea(CellIndex cell) {
  return board_geometry::CellRect(cell).Translated(board_geometry::Area.left,
                                                   board_geometry::Area.top);
}

std::uint32_t ScreenRgb(ColourValue colour) {
  return static_cast<std::uint32_t>(RedOf(colour) << 16 | GreenOf(colour) << 8 | BlueOf(colour));
}

std::string Hex(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", rgb);
  return text;
}

}  // namespace

std::vector<std::string> BoardDifferences(const XDisplay& display, int left, int top, int puzzle) {
  const Puzzle& laid = PuzzleCatalogue::At(puzzle);
  // From the client area's corner to the last cell's far corner.
  const design::Rect last = CellInClientArea(CellCount - 1);
  const ScreenPixels screen(display, left, top, last.left + last.width, last.top + last.height);
  std::vector<std::string> differences;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourNumber given = laid.Givens[cell];
    const ColourValue expected =
        given == 0 ? EmptyCellColour : StartPalette[SlotOfColourNumber(given)];
    const design::Rect inner = CellInClientArea(cell).Inset(BarOverCell).Translated(left, top);
    int wrong = 0;
    std::uint32_t seen = 0;
    for (int y = inner.top; y < inner.top + inner.height; ++y)
      for (int x = inner.left; x < inner.left + inner.width; ++x)
        if (screen.At(x, y) != ScreenRgb(expected)) {
          if (wrong++ == 0) seen = screen.At(x, y);
        }
    if (wrong > 0)
      differences.push_back("cell " + std::to_string(cell) + ": " + std::to_string(wrong) +
                            " pixels differ from " + Hex(ScreenRgb(expected)) + ", e.g. " +
                            Hex(seen));
  }
  return differences;
}

}  // namespace irotsumi::e2e

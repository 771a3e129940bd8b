#include "board_check.h"

#include <cstdio>

#include "model/board.h"
#include "model/colour.h"
#include "model/palette.h"
#include "model/puzzle_catalogue.h"
#include "screen_pixels.h"

namespace irotsumi::e2e {
namespace {

// Cells stand 48 px apart from 16, 16 of the client area; the bars cover
// the outer pixel ring of each 41 × 41 cell.
constexpr int BoardOrigin = 16, CellPitch = 48, CellSide = 41, InnerInset = 1, InnerSide = 39;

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
  const int side = BoardOrigin + CellPitch * (BoardSide - 1) + CellSide;
  const ScreenPixels screen(display, left, top, side, side);
  std::vector<std::string> differences;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourNumber given = laid.Givens[cell];
    const ColourValue expected =
        given == 0 ? EmptyCellColour : StartPalette[SlotOfColourNumber(given)];
    const int cellLeft = left + BoardOrigin + CellPitch * ColumnOf(cell) + InnerInset;
    const int cellTop = top + BoardOrigin + CellPitch * RowOf(cell) + InnerInset;
    int wrong = 0;
    std::uint32_t seen = 0;
    for (int y = cellTop; y < cellTop + InnerSide; ++y)
      for (int x = cellLeft; x < cellLeft + InnerSide; ++x)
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

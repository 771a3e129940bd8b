#pragma once

#include <array>

#include "geometry.h"
#include "model/board.h"
#include "model/colour.h"
#include "twips.h"

namespace irotsumi::board_geometry {

// The board with its frame, in the window: the bars cover 120 to 5295
// twips in both directions.
inline constexpr design::Rect Area = TwipsRect(120, 120, 5175, 5175);

// A cell, 41 px, in board coordinates (relative to Area).
design::Rect CellRect(CellIndex cell);

// The answer swatch, 25 px, in the middle of its cell.
design::Rect SwatchRect(CellIndex cell);

// One bar of the decoration, in board coordinates.
struct Bar {
  design::Rect rect;
  ColourValue colour;
};

inline constexpr int BarCount = 60;

// All bars, the lowest first: painting them in this order leaves the upper
// bar on top where two overlap.
const std::array<Bar, BarCount>& BarsBottomFirst();

}  // namespace irotsumi::board_geometry

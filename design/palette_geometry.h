#pragma once

#include "geometry.h"
#include "model/palette.h"
#include "twips.h"

namespace irotsumi::palette_geometry {

// The smallest rectangle around the eight boxes, in the window. Outside
// the boxes the palette paints nothing, so the labels beneath show through.
inline constexpr design::Rect Area = TwipsRect(360, 5640, 4440 + 615 - 360, 615);

// A box, by slot, in the window: the seven colours in a row, 25 px each,
// and the selection box, 41 px, to their right.
constexpr design::Rect BoxInWindowRect(PaletteSlot slot) {
  if (slot == SelectionSlot) return TwipsRect(4440, 5640, 615, 615);
  return TwipsRect(360 + 480 * slot, 5760, 375, 375);
}

// The same box in palette coordinates (relative to Area).
constexpr design::Rect BoxRect(PaletteSlot slot) {
  return BoxInWindowRect(slot).Translated(-Area.left, -Area.top);
}

}  // namespace irotsumi::palette_geometry

#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "colour.h"

namespace irotsumi {

// A palette box: 0..6 are the seven colours, 9 is the selection box.
// Slots 7 and 8 do not exist.
using PaletteSlot = std::int16_t;

inline constexpr PaletteSlot SelectionSlot = 9;
inline constexpr int PaletteColourCount = 7;
inline constexpr int PaletteBoxCount = 8;

// Every slot that exists, in the order the boxes are stored.
inline constexpr std::array<PaletteSlot, PaletteBoxCount> PaletteSlots = {0, 1, 2, 3,
                                                                          4, 5, 6, SelectionSlot};

constexpr bool IsPaletteSlot(int slot) {
  return (slot >= 0 && slot < PaletteColourCount) || slot == SelectionSlot;
}

// The box that holds `slot`, and back: the seven colours are boxes 0 to 6,
// the selection box (slot 9) is box 7. The palette's colours, the painted
// palette and its accessible children all count boxes this way.
constexpr std::size_t BoxOfSlot(PaletteSlot slot) {
  assert(IsPaletteSlot(slot));
  return slot == SelectionSlot ? PaletteBoxCount - 1 : static_cast<std::size_t>(slot);
}

constexpr PaletteSlot SlotOfBox(std::size_t box) {
  return PaletteSlots[box];
}

// The two agree on every box.
static_assert([] {
  for (std::size_t box = 0; box < PaletteBoxCount; ++box)
    if (BoxOfSlot(SlotOfBox(box)) != box) return false;
  return true;
}());

// The catalogue's colour code: 0 is no colour, k = 1..7 is the colour of
// palette slot k - 1.
using ColourNumber = std::int16_t;

constexpr PaletteSlot SlotOfColourNumber(ColourNumber number) {
  return static_cast<PaletteSlot>(number - 1);
}

// The colours of the eight palette boxes, reached by slot.
class PaletteColours {
 public:
  constexpr PaletteColours(std::array<ColourValue, PaletteBoxCount> boxes) : boxes_(boxes) {}

  constexpr ColourValue& operator[](PaletteSlot slot) { return boxes_[BoxOfSlot(slot)]; }
  constexpr const ColourValue& operator[](PaletteSlot slot) const {
    return boxes_[BoxOfSlot(slot)];
  }

  friend constexpr bool operator==(const PaletteColours&, const PaletteColours&) = default;

 private:
  std::array<ColourValue, PaletteBoxCount> boxes_;
};

// What the palette shows when the window opens: the seven colours and a
// silver (empty) selection box.
inline constexpr PaletteColours StartPalette{{colours::Red, colours::Blue, colours::Yellow,
                                              colours::Orange, colours::Cyan, colours::Purple,
                                              colours::Green, colours::Silver}};

}  // namespace irotsumi

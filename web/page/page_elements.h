#pragma once

#include <string>

#include "model/board.h"
#include "model/form_model.h"
#include "model/palette.h"

// The ids of the page's elements that the game writes to, which the page
// generator gives them and the page's module writes through.
namespace irotsumi::page {

inline std::string CellId(CellIndex cell) {
  return "cell" + std::to_string(cell);
}
inline std::string SwatchId(CellIndex cell) {
  return "swatch" + std::to_string(cell);
}
// A bar of the board's decoration, counted in board_geometry's order.
inline std::string BarId(int bar) {
  return "bar" + std::to_string(bar);
}
inline std::string PaletteBoxId(PaletteSlot slot) {
  return "palette" + std::to_string(slot);
}
inline std::string TextBoxId(TextBox box) {
  switch (box) {
    case TextBox::PuzzleNumber:
      return "puzzle-number";
    case TextBox::WrongTouches:
      return "wrong-touches";
    case TextBox::Time:
      break;
  }
  return "time";
}
inline constexpr const char* StatusId = "status";
inline constexpr const char* LiveRegionId = "announcements";

}  // namespace irotsumi::page

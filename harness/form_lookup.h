#pragma once

#include "model/board.h"
#include "model/colour.h"
#include "model/form_model.h"
#include "model/palette.h"

namespace irotsumi::testing {

// The first empty cell of the board, in reading order; -1 on a full board.
constexpr CellIndex FirstEmptyCell(const FormModel& form) {
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (form.CellColour[cell] == EmptyCellColour) return cell;
  return -1;
}

// The first palette slot that shows `colour`; slot 0 where none does.
constexpr PaletteSlot SlotShowing(const FormModel& form, ColourValue colour) {
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    if (form.PaletteColour[slot] == colour) return slot;
  return 0;
}

}  // namespace irotsumi::testing

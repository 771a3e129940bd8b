#pragma once

#include "beep_service.h"
#include "model/board.h"
#include "model/form_model.h"
#include "model/game_state.h"
#include "model/palette.h"
#include "outcomes.h"

namespace irotsumi {

// A mouse button went down on palette box `slot`: remember the slot, which
// is returned.
PaletteSlot PressPaletteBox(GameState& state, PaletteSlot slot);

// A click on a palette box completed: the selection box takes the colour of
// the slot remembered by the press (not of `slot`, which is not read).
ColourChoiceOutcome ClickPaletteBox(FormModel& form, const GameState& state, PaletteSlot slot);

// A click on board cell `cell`: a placement or a wrong touch, then the
// search for empty cells that finds a solved board.
CellClickOutcome ClickCell(FormModel& form, GameState& state, BeepService& beep, CellIndex cell);

}  // namespace irotsumi

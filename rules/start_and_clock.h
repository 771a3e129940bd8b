#pragma once

#include "model/form_model.h"
#include "model/game_state.h"
#include "outcomes.h"

namespace irotsumi {

// Runs once when the window loads: the clock stands still at -1.
EventOutcome StartUp(FormModel& form, GameState& state);

// The set-up button: restarts the clock and the wrong-touch count, and lays
// out the puzzle whose number the puzzle-number box holds, if there is one.
SetUpOutcome SetPuzzle(FormModel& form, GameState& state);

// One tick of the clock: one more second.
TickOutcome TickClock(FormModel& form, GameState& state);

}  // namespace irotsumi

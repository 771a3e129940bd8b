#pragma once

#include <string>
#include <vector>

#include "model/form_model.h"
#include "model/game_state.h"

namespace irotsumi::testing {

// What a game's records must satisfy after any sequence of operations.
// `laid_out` says whether a set-up has found a puzzle yet. Returns one line
// for each broken invariant; empty when all hold.
std::vector<std::string> BrokenInvariants(const FormModel& form, const GameState& state,
                                          bool laid_out);

}  // namespace irotsumi::testing

#pragma once

#include <QString>

#include "model/form_model.h"
#include "model/game_state.h"

namespace irotsumi {

// The operations whose outcome a player who cannot see the window is told.
enum class Outcome { None, SetUp, ColourChoice, CellClick, AnswerToggle };

// Both records of a game at one moment.
struct Records {
  FormModel form;
  GameState state;
};

// What a screen reader should say after an operation, worked out from the
// records before and after it: the outcome of the player's action, then the
// status label's message if a new one appeared. Empty when there is nothing
// to say.
QString Announcement(Outcome outcome, const Records& before, const Records& after);

}  // namespace irotsumi

#pragma once

#include <cstdint>
#include <string>

#include "model/form_model.h"
#include "model/game_state.h"

namespace irotsumi {

// A whole number as the clock writes it: a space in the sign position of a
// number that is not negative (" 5"), a minus sign otherwise ("-1").
std::string NumberToText(std::int64_t number);

// Hours, minutes and seconds of `seconds`, each by NumberToText, joined by
// ":". -1 gives "-1:-1:-1", 90 gives " 0: 1: 30".
std::string ComposeTimeText(std::int16_t seconds);

// Composes the time text of the clock's seconds and shows it in the time
// box. Every operation that shows the time does it through here.
void ShowTime(FormModel& form, GameState& state);

}  // namespace irotsumi

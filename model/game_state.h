#pragma once

#include <cstdint>
#include <string>

#include "palette.h"

namespace irotsumi {

// The tenth wrong touch ends an attempt.
inline constexpr std::int16_t MistakeLimit = 10;

// The game's window-level variables.
struct GameState {
  PaletteSlot SelectedSlot = 0;     // the slot most recently pressed
  std::int16_t MistakeCount = 0;    // wrong touches since the last set-up
  std::int16_t EmptyCount = 0;      // empty cells found by the last cell click
  std::int16_t ElapsedSeconds = 0;  // the clock: -1 before any set-up
  std::string ClockText;            // the last composed time text

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace irotsumi

#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "model/board.h"
#include "model/colour.h"
#include "model/palette.h"

namespace irotsumi {

// What an event did to the clock. A set-up counts from zero, so it starts
// the clock afresh even when it already ran: the new game's first second
// is a whole one.
enum class ClockChange : std::uint8_t { Unchanged, Started, StartedAfresh, Stopped };

// The cells whose look changed: their colour, or whether their answer
// swatch shows.
using CellSet = std::bitset<CellCount>;

// What every event may do besides its own outcome.
struct EventOutcome {
  ClockChange Clock = ClockChange::Unchanged;
  // The status label shows a message it did not show before.
  bool NewMessage = false;
};

// The set-up button.
struct SetUpOutcome : EventOutcome {
  // The puzzle laid out, or none when the puzzle-number text named none;
  // the clock and the wrong-touch count start again either way.
  std::optional<int> Puzzle;
  std::string TextThatNamedNone;
  CellSet CellsChanged;
};

// A click on a palette box: the selection box takes a colour.
struct ColourChoiceOutcome : EventOutcome {
  ColourValue Colour = 0;
  bool SelectionChanged = false;  // the selection box shows another colour
};

// A click on a board cell.
struct CellClickOutcome : EventOutcome {
  enum class Touch : std::uint8_t {
    Placed,   // the empty cell took its answer's colour
    Wrong,    // a wrong touch: a beep, and one more on the count
    Refused,  // after the tenth wrong touch a click changes nothing
  };
  Touch What = Touch::Refused;
  CellIndex Cell = 0;
  ColourValue Colour = 0;         // the colour placed
  std::int16_t WrongTouches = 0;  // the count after the click
  bool TenthWrongTouch = false;   // this wrong touch ended the attempt
  bool Solved = false;            // no empty cell is left
  std::string SolvedTime;         // the time the solved message shows
};

// The show-answer button.
struct AnswersOutcome : EventOutcome {
  bool Shown = false;
};

// ▲ and ▼: a text that is no number is left as it is.
struct StepOutcome : EventOutcome {
  bool Stepped = false;
};

// One tick of the running clock.
struct TickOutcome : EventOutcome {
  std::int16_t Seconds = 0;
};

}  // namespace irotsumi

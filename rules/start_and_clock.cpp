#include "start_and_clock.h"

#include <limits>
#include <string>

#include "clock_and_message.h"
#include "messages.h"
#include "model/puzzle_catalogue.h"
#include "puzzle_number.h"
#include "time_text.h"

namespace irotsumi {
namespace {

constexpr std::int32_t OneSecond = 1000;

}  // namespace

EventOutcome StartUp(FormModel& form, GameState& state) {
  EventOutcome outcome;
  outcome.Clock = SetClockInterval(form, 0);
  state.ElapsedSeconds = -1;
  ShowTime(form, state);
  return outcome;
}

SetUpOutcome SetPuzzle(FormModel& form, GameState& state) {
  SetUpOutcome outcome;
  outcome.Clock = RestartClock(form, OneSecond);
  state.MistakeCount = 0;
  state.ElapsedSeconds = 0;
  form.MistakeText = std::to_string(state.MistakeCount);
  outcome.NewMessage = ShowMessage(form, messages::MistakeRule);
  ShowTime(form, state);

  // A text that is no number, or a number that names no puzzle, leaves the
  // board, the answers and their visibility as they were.
  outcome.Puzzle = PuzzleNamedBy(form.PuzzleNumberText);
  if (!outcome.Puzzle) {
    outcome.TextThatNamedNone = form.PuzzleNumberText;
    return outcome;
  }
  const Puzzle& puzzle = PuzzleCatalogue::At(*outcome.Puzzle);

  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourNumber given = puzzle.Givens[cell];
    const ColourValue start =
        given == 0 ? EmptyCellColour : form.PaletteColour[SlotOfColourNumber(given)];
    // The swatches are hidden afterwards, so a cell looks different when
    // its colour changed or its swatch showed.
    outcome.CellsChanged[cell] = form.CellColour[cell] != start || form.AnswerVisible[cell];
    form.AnswerVisible[cell] = false;
    form.AnswerColour[cell] = form.PaletteColour[SlotOfColourNumber(puzzle.Answer[cell])];
    form.CellColour[cell] = start;
  }
  return outcome;
}

TickOutcome TickClock(FormModel& form, GameState& state) {
  // The seconds are a 16-bit count: after a little over nine hours the
  // clock holds at " 9: 6: 7" rather than wrap to a negative time.
  if (state.ElapsedSeconds < std::numeric_limits<std::int16_t>::max()) ++state.ElapsedSeconds;
  ShowTime(form, state);
  TickOutcome outcome;
  outcome.Seconds = state.ElapsedSeconds;
  return outcome;
}

}  // namespace irotsumi

#include "start_and_clock.h"

#include <limits>
#include <string>

#include "messages.h"
#include "model/puzzle_catalogue.h"
#include "number_text.h"
#include "time_text.h"

namespace irotsumi {
namespace {

constexpr std::int32_t OneSecond = 1000;

}  // namespace

void StartUp(FormModel& form, GameState& state) {
  form.ClockInterval = 0;
  state.ElapsedSeconds = -1;
  ShowTime(form, state);
}

void SetPuzzle(FormModel& form, GameState& state) {
  form.ClockInterval = OneSecond;
  state.MistakeCount = 0;
  state.ElapsedSeconds = 0;
  form.MistakeText = std::to_string(state.MistakeCount);
  form.StatusText = messages::MistakeRule;
  ShowTime(form, state);

  // A text that is no number, or a number that names no puzzle, leaves the
  // board, the answers and their visibility as they were.
  const std::optional<double> number = ReadNumberText(form.PuzzleNumberText);
  if (!number) return;
  const Puzzle* puzzle = PuzzleCatalogue::Find(*number);
  if (puzzle == nullptr) return;

  for (CellIndex cell = 0; cell < CellCount; ++cell) form.AnswerVisible[cell] = false;
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    form.AnswerColour[cell] = form.PaletteColour[SlotOfColourNumber(puzzle->Answer[cell])];
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourNumber given = puzzle->Givens[cell];
    form.CellColour[cell] =
        given == 0 ? EmptyCellColour : form.PaletteColour[SlotOfColourNumber(given)];
  }
}

void TickClock(FormModel& form, GameState& state) {
  // The seconds are a 16-bit count: after a little over nine hours the
  // clock holds at " 9: 6: 7" rather than wrap to a negative time.
  if (state.ElapsedSeconds < std::numeric_limits<std::int16_t>::max()) ++state.ElapsedSeconds;
  ShowTime(form, state);
}

}  // namespace irotsumi

#include "placement.h"

#include <string>

#include "clock_and_message.h"
#include "messages.h"
#include "time_text.h"

namespace irotsumi {

PaletteSlot PressPaletteBox(GameState& state, PaletteSlot slot) {
  state.SelectedSlot = slot;
  return slot;
}

ColourChoiceOutcome ClickPaletteBox(FormModel& form, const GameState& state, PaletteSlot /*slot*/) {
  ColourChoiceOutcome outcome;
  outcome.Colour = form.PaletteColour[state.SelectedSlot];
  outcome.SelectionChanged = form.PaletteColour[SelectionSlot] != outcome.Colour;
  form.PaletteColour[SelectionSlot] = outcome.Colour;
  return outcome;
}

CellClickOutcome ClickCell(FormModel& form, GameState& state, BeepService& beep, CellIndex cell) {
  CellClickOutcome outcome;
  outcome.Cell = cell;
  form.MistakeText = std::to_string(state.MistakeCount);
  ShowTime(form, state);

  if (state.MistakeCount < MistakeLimit) {
    const bool accepted = form.AnswerColour[cell] == form.PaletteColour[SelectionSlot] &&
                          form.CellColour[cell] == EmptyCellColour;
    if (accepted) {
      // The cell takes the colour of the pressed slot, which differs from
      // the selection box only after a press released outside its box.
      form.CellColour[cell] = form.PaletteColour[state.SelectedSlot];
      outcome.What = CellClickOutcome::Touch::Placed;
      outcome.Colour = form.CellColour[cell];
    } else {
      beep.Beep();
      ++state.MistakeCount;
      form.MistakeText = std::to_string(state.MistakeCount);
      outcome.What = CellClickOutcome::Touch::Wrong;
    }
    // The tenth wrong touch stops the clock and empties the time box.
    if (state.MistakeCount >= MistakeLimit) {
      outcome.TenthWrongTouch = true;
      outcome.Clock = SetClockInterval(form, 0);
      form.TimeText.clear();
    }
  }
  outcome.WrongTouches = state.MistakeCount;

  // Being solved is no stored state: every click on a cell counts anew.
  state.EmptyCount = 0;
  for (CellIndex i = 0; i < CellCount; ++i)
    if (form.CellColour[i] == EmptyCellColour) ++state.EmptyCount;
  if (state.EmptyCount == 0) {
    ShowTime(form, state);
    outcome.Solved = true;
    outcome.SolvedTime = state.ClockText;
    outcome.NewMessage = ShowMessage(form, std::string(messages::SolvedBefore) + state.ClockText +
                                               std::string(messages::SolvedAfter));
    // The tenth wrong touch may have stopped the clock already.
    const ClockChange stop = SetClockInterval(form, 0);
    if (stop != ClockChange::Unchanged) outcome.Clock = stop;
    beep.Beep();
  } else if (outcome.TenthWrongTouch) {
    // Shown after the count, unless the click also found the board solved.
    outcome.NewMessage = ShowMessage(form, messages::TooManyMistakes);
  }
  return outcome;
}

}  // namespace irotsumi

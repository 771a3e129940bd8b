#include "placement.h"

#include <string>

#include "messages.h"
#include "time_text.h"

namespace irotsumi {

void PressPaletteBox(GameState& state, PaletteSlot slot) {
  state.SelectedSlot = slot;
}

void ClickPaletteBox(FormModel& form, const GameState& state, PaletteSlot /*slot*/) {
  form.PaletteColour[SelectionSlot] = form.PaletteColour[state.SelectedSlot];
}

void ClickCell(FormModel& form, GameState& state, BeepService& beep, CellIndex cell) {
  form.MistakeText = std::to_string(state.MistakeCount);
  ShowTime(form, state);

  if (state.MistakeCount < MistakeLimit) {
    const bool accepted = form.AnswerColour[cell] == form.PaletteColour[SelectionSlot] &&
                          form.CellColour[cell] == EmptyCellColour;
    if (accepted) {
      // The cell takes the colour of the pressed slot, which differs from
      // the selection box only after a press released outside its box.
      form.CellColour[cell] = form.PaletteColour[state.SelectedSlot];
    } else {
      beep.Beep();
      ++state.MistakeCount;
      form.MistakeText = std::to_string(state.MistakeCount);
    }
    // The tenth wrong touch stops the clock and empties the time box.
    if (state.MistakeCount >= MistakeLimit) {
      form.StatusText = messages::TooManyMistakes;
      form.ClockInterval = 0;
      form.TimeText.clear();
    }
  }

  // Being solved is no stored state: every click on a cell counts anew.
  state.EmptyCount = 0;
  for (CellIndex i = 0; i < CellCount; ++i)
    if (form.CellColour[i] == EmptyCellColour) ++state.EmptyCount;
  if (state.EmptyCount == 0) {
    ShowTime(form, state);
    form.StatusText =
        std::string(messages::SolvedBefore) + state.ClockText + std::string(messages::SolvedAfter);
    form.ClockInterval = 0;
    beep.Beep();
  }
}

}  // namespace irotsumi

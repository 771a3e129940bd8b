#pragma once

#include "model/form_model.h"

namespace irotsumi::testing {

// A copy of a form, with or without its puzzle-number text: a player may
// have typed a megabyte there, which checks after every event need not
// copy when the event cannot read it.
inline FormModel CopyOfForm(const FormModel& form, bool with_number_text) {
  if (with_number_text) return form;
  // The binding names every field of the form, so a field added to
  // FormModel stops this from building until the copy takes it too; only
  // the puzzle-number text is left behind.
  const auto& [cell_colour, answer_colour, answer_visible, palette_colour, puzzle_number_text,
               mistake_text, time_text, status_text, clock_interval] = form;
  return FormModel{.CellColour = cell_colour,
                   .AnswerColour = answer_colour,
                   .AnswerVisible = answer_visible,
                   .PaletteColour = palette_colour,
                   .PuzzleNumberText = {},
                   .MistakeText = mistake_text,
                   .TimeText = time_text,
                   .StatusText = status_text,
                   .ClockInterval = clock_interval};
}

}  // namespace irotsumi::testing

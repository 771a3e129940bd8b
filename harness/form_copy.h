#pragma once

#include "model/form_model.h"

namespace irotsumi::testing {

// A copy of a form, with or without its puzzle-number text: a player may
// have typed a megabyte there, which checks after every event need not
// copy when the event cannot read it.
inline FormModel CopyOfForm(const FormModel& form, bool with_number_text) {
  if (with_number_text) return form;
  FormModel copy;
  copy.CellColour = form.CellColour;
  copy.AnswerColour = form.AnswerColour;
  copy.AnswerVisible = form.AnswerVisible;
  copy.PaletteColour = form.PaletteColour;
  copy.PuzzleNumberText.clear();
  copy.MistakeText = form.MistakeText;
  copy.TimeText = form.TimeText;
  copy.StatusText = form.StatusText;
  copy.ClockInterval = form.ClockInterval;
  return copy;
}

}  // namespace irotsumi::testing

#pragma once

#include <string>

#include "design/spoken_texts.h"
#include "model/form_model.h"

namespace irotsumi::page {

// A cell's name as a screen reader reads it, with its answer while the
// answers show.
inline std::string CellName(const FormModel& form, CellIndex cell) {
  std::string name = spoken::CellName(cell, form.CellColour[cell]);
  if (form.AnswerVisible[cell]) name += spoken::CellAnswer(form.AnswerColour[cell]);
  return name;
}

}  // namespace irotsumi::page

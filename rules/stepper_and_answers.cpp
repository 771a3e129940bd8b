#include "stepper_and_answers.h"

#include <optional>

#include "number_text.h"

namespace irotsumi {
namespace {

constexpr double LowestNumber = 1;
constexpr double HighestNumber = 100;

}  // namespace

// Both bounds are tested on the value before the step, so "99.5" steps up
// to "100.5" and only the next press holds it at "100".
void StepUp(FormModel& form) {
  const std::optional<double> value = ReadNumberText(form.PuzzleNumberText);
  if (!value) return;
  form.PuzzleNumberText = *value >= HighestNumber ? "100" : WriteNumberText(*value + 1);
}

void StepDown(FormModel& form) {
  const std::optional<double> value = ReadNumberText(form.PuzzleNumberText);
  if (!value) return;
  form.PuzzleNumberText = *value <= LowestNumber ? "1" : WriteNumberText(*value - 1);
}

void ToggleAnswers(FormModel& form) {
  // Every write sets all 49 together, so swatch 1 stands for the layer.
  const bool show = !form.AnswerVisible[1];
  for (CellIndex cell = 0; cell < CellCount; ++cell) form.AnswerVisible[cell] = show;
}

}  // namespace irotsumi

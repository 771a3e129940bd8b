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
StepOutcome StepUp(FormModel& form) {
  StepOutcome outcome;
  const std::optional<double> value = ReadNumberText(form.PuzzleNumberText);
  if (!value) return outcome;
  form.PuzzleNumberText = *value >= HighestNumber ? "100" : WriteNumberText(*value + 1);
  outcome.Stepped = true;
  return outcome;
}

StepOutcome StepDown(FormModel& form) {
  StepOutcome outcome;
  const std::optional<double> value = ReadNumberText(form.PuzzleNumberText);
  if (!value) return outcome;
  form.PuzzleNumberText = *value <= LowestNumber ? "1" : WriteNumberText(*value - 1);
  outcome.Stepped = true;
  return outcome;
}

AnswersOutcome ToggleAnswers(FormModel& form) {
  AnswersOutcome outcome;
  outcome.Shown = !AnswersShown(form);
  for (CellIndex cell = 0; cell < CellCount; ++cell) form.AnswerVisible[cell] = outcome.Shown;
  return outcome;
}

}  // namespace irotsumi

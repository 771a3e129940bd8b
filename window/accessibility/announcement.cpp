#include "announcement.h"

#include "model/puzzle_catalogue.h"
#include "rules/number_text.h"
#include "spoken_texts.h"

namespace irotsumi {
namespace {

QString SetUpOutcome(const FormModel& after) {
  // The same lookup as the set-up's own: the puzzle whose number the box
  // held, if there is one.
  const std::optional<double> number = ReadNumberText(after.PuzzleNumberText);
  if (number && PuzzleCatalogue::Find(*number) != nullptr)
    return spoken::PuzzleSetUp(static_cast<int>(*number));
  return spoken::NoPuzzleSetUp(QString::fromStdString(after.PuzzleNumberText));
}

QString CellClickOutcome(const Records& before, const Records& after) {
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourValue now = after.form.CellColour[cell];
    if (now != before.form.CellColour[cell]) return spoken::CellFilled(cell, now);
  }
  if (after.state.MistakeCount != before.state.MistakeCount)
    return spoken::WrongTouch(QString::fromStdString(after.form.MistakeText));
  return {};
}

QString OutcomeOf(Outcome outcome, const Records& before, const Records& after) {
  switch (outcome) {
    case Outcome::None:
      return {};
    case Outcome::SetUp:
      return SetUpOutcome(after.form);
    case Outcome::ColourChoice:
      return spoken::ColourChosen(after.form.PaletteColour[SelectionSlot]);
    case Outcome::CellClick:
      return CellClickOutcome(before, after);
    case Outcome::AnswerToggle:
      // Every toggle sets all 49 swatches alike.
      return spoken::AnswersShown(after.form.AnswerVisible[1]);
  }
  return {};
}

}  // namespace

QString Announcement(Outcome outcome, const Records& before, const Records& after) {
  QString said = OutcomeOf(outcome, before, after);
  if (outcome != Outcome::None && after.form.StatusText != before.form.StatusText &&
      !after.form.StatusText.empty()) {
    if (!said.isEmpty() && !said.endsWith(u'。')) said += u'。';
    said += QString::fromStdString(after.form.StatusText);
  }
  return said;
}

}  // namespace irotsumi

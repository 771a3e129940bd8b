/*
 * Turns the outcome of an event into the text a screen reader is to say. The outcome's type picks
 * the overload, which words the event itself, and WithMessage then adds the status message if it
 * is new.
 */
#include "announcement.h"

#include "spoken_texts.h"

namespace irotsumi {
namespace {

// The outcome, then the new message as a sentence of its own.
QString WithMessage(QString said, const EventOutcome& outcome, const FormModel& form) {
  if (!outcome.NewMessage) return said;
  // With nothing said before it, the message stands alone. Otherwise a 。 is put between them,
  // unless the text already ends in one.
  if (!said.isEmpty() && !said.endsWith(u'。')) said += u'。';
  return said + QString::fromStdString(form.StatusText);
}

}  // namespace

QString Announcement(const SetUpOutcome& outcome, const FormModel& form) {
  // TextThatNamedNone is read only when the outcome holds no puzzle.
  const QString said =
      outcome.Puzzle ? spoken::PuzzleSetUp(*outcome.Puzzle)
                     : spoken::NoPuzzleSetUp(QString::fromStdString(outcome.TextThatNamedNone));
  return WithMessage(said, outcome, form);
}

QString Announcement(const ColourChoiceOutcome& outcome, const FormModel& form) {
  return WithMessage(spoken::ColourChosen(outcome.Colour), outcome, form);
}

QString Announcement(const CellClickOutcome& outcome, const FormModel& form) {
  QString said;
  switch (outcome.What) {
    case CellClickOutcome::Touch::Placed:
      said = spoken::CellFilled(outcome.Cell, outcome.Colour);
      break;
    case CellClickOutcome::Touch::Wrong:
      said = spoken::WrongTouch(QString::number(outcome.WrongTouches));
      break;
    // A refused touch adds no words, so the result is empty unless there is a new message.
    case CellClickOutcome::Touch::Refused:
      break;
  }
  return WithMessage(said, outcome, form);
}

QString Announcement(const AnswersOutcome& outcome, const FormModel& form) {
  return WithMessage(spoken::AnswersShown(outcome.Shown), outcome, form);
}

}  // namespace irotsumi

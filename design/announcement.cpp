/*
 * Turns the outcome of a player's action into one spoken string: each overload picks a phrase for
 * its kind of outcome, then hands it to WithMessage, which adds the form's status text only if the
 * outcome brought a new message.
 */
#include "announcement.h"

#include "spoken_texts.h"

namespace irotsumi {
namespace {

// The outcome, then the new message as a sentence of its own.
std::string WithMessage(std::string said, const EventOutcome& outcome, const FormModel& form) {
  if (!outcome.NewMessage) return said;
  // Several bytes in UTF-8, so it is matched as a string, not as one char.
  constexpr std::string_view fullStop = "。";
  // An empty phrase gets no stop, so the message is not led by a stray "。"; a phrase already
  // ending in one gets no second.
  if (!said.empty() && !said.ends_with(fullStop)) said += fullStop;
  return said + form.StatusText;
}

}  // namespace

std::string Announcement(const SetUpOutcome& outcome, const FormModel& form) {
  const std::string said = outcome.Puzzle ? spoken::PuzzleSetUp(*outcome.Puzzle)
                                          : spoken::NoPuzzleSetUp(outcome.TextThatNamedNone);
  return WithMessage(said, outcome, form);
}

std::string Announcement(const ColourChoiceOutcome& outcome, const FormModel& form) {
  return WithMessage(spoken::ColourChosen(outcome.Colour), outcome, form);
}

std::string Announcement(const CellClickOutcome& outcome, const FormModel& form) {
  std::string said;
  switch (outcome.What) {
    case CellClickOutcome::Touch::Placed:
      said = spoken::CellFilled(outcome.Cell, outcome.Colour);
      break;
    case CellClickOutcome::Touch::Wrong:
      said = spoken::WrongTouch(outcome.WrongTouches);
      break;
    // Leaves the phrase empty: a new message is then spoken alone, and without one the result is
    // empty.
    case CellClickOutcome::Touch::Refused:
      break;
  }
  return WithMessage(said, outcome, form);
}

std::string Announcement(const AnswersOutcome& outcome, const FormModel& form) {
  return WithMessage(spoken::AnswersShown(outcome.Shown), outcome, form);
}

}  // namespace irotsumi

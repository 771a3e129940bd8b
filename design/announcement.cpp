#include "announcement.h"

#include <cstddef>
#include <string_view>

#include "spoken_texts.h"

namespace irotsumi {
namespace {

// What the player typed, as far as a listener can follow it: the first
// QuotedCharacters characters (code points, so that no UTF-8 sequence is
// cut), and "…" for the rest. A 100 kB paste would otherwise be read out
// whole.
constexpr std::size_t QuotedCharacters = 40;

std::string Quoted(std::string_view typed) {
  const auto starts_character = [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  };
  std::size_t characters = 0;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    if (starts_character(typed[at]) && characters++ == QuotedCharacters)
      return std::string(typed.substr(0, at)) + "…";
  }
  return std::string(typed);
}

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
  const std::string said = outcome.Puzzle
                               ? spoken::PuzzleSetUp(*outcome.Puzzle)
                               : spoken::NoPuzzleSetUp(Quoted(outcome.TextThatNamedNone));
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

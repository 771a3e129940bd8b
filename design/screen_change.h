#pragma once

#include <string>

#include "announcement.h"
#include "model/form_model.h"
#include "rules/outcomes.h"

namespace irotsumi {

// What one event changed on screen beyond the texts, the message and the
// clock, which every outcome carries: the cells whose look (and name)
// changed, whether the selection box did, and what a screen reader should
// be told. Both front ends apply an outcome through it.
struct ScreenChange {
  CellSet cells;
  bool selection = false;
  std::string announcement;  // empty: nothing to say
};

namespace screen_change {

inline CellSet CellsRepainted(const SetUpOutcome& outcome) {
  return outcome.CellsChanged;
}
inline CellSet CellsRepainted(const AnswersOutcome&) {
  return CellSet().set();
}
inline CellSet CellsRepainted(const CellClickOutcome& outcome) {
  CellSet placed;
  if (outcome.What == CellClickOutcome::Touch::Placed) placed.set(outcome.Cell);
  return placed;
}
inline CellSet CellsRepainted(const EventOutcome&) {
  return {};
}

inline bool SelectionRepainted(const ColourChoiceOutcome& outcome) {
  return outcome.SelectionChanged;
}
inline bool SelectionRepainted(const EventOutcome&) {
  return false;
}

}  // namespace screen_change

// The change of any event's outcome, read with `form`, the record after
// the event. The events without an announcement of their own (the load,
// the steppers, the tick) say nothing.
template <typename Outcome>
ScreenChange ScreenChangeOf(const Outcome& outcome, const FormModel& form) {
  ScreenChange change{
      screen_change::CellsRepainted(outcome), screen_change::SelectionRepainted(outcome), {}};
  if constexpr (requires { Announcement(outcome, form); })
    change.announcement = Announcement(outcome, form);
  return change;
}

}  // namespace irotsumi

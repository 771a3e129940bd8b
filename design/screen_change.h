#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "announcement.h"
#include "control_designs.h"
#include "model/form_model.h"
#include "rules/outcomes.h"

namespace irotsumi {

// What one event changed on screen: the cells whose look (and name)
// changed, whether the selection box did, each text box's new text, the
// status label's, what the front end's timer does now, and what a screen
// reader should be told. Both front ends apply an outcome through it, as
// ShowStep (show_step.h) computes it.
struct ScreenChange {
  CellSet cells;
  bool selection = false;
  // By TextBox: the box's new text, only where the record's differs from
  // what the box shows.
  std::array<std::optional<std::string>, design::TextBoxCount> texts{};
  std::optional<std::string> status;  // the status label's text, after a new message
  // Empty: the timer goes on as it was. 0: it stops. Otherwise it runs
  // afresh at this interval, so the first tick comes a whole interval after
  // a start, and a set-up's start afresh counts from zero.
  std::optional<std::int32_t> timer;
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

inline std::optional<std::int32_t> TimerAfter(ClockChange clock, const FormModel& form) {
  switch (clock) {
    case ClockChange::Unchanged:
      break;
    case ClockChange::Started:
    case ClockChange::StartedAfresh:
      return form.ClockInterval;
    case ClockChange::Stopped:
      return 0;
  }
  return std::nullopt;
}

}  // namespace screen_change

// The change of any event's outcome, read with `form`, the record after
// the event, but for the text boxes, whose texts only ShowStep knows. The
// events without an announcement of their own (the load, the steppers,
// the tick) say nothing.
template <typename Outcome>
ScreenChange ScreenChangeOf(const Outcome& outcome, const FormModel& form) {
  ScreenChange change;
  change.cells = screen_change::CellsRepainted(outcome);
  change.selection = screen_change::SelectionRepainted(outcome);
  if (outcome.NewMessage) change.status = form.StatusText;
  change.timer = screen_change::TimerAfter(outcome.Clock, form);
  if constexpr (requires { Announcement(outcome, form); })
    change.announcement = Announcement(outcome, form);
  return change;
}

}  // namespace irotsumi

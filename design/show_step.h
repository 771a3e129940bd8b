#pragma once

#include <array>
#include <optional>
#include <string>

#include "control_designs.h"
#include "model/form_model.h"
#include "screen_change.h"

namespace irotsumi {

// The one step by which both front ends show an event's outcome. It keeps
// the text each box shows, typed or written, and turns an outcome into the
// whole screen change, with a box's text in it only where the record's
// differs: then the player's cursor and selection survive, and a long
// typed text is not written again at each tick. A front end applies the
// change with its toolkit's calls and nothing else.
class ShowStep {
 public:
  // `form` is the game's record, which outlives the step. The boxes start
  // with its texts, which each front end writes as it builds them.
  explicit ShowStep(const FormModel& form);

  const std::string& TextShown(TextBox box) const { return shown_[design::IndexOf(box)]; }

  // The player has typed `box`'s new text, which the record now holds. The
  // box shows it already, so no change writes it back.
  void Typed(TextBox box);

  template <typename Outcome>
  ScreenChange ChangeAfter(const Outcome& outcome) {
    ScreenChange change = ScreenChangeOf(outcome, form_);
    change.texts = NewTexts();
    return change;
  }

 private:
  // The record's texts that differ from what the boxes show, from now on
  // shown.
  std::array<std::optional<std::string>, design::TextBoxCount> NewTexts();

  const FormModel& form_;
  std::array<std::string, design::TextBoxCount> shown_;
};

}  // namespace irotsumi

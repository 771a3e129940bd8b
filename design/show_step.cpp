/*
 * Keeps a copy of the text in each box and compares it with the record, so that a changed text is
 * handed out once.
 */
#include "show_step.h"

namespace irotsumi {

ShowStep::ShowStep(const FormModel& form) : form_(form) {
  for (const design::TextBox& box : design::TextBoxes)
    shown_[design::IndexOf(box.shows)] = TextIn(form_, box.shows);
}

void ShowStep::Typed(TextBox box) {
  shown_[design::IndexOf(box)] = TextIn(form_, box);
}

std::array<std::optional<std::string>, design::TextBoxCount> ShowStep::NewTexts() {
  std::array<std::optional<std::string>, design::TextBoxCount> texts;
  for (const design::TextBox& box : design::TextBoxes) {
    std::string& shown = shown_[design::IndexOf(box.shows)];
    const std::string& record = TextIn(form_, box.shows);
    if (shown == record) continue;
    // The copy is updated before the text is handed out, so a second call with an unchanged record
    // yields nothing.
    shown = record;
    texts[design::IndexOf(box.shows)] = record;
  }
  return texts;
}

}  // namespace irotsumi

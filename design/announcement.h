#pragma once

#include <string>

#include "model/form_model.h"
#include "rules/outcomes.h"

namespace irotsumi {

// What a screen reader should say after an action of the player's, in
// UTF-8: its outcome, then the status label's message if a new one
// appeared (read from `form`, the record after the action). Empty when
// there is nothing to say. A typed text that named no puzzle is quoted
// to its first 40 characters and "…"; the status label shows it whole.
std::string Announcement(const SetUpOutcome& outcome, const FormModel& form);
std::string Announcement(const ColourChoiceOutcome& outcome, const FormModel& form);
std::string Announcement(const CellClickOutcome& outcome, const FormModel& form);
std::string Announcement(const AnswersOutcome& outcome, const FormModel& form);

}  // namespace irotsumi

#pragma once

#include <QString>

#include "model/form_model.h"
#include "rules/outcomes.h"

namespace irotsumi {

// What a screen reader should say after an action of the player's: its
// outcome, then the status label's message if a new one appeared (read
// from `form`, the record after the action). Empty when there is nothing
// to say.
QString Announcement(const SetUpOutcome& outcome, const FormModel& form);
QString Announcement(const ColourChoiceOutcome& outcome, const FormModel& form);
QString Announcement(const CellClickOutcome& outcome, const FormModel& form);
QString Announcement(const AnswersOutcome& outcome, const FormModel& form);

}  // namespace irotsumi

#pragma once

#include "model/form_model.h"
#include "outcomes.h"

namespace irotsumi {

// ▲: one up, held at 100. A text that is no number is left as it is.
StepOutcome StepUp(FormModel& form);

// ▼: one down, held at 1. A text that is no number is left as it is.
StepOutcome StepDown(FormModel& form);

// The show-answer button: shows or hides all 49 answer swatches together.
AnswersOutcome ToggleAnswers(FormModel& form);

}  // namespace irotsumi

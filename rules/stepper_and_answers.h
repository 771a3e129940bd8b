#pragma once

#include "model/form_model.h"

namespace irotsumi {

// ▲: one up, held at 100. A text that is no number is left as it is.
void StepUp(FormModel& form);

// ▼: one down, held at 1. A text that is no number is left as it is.
void StepDown(FormModel& form);

// The show-answer button: shows or hides all 49 answer swatches together.
void ToggleAnswers(FormModel& form);

}  // namespace irotsumi

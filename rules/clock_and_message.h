#pragma once

#include <cstdint>
#include <string_view>

#include "model/form_model.h"
#include "outcomes.h"

namespace irotsumi {

// Runs the clock at `interval` milliseconds, or stops it at 0, and says
// what that did: an interval the clock already had changes nothing.
ClockChange SetClockInterval(FormModel& form, std::int32_t interval);

// Starts the clock from zero: afresh when it already ran.
ClockChange RestartClock(FormModel& form, std::int32_t interval);

// Shows `message` in the status label; true when the label showed another.
bool ShowMessage(FormModel& form, std::string_view message);

}  // namespace irotsumi

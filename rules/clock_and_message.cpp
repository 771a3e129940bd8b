/*
 * Writes the clock interval and status text into the form and reports what changed.
 */
#include "clock_and_message.h"

namespace irotsumi {

ClockChange SetClockInterval(FormModel& form, std::int32_t interval) {
  const std::int32_t before = form.ClockInterval;
  form.ClockInterval = interval;
  if (interval == before) return ClockChange::Unchanged;
  if (interval == 0) return ClockChange::Stopped;
  // From 0 to 1000 is Started; from 100 to 1000 is StartedAfresh.
  return before == 0 ? ClockChange::Started : ClockChange::StartedAfresh;
}

ClockChange RestartClock(FormModel& form, std::int32_t interval) {
  // Read before the write; setting 1000 over 1000 still counts as StartedAfresh here.
  const bool running = form.ClockInterval != 0;
  form.ClockInterval = interval;
  return running ? ClockChange::StartedAfresh : ClockChange::Started;
}

bool ShowMessage(FormModel& form, std::string_view message) {
  if (form.StatusText == message) return false;
  form.StatusText = message;
  return true;
}

}  // namespace irotsumi

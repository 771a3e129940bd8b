/*
 * Counts every beep and, while something is watched, records its mistake count, texts and clock
 * interval.
 */
#include "counting_beep.h"

namespace irotsumi::testing {

void CountingBeep::Beep() {
  ++count_;
  if (watched_ == nullptr) return;
  const FormModel& form = watched_->Form();
  moments_.push_back(
      {watched_->State().MistakeCount, form.StatusText, form.TimeText, form.ClockInterval});
}

}  // namespace irotsumi::testing

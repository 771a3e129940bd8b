/*
 * Copies the values at each beep, so later moves leave recorded moments unchanged.
 */
#include "beep_recorder.h"

namespace irotsumi::testing {

void BeepRecorder::Beep() {
  moments_.push_back({state_.MistakeCount, form_.StatusText, form_.TimeText, form_.ClockInterval});
}

}  // namespace irotsumi::testing

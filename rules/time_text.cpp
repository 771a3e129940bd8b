#include "time_text.h"

#include <cmath>
#include <cstdint>

namespace irotsumi {

std::string NumberToText(std::int64_t number) {
  if (number < 0) return "-" + std::to_string(-number);
  return " " + std::to_string(number);
}

std::string ComposeTimeText(std::int16_t seconds) {
  // The hours are held as a single-precision value; they are always whole.
  const float hours = std::floor(static_cast<float>(seconds) / 3600.0f);
  // Minutes are floored before the reduction, so 90 s is 1 min 30 s. Both
  // remainders keep the sign of the dividend: -1 stays -1.
  const std::int32_t minutes =
      static_cast<std::int32_t>(std::floor(static_cast<double>(seconds) / 60.0)) % 60;
  const std::int16_t rest = static_cast<std::int16_t>(seconds % 60);
  return NumberToText(static_cast<std::int64_t>(hours)) + ":" + NumberToText(minutes) + ":" +
         NumberToText(rest);
}

void ShowTime(FormModel& form, GameState& state) {
  state.ClockText = ComposeTimeText(state.ElapsedSeconds);
  form.TimeText = state.ClockText;
}

}  // namespace irotsumi

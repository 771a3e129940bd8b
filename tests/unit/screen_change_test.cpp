// How both front ends' timers follow the game's clock after an event.
#include "design/screen_change.h"

#include <gtest/gtest.h>

#include <optional>

namespace irotsumi::testing {
namespace {

struct TimerCase {
  ClockChange clock;
  std::optional<std::int32_t> timer;
};

class TimerAfterEvent : public ::testing::TestWithParam<TimerCase> {};

// A start and a start afresh both run the timer anew, so that the first
// tick of a new game comes a whole second after its set-up.
TEST_P(TimerAfterEvent, RunsAnewStopsOrGoesOn) {
  FormModel form;
  form.ClockInterval = 1000;
  EXPECT_EQ(screen_change::TimerAfter(GetParam().clock, form), GetParam().timer);
}

INSTANTIATE_TEST_SUITE_P(Table, TimerAfterEvent,
                         ::testing::Values(TimerCase{ClockChange::Unchanged, std::nullopt},
                                           TimerCase{ClockChange::Started, 1000},
                                           TimerCase{ClockChange::StartedAfresh, 1000},
                                           TimerCase{ClockChange::Stopped, 0}));

}  // namespace
}  // namespace irotsumi::testing

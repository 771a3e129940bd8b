/*
 * Checks how seconds become the text of the clock and how a single number is written for it.
 * Hours, minutes and seconds are joined by colons without leading zeros, and a number that is not
 * negative has a space where a minus would stand.
 */
#include "rules/time_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace irotsumi {
namespace {

struct TimeCase {
  std::int16_t seconds;
  const char* text;
};

class TimeTextOf : public ::testing::TestWithParam<TimeCase> {};

// For example, 3725 is 1 * 3600 + 2 * 60 + 5 and gives " 1: 2: 5".
TEST_P(TimeTextOf, JoinsHoursMinutesAndSecondsWithASignPlace) {
  EXPECT_EQ(ComposeTimeText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeTextOf,
    ::testing::Values(TimeCase{-1, "-1:-1:-1"}, TimeCase{0, " 0: 0: 0"}, TimeCase{5, " 0: 0: 5"},
                      TimeCase{59, " 0: 0: 59"}, TimeCase{60, " 0: 1: 0"}, TimeCase{65, " 0: 1: 5"},
                      TimeCase{90, " 0: 1: 30"}, TimeCase{3599, " 0: 59: 59"},
                      TimeCase{3600, " 1: 0: 0"}, TimeCase{3725, " 1: 2: 5"},
                      TimeCase{7199, " 1: 59: 59"}, TimeCase{32767, " 9: 6: 7"}),
    [](const auto& info) {
      const int seconds = info.param.seconds;
      // Test names may not contain a minus sign, so -1 is named "Minus1".
      return seconds < 0 ? "Minus" + std::to_string(-seconds) : std::to_string(seconds);
    });

TEST(NumberToText, PutsASpaceInTheSignPlaceOfANumberThatIsNotNegative) {
  const struct {
    std::int64_t number;
    const char* text;
  } cases[] = {{0, " 0"}, {5, " 5"}, {59, " 59"}, {-1, "-1"}, {-59, "-59"}, {32767, " 32767"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(NumberToText(c.number), c.text);
  }
}

}  // namespace
}  // namespace irotsumi

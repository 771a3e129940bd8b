#include <gtest/gtest.h>

#include "playing.h"

namespace irotsumi::testing {
namespace {

// Start-up stops the clock at -1 and leaves every other field of both
// records at its first value.
TEST(StartUp, StopsTheClockAtMinusOneAndChangesNothingElse) {
  NewGame game;
  game.Load();
  const FormModel& form = game.Form();
  const GameState& state = game.State();
  // The clock's fields one by one, for a readable failure; then the rest.
  EXPECT_EQ(form.ClockInterval, 0);
  EXPECT_EQ(state.ElapsedSeconds, -1);
  EXPECT_EQ(state.ClockText, "-1:-1:-1");
  EXPECT_EQ(form.TimeText, "-1:-1:-1");

  FormModel expected_form;
  expected_form.ClockInterval = 0;
  expected_form.TimeText = "-1:-1:-1";
  GameState expected_state;
  expected_state.ElapsedSeconds = -1;
  expected_state.ClockText = "-1:-1:-1";
  EXPECT_EQ(form, expected_form);
  EXPECT_EQ(state, expected_state);
}

TEST(TickClock, CountsSecondsFromTheSetUp) {
  const struct {
    int ticks;
    const char* text;
  } cases[] = {{1, " 0: 0: 1"}, {60, " 0: 1: 0"}, {90, " 0: 1: 30"}, {3725, " 1: 2: 5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    TestGame game;
    game.SetUp("1");
    game.Tick(c.ticks);
    EXPECT_EQ(game.State().ElapsedSeconds, c.ticks);
    EXPECT_EQ(game.State().ClockText, c.text);
    EXPECT_EQ(game.Form().TimeText, c.text);
    EXPECT_EQ(game.Form().ClockInterval, 1000);
  }
}

TEST(TickClock, TouchesOnlyTheSecondsAndTheTimeTexts) {
  TestGame game;
  game.SetUp("4");
  FormModel form_before = game.Form();
  GameState state_before = game.State();
  game.Tick();
  form_before.TimeText = game.Form().TimeText;
  state_before.ElapsedSeconds = game.State().ElapsedSeconds;
  state_before.ClockText = game.State().ClockText;
  EXPECT_EQ(game.Form(), form_before);
  EXPECT_EQ(game.State(), state_before);
}

// Past 32767 seconds a 16-bit count would wrap to a negative time.
TEST(TickClock, HoldsAtTheTopOfItsCount) {
  TestGame game;
  game.SetUp("1");
  game.Tick(32767);
  EXPECT_EQ(game.State().ElapsedSeconds, 32767);
  EXPECT_EQ(game.Form().TimeText, " 9: 6: 7");
  game.Tick(3);
  EXPECT_EQ(game.State().ElapsedSeconds, 32767);
  EXPECT_EQ(game.State().ClockText, " 9: 6: 7");
  EXPECT_EQ(game.Form().TimeText, " 9: 6: 7");
}

}  // namespace
}  // namespace irotsumi::testing

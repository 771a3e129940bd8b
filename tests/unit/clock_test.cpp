#include <gtest/gtest.h>

#include "game.h"

namespace irotsumi::testing {
namespace {

TEST(StartUp, StopsTheClockAtMinusOne) {
  FormModel form;
  GameState state;
  StartUp(form, state);
  EXPECT_EQ(form.ClockInterval, 0);
  EXPECT_EQ(state.ElapsedSeconds, -1);
  EXPECT_EQ(state.ClockText, "-1:-1:-1");
  EXPECT_EQ(form.TimeText, "-1:-1:-1");
}

TEST(StartUp, ChangesNothingElse) {
  FormModel form;
  GameState state;
  StartUp(form, state);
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
    Game game;
    game.SetUp("1");
    game.Tick(c.ticks);
    EXPECT_EQ(game.state.ElapsedSeconds, c.ticks);
    EXPECT_EQ(game.state.ClockText, c.text);
    EXPECT_EQ(game.form.TimeText, c.text);
    EXPECT_EQ(game.form.ClockInterval, 1000);
  }
}

TEST(TickClock, TouchesOnlyTheSecondsAndTheTimeTexts) {
  Game game;
  game.SetUp("4");
  FormModel form_before = game.form;
  GameState state_before = game.state;
  game.Tick();
  form_before.TimeText = game.form.TimeText;
  state_before.ElapsedSeconds = game.state.ElapsedSeconds;
  state_before.ClockText = game.state.ClockText;
  EXPECT_EQ(game.form, form_before);
  EXPECT_EQ(game.state, state_before);
}

// Past 32767 seconds a 16-bit count would wrap to a negative time.
TEST(TickClock, HoldsAtTheTopOfItsCount) {
  Game game;
  game.SetUp("1");
  game.Tick(32767);
  EXPECT_EQ(game.state.ElapsedSeconds, 32767);
  EXPECT_EQ(game.form.TimeText, " 9: 6: 7");
  game.Tick(3);
  EXPECT_EQ(game.state.ElapsedSeconds, 32767);
  EXPECT_EQ(game.state.ClockText, " 9: 6: 7");
  EXPECT_EQ(game.form.TimeText, " 9: 6: 7");
}

}  // namespace
}  // namespace irotsumi::testing

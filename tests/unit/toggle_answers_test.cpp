/*
 * Tests the button that shows and hides the answers. Its first press does opposite things before
 * and after a set-up, because a new form starts with the answers visible and a set-up hides them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "playing.h"

namespace irotsumi::testing {
namespace {

// Both helpers look at every cell, so a board with some answers shown fails either one.
bool AllShown(const FormModel& form) {
  return std::all_of(form.AnswerVisible.begin(), form.AnswerVisible.end(),
                     [](bool v) { return v; });
}
bool AllHidden(const FormModel& form) {
  return std::none_of(form.AnswerVisible.begin(), form.AnswerVisible.end(),
                      [](bool v) { return v; });
}

TEST(ToggleAnswers, BeforeAnySetUpFirstHidesThenShowsAll) {
  TestGame game;
  game.ClickShowAnswers();
  EXPECT_TRUE(AllHidden(game.Form()));
  game.ClickShowAnswers();
  EXPECT_TRUE(AllShown(game.Form()));
}

TEST(ToggleAnswers, AfterASetUpFirstShowsThenHidesAll) {
  TestGame game;
  game.SetUp("6");
  ASSERT_TRUE(AllHidden(game.Form()));
  game.ClickShowAnswers();
  EXPECT_TRUE(AllShown(game.Form()));
  game.ClickShowAnswers();
  EXPECT_TRUE(AllHidden(game.Form()));
}

TEST(ToggleAnswers, LeavesTheGameAlone) {
  TestGame game;
  game.SetUp("2");
  game.Tick(12);
  game.ChooseColourNumber(3);
  game.ClickCell(0);
  // Copies from before the press. The expected form differs from the copy in the visible answers
  // alone, so any other change to the form, the clock or the counts fails the comparison.
  const FormModel form_before = game.Form();
  const GameState state_before = game.State();
  game.ClickShowAnswers();
  FormModel expected = form_before;
  expected.AnswerVisible.fill(true);
  EXPECT_EQ(game.Form(), expected);
  EXPECT_EQ(game.State(), state_before);
}

}  // namespace
}  // namespace irotsumi::testing

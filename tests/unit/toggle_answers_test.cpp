#include <gtest/gtest.h>

#include <algorithm>

#include "game.h"

namespace irotsumi::testing {
namespace {

bool AllShown(const FormModel& form) {
  return std::all_of(form.AnswerVisible.begin(), form.AnswerVisible.end(),
                     [](bool v) { return v; });
}
bool AllHidden(const FormModel& form) {
  return std::none_of(form.AnswerVisible.begin(), form.AnswerVisible.end(),
                      [](bool v) { return v; });
}

TEST(ToggleAnswers, BeforeAnySetUpFirstHidesThenShowsAll) {
  Game game;
  ToggleAnswers(game.form);
  EXPECT_TRUE(AllHidden(game.form));
  ToggleAnswers(game.form);
  EXPECT_TRUE(AllShown(game.form));
}

TEST(ToggleAnswers, AfterASetUpFirstShowsThenHidesAll) {
  Game game;
  game.SetUp("6");
  ASSERT_TRUE(AllHidden(game.form));
  ToggleAnswers(game.form);
  EXPECT_TRUE(AllShown(game.form));
  ToggleAnswers(game.form);
  EXPECT_TRUE(AllHidden(game.form));
}

TEST(ToggleAnswers, LeavesTheGameAlone) {
  Game game;
  game.SetUp("2");
  game.Tick(12);
  game.ChooseColourNumber(3);
  game.Click(0);
  const FormModel form_before = game.form;
  const GameState state_before = game.state;
  ToggleAnswers(game.form);
  FormModel expected = form_before;
  expected.AnswerVisible.fill(true);
  EXPECT_EQ(game.form, expected);
  EXPECT_EQ(game.state, state_before);
}

}  // namespace
}  // namespace irotsumi::testing

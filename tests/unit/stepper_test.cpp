/*
 * Tests the two buttons that step the puzzle number, through the text they leave in the box.
 * AfterPress types a text into a new game, presses one stepper and returns the resulting text, and
 * the table runs each of its texts through both directions. The other tests press repeatedly in
 * one game, where each step has to read back what the step before it wrote.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/test_game.h"
#include "model/form_model.h"
#include "rules/number_text.h"

namespace irotsumi::testing {
namespace {

// The puzzle-number text after one press of a stepper on `text`.
// A press says whether it stepped: a text that is no number stays.
std::string AfterPress(StepOutcome (Game::*stepper)(), const std::string& text) {
  // A new game for each press keeps the up and down results of one text independent of each other.
  NewGame game;
  game.Type(TextBox::PuzzleNumber, text);
  // Stepped tells whether the text was read as a number, not whether it changed: 100 stepped up
  // stays 100 and still counts as stepped.
  const bool stepped = (game.*stepper)().Stepped;
  EXPECT_EQ(stepped, ReadNumberText(text).has_value()) << text.substr(0, 20);
  return game.Form().PuzzleNumberText;
}

std::string AfterStepUp(const std::string& text) {
  return AfterPress(&Game::ClickStepUp, text);
}
std::string AfterStepDown(const std::string& text) {
  return AfterPress(&Game::ClickStepDown, text);
}

// A text with the texts expected after one step up and one step down. Up adds 1 to a value below
// 100 and otherwise gives 100, so 99.5 becomes 100.5 but 100.5 becomes 100. Down takes 1 from a
// value above 1 and otherwise gives 1, so 2 becomes 1 and -3 becomes 1 as well.
struct StepCase {
  const char* before;
  const char* up;
  const char* down;
};

class Stepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(Stepping, UpAndDown) {
  EXPECT_EQ(AfterStepUp(GetParam().before), GetParam().up);
  EXPECT_EQ(AfterStepDown(GetParam().before), GetParam().down);
}

// The bounds are tested on the value before the step.
INSTANTIATE_TEST_SUITE_P(
    Table, Stepping,
    ::testing::Values(StepCase{"1", "2", "1"}, StepCase{"2", "3", "1"}, StepCase{"10", "11", "9"},
                      StepCase{"99", "100", "98"}, StepCase{"100", "100", "99"},
                      StepCase{"150", "100", "149"}, StepCase{"0", "1", "1"},
                      StepCase{"-3", "-2", "1"}, StepCase{"2.5", "3.5", "1.5"},
                      StepCase{"99.5", "100.5", "98.5"}, StepCase{"100.5", "100", "99.5"},
                      StepCase{"0.5", "1.5", "1"}, StepCase{"\uFF11\uFF10", "11", "9"},  // １０
                      StepCase{" 5 ", "6", "4"}, StepCase{"5e1", "51", "49"},
                      StepCase{"+7", "8", "6"}, StepCase{"-0", "1", "1"}));

// Ninety-nine presses walk the whole range one by one; the next one stays.
TEST(Steppers, WalkTheWholeRangeAndStayAtItsEnd) {
  // Both walks cover the same range in opposite directions: 1 + 99 is 100, and 100 - 99 is 1. Each
  // starts at the bound that its button moves away from.
  const struct {
    const char* button;
    StepOutcome (Game::*press)();
    int from;
    int step;
  } walks[] = {{"▲", &Game::ClickStepUp, 1, +1}, {"▼", &Game::ClickStepDown, 100, -1}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.button);
    NewGame game;
    game.Type(TextBox::PuzzleNumber, std::to_string(walk.from));
    for (int press = 1; press <= 99; ++press) {
      (game.*walk.press)();
      ASSERT_EQ(game.Form().PuzzleNumberText, std::to_string(walk.from + press * walk.step));
    }
    (game.*walk.press)();
    EXPECT_EQ(game.Form().PuzzleNumberText, std::to_string(walk.from + 99 * walk.step));
  }
}

TEST(StepDown, StepsOneAndAHalfBelowTheBoundThenHolds) {
  NewGame game;
  // A reference to the game's own form, so every check below sees the text as the latest press
  // left it.
  const FormModel& form = game.Form();
  game.Type(TextBox::PuzzleNumber, "1.5");
  game.ClickStepDown();
  EXPECT_EQ(form.PuzzleNumberText, "0.5");
  // 0.5 is not above 1, so this press gives the bound itself and the text goes up.
  game.ClickStepDown();
  EXPECT_EQ(form.PuzzleNumberText, "1");
}

TEST(Steppers, LeaveATextThatIsNoNumberAsItIs) {
  // The last text is a mebibyte of letters, to show that length alone changes nothing. Traces show
  // its first 20 characters so that a failure stays readable.
  const std::string texts[] = {"",
                               " ",
                               "abc",
                               "inf",
                               "nan",
                               "0x10",
                               "1e400",
                               "1 0",
                               "+-1",
                               ".",
                               "1e",
                               "\u4E00",
                               std::string(1 << 20, 'x')};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    EXPECT_EQ(AfterStepUp(text), text);
    EXPECT_EQ(AfterStepDown(text), text);
  }
}

TEST(Steppers, ChangeNothingButThePuzzleNumber) {
  NewGame game;
  const FormModel& form = game.Form();
  game.Type(TextBox::PuzzleNumber, "5");
  game.ClickStepUp();
  game.ClickStepDown();
  game.ClickStepDown();
  // The presses go 5, 6, 5, 4. Comparing with an otherwise untouched form catches a change to any
  // compared field.
  FormModel expected;
  expected.PuzzleNumberText = "4";
  EXPECT_EQ(form, expected);
}

TEST(Steppers, StepTheLargestNumberWithoutAnExponent) {
  NewGame game;
  const FormModel& form = game.Form();
  // This is the largest finite double. Neighbouring doubles are so far apart here that taking 1
  // away rounds back to the same value, which has 309 digits when written in full.
  game.Type(TextBox::PuzzleNumber, "1.7976931348623157e308");
  game.ClickStepDown();
  EXPECT_EQ(form.PuzzleNumberText.find_first_not_of("0123456789"), std::string::npos);
  game.ClickStepDown();  // the long text reads back
  EXPECT_EQ(form.PuzzleNumberText.size(), 309u);
  game.ClickStepUp();
  EXPECT_EQ(form.PuzzleNumberText, "100");
}

}  // namespace
}  // namespace irotsumi::testing

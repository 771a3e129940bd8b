/*
 * Plays clicks on board cells through a test game and checks the cells, the wrong-touch count, the
 * texts, the clock and the beeps. The fixture starts puzzle 1 and lets 90 seconds pass, so its
 * tests share a known time of 1 minute 30. Recorded beeps show the order of writes within a click,
 * because each keeps what the game showed when it was asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "playing.h"

namespace irotsumi::testing {
namespace {

// Puzzle 1, top row: answer 2 7 5 4 6 1 3, givens . . 5 . . 1 .
constexpr CellIndex BlueCell = 0;   // empty, answer blue
constexpr CellIndex GreenCell = 1;  // empty, answer green
// A given cell counts as a wrong touch even with its own colour in hand, so clicking it is the
// plain way to raise the count.
constexpr CellIndex GivenCyanCell = 2;

class ClickCellOnPuzzleOne : public ::testing::Test {
 protected:
  void SetUp() override {
    game.SetUp("1");
    game.Tick(90);
  }
  TestGame game;
};

TEST_F(ClickCellOnPuzzleOne, AcceptsTheAnswerColourOnAnEmptyCell) {
  game.Choose(1);  // blue
  // Typing over both boxes proves that a click writes the count and time afresh from the game's
  // state.
  game.Type(TextBox::WrongTouches, "typed");
  game.Type(TextBox::Time, "typed");
  // The whole form is compared with this copy, so a change to a field not listed below fails the
  // test.
  FormModel expected = game.Form();
  game.ClickCell(BlueCell);
  expected.CellColour[BlueCell] = colours::Blue;
  expected.MistakeText = "0";
  expected.TimeText = " 0: 1: 30";
  EXPECT_EQ(game.Form(), expected);
  EXPECT_EQ(game.beep.Count(), 0);
  EXPECT_EQ(game.State().MistakeCount, 0);
  EXPECT_EQ(game.State().ClockText, " 0: 1: 30");
  // Puzzle 1 has 11 givens, which leaves 49 - 11 = 38 empty cells, and this click fills one.
  EXPECT_EQ(game.State().EmptyCount, 37);
}

struct WrongTouch {
  const char* name;
  PaletteSlot colour_in_hand;  // -1: no colour chosen yet
  CellIndex filled_first;      // -1: none
  CellIndex clicked;
};

class WrongTouches : public ::testing::TestWithParam<WrongTouch> {};

TEST_P(WrongTouches, BeepAndCountButChangeNoCell) {
  const WrongTouch& touch = GetParam();
  TestGame game;
  game.SetUp("1");
  if (touch.colour_in_hand >= 0) game.Choose(touch.colour_in_hand);
  // This first click is a right one and adds no mistake, so the count of 1 below comes from the
  // second click alone.
  if (touch.filled_first >= 0) game.ClickCell(touch.filled_first);
  const FormModel before = game.Form();
  game.ClickCell(touch.clicked);

  EXPECT_EQ(game.Form().CellColour, before.CellColour);
  EXPECT_EQ(game.State().MistakeCount, 1);
  EXPECT_EQ(game.Form().MistakeText, "1");
  EXPECT_EQ(game.Form().StatusText, RuleMessage);
  EXPECT_EQ(game.Form().ClockInterval, 1000);
  ASSERT_EQ(game.beep.Count(), 1);
  EXPECT_EQ(game.beep.Moments()[0].MistakeCount, 0);  // the beep comes before the count
}

// Palette slots count from 0 and colour numbers from 1, so slot 4 is cyan, number 5, and slot 1 is
// blue, number 2.
INSTANTIATE_TEST_SUITE_P(
    ClickCell, WrongTouches,
    ::testing::Values(WrongTouch{"GivenCellInItsOwnColour", 4, -1, GivenCyanCell},
                      WrongTouch{"FilledCellInItsOwnColour", 1, BlueCell, BlueCell},
                      WrongTouch{"EmptyCellInAnotherColour", 1, -1, GreenCell},
                      WrongTouch{"EmptyCellWithNoColourChosen", -1, -1, BlueCell},
                      WrongTouch{"EmptyCellWithTheSelectionBoxPressed", SelectionSlot, -1,
                                 BlueCell}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickCellOnPuzzleOne, TheTenthWrongTouchStopsTheAttempt) {
  // Nine touches stop just short of the limit, to show that the attempt is still running then.
  for (int touch = 1; touch <= 9; ++touch) game.ClickCell(GivenCyanCell);
  EXPECT_EQ(game.Form().StatusText, RuleMessage);
  EXPECT_EQ(game.Form().ClockInterval, 1000);
  EXPECT_EQ(game.Form().MistakeText, "9");

  game.ClickCell(GivenCyanCell);
  EXPECT_EQ(game.State().MistakeCount, 10);
  EXPECT_EQ(game.Form().MistakeText, "10");
  EXPECT_EQ(game.Form().StatusText, StopMessage);
  EXPECT_EQ(game.Form().ClockInterval, 0);
  // The stop blanks only the box on the form; the state keeps the time, as the next line shows.
  EXPECT_EQ(game.Form().TimeText, "");
  EXPECT_EQ(game.State().ClockText, " 0: 1: 30");
  // One beep for each wrong touch: the stop adds none of its own.
  EXPECT_EQ(game.beep.Count(), 10);
}

TEST_F(ClickCellOnPuzzleOne, AfterTheStopClicksOnlyRewriteTheTexts) {
  for (int touch = 1; touch <= 10; ++touch) game.ClickCell(GivenCyanCell);
  // With blue in hand a click on the blue cell would be right during an attempt, so the loop below
  // also shows that a stopped board takes no colour.
  game.Choose(1);  // blue, the answer of an empty cell
  game.Type(TextBox::WrongTouches, "typed");
  const FormModel before = game.Form();

  for (CellIndex cell : {BlueCell, GreenCell, GivenCyanCell}) {
    SCOPED_TRACE(cell);
    game.ClickCell(cell);
    EXPECT_EQ(game.Form().CellColour, before.CellColour);
    EXPECT_EQ(game.State().MistakeCount, 10);
    EXPECT_EQ(game.Form().MistakeText, "10");
    EXPECT_EQ(game.Form().TimeText, " 0: 1: 30");  // the stopped time comes back
    EXPECT_EQ(game.Form().StatusText, StopMessage);
    EXPECT_EQ(game.Form().ClockInterval, 0);
    EXPECT_EQ(game.State().EmptyCount, 38);
  }
  // Still the ten beeps from before the stop, so the three later clicks were silent.
  EXPECT_EQ(game.beep.Count(), 10);
}

TEST_F(ClickCellOnPuzzleOne, AClickOnACompletedBoardIsAWrongTouchAndSolvesAgain) {
  game.ClickCell(GivenCyanCell);
  FillByAnswer(game, 1);
  // One beep came from the wrong touch and one from solving the board.
  ASSERT_EQ(game.beep.Count(), 2);
  game.ClickCell(BlueCell);

  EXPECT_EQ(game.State().MistakeCount, 2);
  EXPECT_EQ(game.Form().MistakeText, "2");
  EXPECT_EQ(game.Form().StatusText, SolvedMessage(" 0: 1: 30"));
  EXPECT_EQ(game.Form().TimeText, " 0: 1: 30");
  EXPECT_EQ(game.Form().ClockInterval, 0);
  // The extra click beeps twice, for the wrong touch and for the board found solved again, which
  // makes entries 2 and 3.
  ASSERT_EQ(game.beep.Count(), 4);
  EXPECT_EQ(game.beep.Moments()[2].MistakeCount, 1);  // the wrong touch, before the count
  EXPECT_EQ(game.beep.Moments()[3].MistakeCount, 2);  // the solved beep, after the message
  EXPECT_EQ(game.beep.Moments()[3].StatusText, SolvedMessage(" 0: 1: 30"));
}

TEST_F(ClickCellOnPuzzleOne, ATenthWrongTouchOnACompletedBoardShowsTheSolvedMessage) {
  for (int touch = 1; touch <= 9; ++touch) game.ClickCell(GivenCyanCell);
  FillByAnswer(game, 1);
  // Nine wrong touches and one solved board make ten beeps; the last click adds two more.
  ASSERT_EQ(game.beep.Count(), 10);
  game.ClickCell(GivenCyanCell);

  EXPECT_EQ(game.State().MistakeCount, 10);
  EXPECT_EQ(game.Form().MistakeText, "10");
  // The tenth wrong touch would otherwise stop the attempt, but on a full board the solved message
  // wins and the time stays on show.
  EXPECT_EQ(game.Form().StatusText, SolvedMessage(" 0: 1: 30"));
  EXPECT_EQ(game.Form().TimeText, " 0: 1: 30");
  EXPECT_EQ(game.Form().ClockInterval, 0);
  ASSERT_EQ(game.beep.Count(), 12);
  // The last beep already sees the time, so the text is written before the solved beep.
  EXPECT_EQ(game.beep.Moments()[11].TimeText, " 0: 1: 30");
}

// A fresh board has no empty cell, so a wrong touch also counts as solving it. That explains the
// two beeps, and the -1 in each part of the time comes from a clock that was never started.
TEST(ClickCellBeforeAnySetUp, IsAWrongTouchOnABoardWithNoEmptyCell) {
  for (CellIndex cell : {0, 3, 24, 48}) {
    SCOPED_TRACE(cell);
    TestGame game;
    const FormModel fresh;
    game.ClickCell(cell);
    EXPECT_EQ(game.Form().CellColour, fresh.CellColour);
    EXPECT_EQ(game.State().MistakeCount, 1);
    EXPECT_EQ(game.Form().MistakeText, "1");
    EXPECT_EQ(game.State().EmptyCount, 0);
    EXPECT_EQ(game.Form().StatusText, "正解です。時間は-1:-1:-1でした。");
    EXPECT_EQ(game.Form().TimeText, "-1:-1:-1");
    EXPECT_EQ(game.Form().ClockInterval, 0);
    EXPECT_EQ(game.beep.Count(), 2);
  }
}

// A press released outside its box changes the slot but not the selection
// box: the test still uses the selection box, the cell takes the slot.
TEST_F(ClickCellOnPuzzleOne, APressWithoutItsClickPaintsThePressedColour) {
  game.Choose(1);           // blue in hand
  game.PressPaletteBox(3);  // orange pressed, never clicked
  game.ClickCell(BlueCell);
  // The test passed because the selection box still held blue, the cell's answer, while the paint
  // came from slot 3.
  EXPECT_EQ(game.Form().CellColour[BlueCell], colours::Orange);
  EXPECT_EQ(game.beep.Count(), 0);
  EXPECT_EQ(game.State().EmptyCount, 37);

  game.ClickCell(GreenCell);  // still tested against blue: wrong
  EXPECT_EQ(game.Form().CellColour[GreenCell], EmptyCellColour);
  EXPECT_EQ(game.State().MistakeCount, 1);
}

TEST_F(ClickCellOnPuzzleOne, ThePressedSelectionBoxPaintsItsOwnColour) {
  game.Choose(1);
  // Now the slot in use is the selection box itself, which still holds blue, so the test and the
  // paint agree. With no colour chosen before, the same press gives a wrong touch, as a case above
  // shows.
  game.Choose(SelectionSlot);
  game.ClickCell(BlueCell);
  EXPECT_EQ(game.Form().CellColour[BlueCell], colours::Blue);
  EXPECT_EQ(game.State().MistakeCount, 0);
}

}  // namespace
}  // namespace irotsumi::testing

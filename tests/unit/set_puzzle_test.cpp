/*
 * Tests what a set-up resets, what it lays out and what it leaves alone. Two helpers hold the
 * expectations: one for the attempt itself, which starts afresh whatever the text says, and one
 * for the board, which has to match the catalogue's puzzle. PlaySomeOfPuzzleThree brings a game
 * into a used state, so that the tests can tell a value that was reset or kept from one that was
 * never touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "playing.h"

namespace irotsumi::testing {
namespace {

// Steps 1 to 7 of a set-up, which run whatever the puzzle-number text says.
void ExpectFreshAttempt(const TestGame& game) {
  EXPECT_EQ(game.Form().ClockInterval, 1000);
  EXPECT_EQ(game.State().MistakeCount, 0);
  EXPECT_EQ(game.State().ElapsedSeconds, 0);
  EXPECT_EQ(game.Form().MistakeText, "0");
  EXPECT_EQ(game.Form().StatusText, RuleMessage);
  EXPECT_EQ(game.State().ClockText, " 0: 0: 0");
  EXPECT_EQ(game.Form().TimeText, " 0: 0: 0");
}

// Checks the whole board against the catalogue: answers hidden, answer colours in place, givens
// coloured. A given of 0 marks a cell the player has to fill, which must show the empty colour.
void ExpectLaidOut(const FormModel& form, int number) {
  const Puzzle& puzzle = PuzzleCatalogue::At(number);
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_FALSE(form.AnswerVisible[cell]);
    EXPECT_EQ(form.AnswerColour[cell], ColourOfNumber(puzzle.Answer[cell]));
    const ColourNumber given = puzzle.Givens[cell];
    EXPECT_EQ(form.CellColour[cell], given == 0 ? EmptyCellColour : ColourOfNumber(given));
  }
}

TEST(SetPuzzle, LaysOutPuzzleOneFromTheStartText) {
  TestGame game;
  game.ClickSetUp();
  ExpectFreshAttempt(game);
  ExpectLaidOut(game.Form(), 1);
  EXPECT_EQ(game.Form().CellColour[2], 0x00FFFF00u);  // given cyan
  EXPECT_EQ(game.Form().CellColour[0], EmptyCellColour);
  EXPECT_EQ(game.Form().AnswerColour[0], 0x00FF0000u);  // answer blue
  EXPECT_EQ(game.Form().PuzzleNumberText, "1");
}

TEST(SetPuzzle, LaysOutEachPuzzleWithItsEmptyCells) {
  // Entry number - 1 belongs to puzzle number, so puzzle 4 has 40 empty cells.
  const int empty_cells[] = {38, 39, 38, 40, 37, 38, 37, 38, 37, 37};
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    TestGame game;
    game.SetUp(std::to_string(number));
    ExpectLaidOut(game.Form(), number);
    EXPECT_EQ(
        std::count(game.Form().CellColour.begin(), game.Form().CellColour.end(), EmptyCellColour),
        empty_cells[number - 1]);
  }
}

TEST(SetPuzzle, ReadsTheNumberInAnyAcceptedForm) {
  // All of these read as a whole number from 1 to 10: full-width digits, blanks around the number
  // (the full-width one too), a sign, leading zeros, a zero fraction, and an exponent, as 0.3e1 is
  // 3.
  const struct {
    const char* text;
    int number;
  } cases[] = {{"\uFF11\uFF10", 10}, {" 3 ", 3},          {"3.0", 3}, {"+3", 3},
               {"0.3e1", 3},         {"\u3000\uFF17", 7}, {"007", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TestGame game;
    game.SetUp(c.text);
    ExpectLaidOut(game.Form(), c.number);
    EXPECT_EQ(game.Form().PuzzleNumberText, c.text);  // read, never rewritten
  }
}

// A game in the middle of things: answers shown, a cell placed, two wrong
// touches, some seconds gone, a colour in hand.
void PlaySomeOfPuzzleThree(TestGame& game) {
  // The clicks depend on puzzle 3 itself: cell 0 is empty, cell 1 has a different answer from cell
  // 0, and cell 2 is a given.
  game.SetUp("3");
  game.Tick(42);
  const Puzzle& puzzle = PuzzleCatalogue::At(3);
  game.ChooseColourNumber(puzzle.Answer[0]);
  game.ClickCell(0);
  game.ClickCell(2);  // a given: wrong touch
  game.ClickCell(1);  // another colour's cell: wrong touch
  game.ClickShowAnswers();
  // Confirms those facts about the board. A failed ASSERT returns from this helper alone, so the
  // calling test still runs on.
  ASSERT_EQ(game.State().MistakeCount, 2);
}

// Whole numbers outside 1 to 10, a fraction between two puzzles, and texts that do not read as a
// number at all, among them 1e400, which is too large for a double.
const char* const TextsNamingNoPuzzle[] = {"11", "abc", "0",     "2.5", "100",
                                           "-1", "",    "1e400", "inf", "1 0"};

TEST(SetPuzzle, ANumberNamingNoPuzzleLeavesTheBoardAsItWas) {
  for (const char* text : TextsNamingNoPuzzle) {
    SCOPED_TRACE(text);
    TestGame game;
    PlaySomeOfPuzzleThree(game);
    const FormModel before = game.Form();
    game.SetUp(text);
    ExpectFreshAttempt(game);
    EXPECT_EQ(game.Form().CellColour, before.CellColour);
    EXPECT_EQ(game.Form().AnswerColour, before.AnswerColour);
    EXPECT_EQ(game.Form().AnswerVisible, before.AnswerVisible);
    EXPECT_EQ(game.Form().PaletteColour, before.PaletteColour);
  }
}

TEST(SetPuzzle, ANumberNamingNoPuzzleBeforeAnySetUpKeepsTheStartColours) {
  for (const char* text : TextsNamingNoPuzzle) {
    SCOPED_TRACE(text);
    TestGame game;
    game.SetUp(text);
    ExpectFreshAttempt(game);
    // A form that no game has touched holds the start colours to compare with.
    const FormModel fresh;
    EXPECT_EQ(game.Form().CellColour, fresh.CellColour);
    EXPECT_EQ(game.Form().AnswerColour, fresh.AnswerColour);
    EXPECT_EQ(game.Form().AnswerVisible, fresh.AnswerVisible);
  }
}

TEST(SetPuzzle, DuringAGameStartsTheAttemptAgain) {
  TestGame game;
  PlaySomeOfPuzzleThree(game);
  game.SetUp("3");
  ExpectFreshAttempt(game);
  ExpectLaidOut(game.Form(), 3);  // the placed cell is empty again
}

TEST(SetPuzzle, AfterTheStopStartsTheClockAgain) {
  TestGame game;
  game.SetUp("5");
  // No colour has been chosen, and ten touches of the same cell reach the limit. The check of the
  // clock below makes sure that the next set-up really begins from a stopped game.
  for (int touch = 0; touch < 10; ++touch) game.ClickCell(0);
  ASSERT_EQ(game.Form().ClockInterval, 0);
  game.SetUp("8");
  ExpectFreshAttempt(game);
  ExpectLaidOut(game.Form(), 8);
}

TEST(SetPuzzle, KeepsTheColourInHandAndTheEmptyCount) {
  TestGame game;
  PlaySomeOfPuzzleThree(game);
  // Choosing slot 5 puts its colour in hand, and the press alone then moves the selected slot to 2
  // without changing that colour. The two now disagree, so the test shows that a set-up keeps both
  // rather than deriving one from the other.
  game.Choose(5);
  game.PressPaletteBox(2);  // a press released elsewhere
  const std::int16_t empty_count = game.State().EmptyCount;
  game.SetUp("9");
  EXPECT_EQ(game.State().SelectedSlot, 2);
  EXPECT_EQ(game.Form().PaletteColour[SelectionSlot], colours::Purple);
  EXPECT_EQ(game.State().EmptyCount, empty_count);
}

}  // namespace
}  // namespace irotsumi::testing

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game.h"

namespace irotsumi::testing {
namespace {

// Steps 1 to 7 of a set-up, which run whatever the puzzle-number text says.
void ExpectFreshAttempt(const Game& game) {
  EXPECT_EQ(game.form.ClockInterval, 1000);
  EXPECT_EQ(game.state.MistakeCount, 0);
  EXPECT_EQ(game.state.ElapsedSeconds, 0);
  EXPECT_EQ(game.form.MistakeText, "0");
  EXPECT_EQ(game.form.StatusText, RuleMessage);
  EXPECT_EQ(game.state.ClockText, " 0: 0: 0");
  EXPECT_EQ(game.form.TimeText, " 0: 0: 0");
}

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
  Game game;
  SetPuzzle(game.form, game.state);
  ExpectFreshAttempt(game);
  ExpectLaidOut(game.form, 1);
  EXPECT_EQ(game.form.CellColour[2], 0x00FFFF00u);  // given cyan
  EXPECT_EQ(game.form.CellColour[0], EmptyCellColour);
  EXPECT_EQ(game.form.AnswerColour[0], 0x00FF0000u);  // answer blue
  EXPECT_EQ(game.form.PuzzleNumberText, "1");
}

TEST(SetPuzzle, LaysOutEachPuzzleWithItsEmptyCells) {
  const int empty_cells[] = {38, 39, 38, 40, 37, 38, 37, 38, 37, 37};
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    Game game;
    game.SetUp(std::to_string(number));
    ExpectLaidOut(game.form, number);
    EXPECT_EQ(std::count(game.form.CellColour.begin(), game.form.CellColour.end(), EmptyCellColour),
              empty_cells[number - 1]);
  }
}

TEST(SetPuzzle, ReadsTheNumberInAnyAcceptedForm) {
  const struct {
    const char* text;
    int number;
  } cases[] = {{"\uFF11\uFF10", 10}, {" 3 ", 3},          {"3.0", 3}, {"+3", 3},
               {"0.3e1", 3},         {"\u3000\uFF17", 7}, {"007", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Game game;
    game.SetUp(c.text);
    ExpectLaidOut(game.form, c.number);
    EXPECT_EQ(game.form.PuzzleNumberText, c.text);  // read, never rewritten
  }
}

// A game in the middle of things: answers shown, a cell placed, two wrong
// touches, some seconds gone, a colour in hand.
void PlaySomeOfPuzzleThree(Game& game) {
  game.SetUp("3");
  game.Tick(42);
  const Puzzle& puzzle = PuzzleCatalogue::At(3);
  game.ChooseColourNumber(puzzle.Answer[0]);
  game.Click(0);
  game.Click(2);  // a given: wrong touch
  game.Click(1);  // another colour's cell: wrong touch
  ToggleAnswers(game.form);
  ASSERT_EQ(game.state.MistakeCount, 2);
}

const char* const TextsNamingNoPuzzle[] = {"11", "abc", "0",     "2.5", "100",
                                           "-1", "",    "1e400", "inf", "1 0"};

TEST(SetPuzzle, ANumberNamingNoPuzzleLeavesTheBoardAsItWas) {
  for (const char* text : TextsNamingNoPuzzle) {
    SCOPED_TRACE(text);
    Game game;
    PlaySomeOfPuzzleThree(game);
    const FormModel before = game.form;
    game.SetUp(text);
    ExpectFreshAttempt(game);
    EXPECT_EQ(game.form.CellColour, before.CellColour);
    EXPECT_EQ(game.form.AnswerColour, before.AnswerColour);
    EXPECT_EQ(game.form.AnswerVisible, before.AnswerVisible);
    EXPECT_EQ(game.form.PaletteColour, before.PaletteColour);
  }
}

TEST(SetPuzzle, ANumberNamingNoPuzzleBeforeAnySetUpKeepsTheStartColours) {
  for (const char* text : TextsNamingNoPuzzle) {
    SCOPED_TRACE(text);
    Game game;
    game.SetUp(text);
    ExpectFreshAttempt(game);
    const FormModel fresh;
    EXPECT_EQ(game.form.CellColour, fresh.CellColour);
    EXPECT_EQ(game.form.AnswerColour, fresh.AnswerColour);
    EXPECT_EQ(game.form.AnswerVisible, fresh.AnswerVisible);
  }
}

TEST(SetPuzzle, DuringAGameStartsTheAttemptAgain) {
  Game game;
  PlaySomeOfPuzzleThree(game);
  game.SetUp("3");
  ExpectFreshAttempt(game);
  ExpectLaidOut(game.form, 3);  // the placed cell is empty again
}

TEST(SetPuzzle, AfterTheStopStartsTheClockAgain) {
  Game game;
  game.SetUp("5");
  for (int touch = 0; touch < 10; ++touch) game.Click(0);
  ASSERT_EQ(game.form.ClockInterval, 0);
  game.SetUp("8");
  ExpectFreshAttempt(game);
  ExpectLaidOut(game.form, 8);
}

TEST(SetPuzzle, KeepsTheColourInHandAndTheEmptyCount) {
  Game game;
  PlaySomeOfPuzzleThree(game);
  game.Choose(5);
  PressPaletteBox(game.state, 2);  // a press released elsewhere
  const std::int16_t empty_count = game.state.EmptyCount;
  game.SetUp("9");
  EXPECT_EQ(game.state.SelectedSlot, 2);
  EXPECT_EQ(game.form.PaletteColour[SelectionSlot], colours::Purple);
  EXPECT_EQ(game.state.EmptyCount, empty_count);
}

}  // namespace
}  // namespace irotsumi::testing

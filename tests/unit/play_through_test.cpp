/*
 * Plays puzzles 1 to 10 from set-up to solved. A case sets up its puzzle, lets the clock tick,
 * fills all but the last empty cell and checks that the game is still running without a beep. A
 * second fill places that cell, and the checks then look for the solved message, the stopped clock
 * and a single beep.
 */
#include <gtest/gtest.h>

#include <string>

#include "playing.h"

namespace irotsumi::testing {
namespace {

struct PlayThrough {
  int puzzle;
  int seconds;
  const char* time_text;
};

class SolvingByTheAnswer : public ::testing::TestWithParam<PlayThrough> {};

TEST_P(SolvingByTheAnswer, EndsWithTheSolvedMessageAndOneBeep) {
  const PlayThrough& play = GetParam();
  TestGame game;
  game.SetUp(std::to_string(play.puzzle));
  game.Tick(play.seconds);
  FillByAnswer(game, play.puzzle, 1);
  EXPECT_EQ(game.beep.Count(), 0);
  EXPECT_EQ(game.State().EmptyCount, 1);
  EXPECT_EQ(game.Form().StatusText, RuleMessage);
  EXPECT_EQ(game.Form().ClockInterval, 1000);

  // FillByAnswer skips cells that already have a colour, so this call clicks just the one cell
  // left. Whatever changes between the two groups of checks comes from that click.
  FillByAnswer(game, play.puzzle);
  const std::string solved = SolvedMessage(play.time_text);
  EXPECT_EQ(game.State().EmptyCount, 0);
  EXPECT_EQ(game.State().MistakeCount, 0);
  EXPECT_EQ(game.Form().StatusText, solved);
  EXPECT_EQ(game.Form().TimeText, play.time_text);
  EXPECT_EQ(game.State().ClockText, play.time_text);
  EXPECT_EQ(game.Form().ClockInterval, 0);
  ASSERT_EQ(game.beep.Count(), 1);
  // The beep sounds last, once the message and the stopped clock are written.
  EXPECT_EQ(game.beep.Moments()[0].StatusText, solved);
  EXPECT_EQ(game.beep.Moments()[0].ClockInterval, 0);

  const Puzzle& puzzle = PuzzleCatalogue::At(play.puzzle);
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    EXPECT_EQ(game.Form().CellColour[cell], ColourOfNumber(puzzle.Answer[cell])) << cell;
}

// The seconds sit on the edges of the time text: 3599 is the last second before an hour, and 32767
// is 9 * 3600 + 6 * 60 + 7.
INSTANTIATE_TEST_SUITE_P(
    EveryPuzzle, SolvingByTheAnswer,
    ::testing::Values(PlayThrough{1, 0, " 0: 0: 0"}, PlayThrough{2, 59, " 0: 0: 59"},
                      PlayThrough{3, 60, " 0: 1: 0"}, PlayThrough{4, 65, " 0: 1: 5"},
                      PlayThrough{5, 90, " 0: 1: 30"}, PlayThrough{6, 3599, " 0: 59: 59"},
                      PlayThrough{7, 3600, " 1: 0: 0"}, PlayThrough{8, 3725, " 1: 2: 5"},
                      PlayThrough{9, 1, " 0: 0: 1"}, PlayThrough{10, 32767, " 9: 6: 7"}),
    [](const auto& info) { return "Puzzle" + std::to_string(info.param.puzzle); });

}  // namespace
}  // namespace irotsumi::testing

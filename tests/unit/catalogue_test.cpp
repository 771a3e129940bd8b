#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "catalogue_solver.h"
#include "model/board.h"
#include "model/puzzle_catalogue.h"

namespace irotsumi::testing {
namespace {

struct CatalogueEntry {
  int number;
  int givens;
};

// How many cells each puzzle gives away.
constexpr CatalogueEntry Entries[] = {{1, 11}, {2, 10}, {3, 11}, {4, 9},  {5, 12},
                                      {6, 11}, {7, 12}, {8, 11}, {9, 12}, {10, 12}};

class EachPuzzle : public ::testing::TestWithParam<CatalogueEntry> {
 protected:
  const Puzzle& puzzle() const { return PuzzleCatalogue::At(GetParam().number); }
};

TEST_P(EachPuzzle, AnswerHoldsEveryColourOnceInEveryLine) {
  EXPECT_TRUE(FollowsRule(puzzle().Answer));
}

TEST_P(EachPuzzle, EveryGivenIsItsCellsAnswer) {
  for (int cell = 0; cell < CellCount; ++cell) {
    SCOPED_TRACE(cell);
    const ColourNumber given = puzzle().Givens[cell];
    EXPECT_GE(given, 0);
    EXPECT_LE(given, 7);
    if (given != 0) {
      EXPECT_EQ(given, puzzle().Answer[cell]);
    }
  }
}

TEST_P(EachPuzzle, HasItsNumberOfGivens) {
  const auto givens = std::count_if(puzzle().Givens.begin(), puzzle().Givens.end(),
                                    [](ColourNumber given) { return given != 0; });
  EXPECT_EQ(givens, GetParam().givens);
}

// The stored answer is thrown away: the givens alone must lead to exactly
// one board under the rule, and it must be the stored one.
TEST_P(EachPuzzle, GivensHaveExactlyOneCompletionWhichIsTheAnswer) {
  const Completions found = FindCompletions(puzzle().Givens, 2);
  ASSERT_EQ(found.count, 1);
  EXPECT_EQ(found.first, puzzle().Answer);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachPuzzle, ::testing::ValuesIn(Entries), [](const auto& info) {
  return "Puzzle" + std::to_string(info.param.number);
});

// The solver itself must see a second completion where there is one, or a
// catalogue with a missing given would pass.
TEST(CatalogueSolver, FindsSeveralCompletionsOfAnEmptyBoard) {
  EXPECT_EQ(FindCompletions(NumberGrid{}, 2).count, 2);
}

TEST(CatalogueSolver, FindsNoCompletionOfClashingGivens) {
  NumberGrid givens{};
  givens[0] = 3;
  givens[6] = 3;  // the same colour twice in the top row
  EXPECT_EQ(FindCompletions(givens, 2).count, 0);
}

TEST(CatalogueSolver, FindsASecondCompletionOnceAGivenIsDropped) {
  // Puzzle 4 has the fewest givens; without any one of them it is open.
  const Puzzle& puzzle = PuzzleCatalogue::At(4);
  for (int cell = 0; cell < CellCount; ++cell) {
    if (puzzle.Givens[cell] == 0) continue;
    SCOPED_TRACE(cell);
    NumberGrid fewer = puzzle.Givens;
    fewer[cell] = 0;
    const Completions found = FindCompletions(fewer, 2);
    EXPECT_GE(found.count, 1);
    if (found.count == 2) return;
  }
  ADD_FAILURE() << "no given of puzzle 4 was needed";
}

TEST(RuleLines, AreTheSeventeenLinesOfTheRule) {
  std::set<std::set<int>> expected;
  for (const auto& line : IndependentRuleLines()) expected.insert({line.begin(), line.end()});
  std::set<std::set<int>> game;
  for (const RuleLine& line : RuleLines) game.insert({line.begin(), line.end()});
  EXPECT_EQ(RuleLines.size(), 17u);
  EXPECT_EQ(game, expected);
}

TEST(PuzzleLookup, SelectsOnlyTheWholeNumbersOneToTen) {
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(PuzzleCatalogue::Find(number), &PuzzleCatalogue::At(number));
  }
  const double none[] = {0,
                         -0.0,
                         11,
                         100,
                         -1,
                         2.5,
                         1.0000000000000002,
                         9.999999999999998,
                         -10,
                         std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()};
  for (double number : none) {
    SCOPED_TRACE(number);
    EXPECT_EQ(PuzzleCatalogue::Find(number), nullptr);
  }
}

TEST(PuzzleLookup, PuzzleOneStartsWithCyanInCellTwoAndCellZeroEmpty) {
  const Puzzle& puzzle = PuzzleCatalogue::At(1);
  EXPECT_EQ(puzzle.Givens[2], 5);
  EXPECT_EQ(puzzle.Givens[0], 0);
  EXPECT_EQ(puzzle.Answer[0], 2);
}

}  // namespace
}  // namespace irotsumi::testing

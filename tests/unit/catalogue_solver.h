#pragma once

#include <array>
#include <vector>

#include "model/board.h"
#include "model/palette.h"

namespace irotsumi::testing {

using NumberGrid = std::array<ColourNumber, CellCount>;

// The seventeen lines of the puzzle rule, built here from their
// description (rows, columns, both diagonals, the I-shaped middle) so that
// the checks do not lean on the game's own table.
std::vector<std::array<int, BoardSide>> IndependentRuleLines();

// Whether every line of the rule holds each of 1..7 exactly once.
bool FollowsRule(const NumberGrid& grid);

struct Completions {
  int count = 0;       // how many were found, stopping at the limit
  NumberGrid first{};  // the first one found, when count > 0
};

// Completes `givens` (0 = empty) under the rule by backtracking, and stops
// once `limit` completions have been found.
Completions FindCompletions(const NumberGrid& givens, int limit);

}  // namespace irotsumi::testing

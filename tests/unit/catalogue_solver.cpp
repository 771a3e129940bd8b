/*
 * Finds completions of a partly filled board by backtracking, keeping for each rule line a set of
 * the colours already used. Givens go in through the same placing step as guesses, so clashing
 * givens are noticed before the search and yield a count of 0. The rule lines built here serve
 * both the solver and the check of a finished board.
 */
#include "catalogue_solver.h"

#include <bit>
#include <cstdint>

namespace irotsumi::testing {
namespace {

using Line = std::array<int, BoardSide>;
using ColourSet = std::uint8_t;  // bit k - 1 stands for colour number k
constexpr ColourSet AllColours = 0x7F;

// The number must be 1 to 7, as 0 would shift by a negative amount. Colour 3 gives 1 << 2 = 4.
ColourSet Bit(ColourNumber number) {
  return static_cast<ColourSet>(1u << (number - 1));
}

class Solver {
 public:
  Solver(const NumberGrid& givens, int limit) : grid_(givens), limit_(limit) {
    lines_ = IndependentRuleLines();
    // Turns the line table round, so that placing a colour visits only the lines through its cell.
    // The middle cell, 24, is on five: its row, its column, both diagonals and the I-shape.
    for (int line = 0; line < static_cast<int>(lines_.size()); ++line)
      for (int cell : lines_[line]) lines_of_cell_[cell].push_back(line);
    used_.assign(lines_.size(), 0);
    for (int cell = 0; cell < CellCount; ++cell)
      if (grid_[cell] != 0 && !Place(cell, grid_[cell])) consistent_ = false;
  }

  Completions Run() {
    if (consistent_) Search();
    return result_;
  }

 private:
  // Puts `number` into `cell`; false when a line already holds it.
  bool Place(int cell, ColourNumber number) {
    // All lines are tested before one is marked, so a refused number leaves the sets unchanged.
    for (int line : lines_of_cell_[cell])
      if (used_[line] & Bit(number)) return false;
    for (int line : lines_of_cell_[cell]) used_[line] |= Bit(number);
    grid_[cell] = number;
    return true;
  }

  void Remove(int cell) {
    // The bit comes from the cell's number, so the cell must be cleared last.
    for (int line : lines_of_cell_[cell]) used_[line] &= static_cast<ColourSet>(~Bit(grid_[cell]));
    grid_[cell] = 0;
  }

  ColourSet Candidates(int cell) const {
    ColourSet taken = 0;
    for (int line : lines_of_cell_[cell]) taken |= used_[line];
    return AllColours & static_cast<ColourSet>(~taken);
  }

  // Fills the empty cell with the fewest candidates first.
  void Search() {
    // The count starts at 8 so that even a cell with all seven candidates is picked. A cell with
    // none is picked first, and the loop below then tries nothing, which ends the branch.
    int best_cell = -1;
    int best_count = BoardSide + 1;
    for (int cell = 0; cell < CellCount; ++cell) {
      if (grid_[cell] != 0) continue;
      const int count = std::popcount(Candidates(cell));
      if (count < best_count) best_cell = cell, best_count = count;
    }
    if (best_cell < 0) {
      if (result_.count++ == 0) result_.first = grid_;
      return;
    }
    const ColourSet candidates = Candidates(best_cell);
    // The limit is tested at each level, so the whole search unwinds once enough are found. A
    // limit of 2 is enough to tell one completion from several.
    for (ColourNumber number = 1; number <= BoardSide && result_.count < limit_; ++number) {
      if (!(candidates & Bit(number))) continue;
      Place(best_cell, number);
      Search();
      Remove(best_cell);
    }
  }

  NumberGrid grid_;
  int limit_;
  bool consistent_ = true;
  std::vector<Line> lines_;
  std::array<std::vector<int>, CellCount> lines_of_cell_;
  std::vector<ColourSet> used_;
  Completions result_;
};

}  // namespace

std::vector<Line> IndependentRuleLines() {
  std::vector<Line> lines;
  for (int row = 0; row < BoardSide; ++row) {
    Line line{};
    // Cells are numbered row by row: row 2, column 3 is cell 17.
    for (int column = 0; column < BoardSide; ++column) line[column] = 7 * row + column;
    lines.push_back(line);
  }
  for (int column = 0; column < BoardSide; ++column) {
    Line line{};
    for (int row = 0; row < BoardSide; ++row) line[row] = 7 * row + column;
    lines.push_back(line);
  }
  lines.push_back({0, 8, 16, 24, 32, 40, 48});
  lines.push_back({6, 12, 18, 24, 30, 36, 42});
  // The I-shape is three cells of row 2, the centre cell and three cells of row 4.
  lines.push_back({16, 17, 18, 24, 30, 31, 32});
  return lines;
}

bool FollowsRule(const NumberGrid& grid) {
  for (const Line& line : IndependentRuleLines()) {
    ColourSet seen = 0;
    for (int cell : line) {
      if (grid[cell] < 1 || grid[cell] > BoardSide) return false;
      seen |= Bit(grid[cell]);
    }
    // Seven cells can fill seven bits only without a repeat, so a colour held twice leaves another
    // one missing.
    if (seen != AllColours) return false;
  }
  return true;
}

Completions FindCompletions(const NumberGrid& givens, int limit) {
  return Solver(givens, limit).Run();
}

}  // namespace irotsumi::testing

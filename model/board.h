#pragma once

#include <array>
#include <cstdint>

namespace irotsumi {

// A board cell 0..48, row by row from the top-left cell.
using CellIndex = std::int16_t;

inline constexpr int BoardSide = 7;
inline constexpr int CellCount = BoardSide * BoardSide;

constexpr int RowOf(CellIndex cell) {
  return cell / BoardSide;
}
constexpr int ColumnOf(CellIndex cell) {
  return cell % BoardSide;
}
constexpr CellIndex CellAt(int row, int column) {
  return static_cast<CellIndex>(row * BoardSide + column);
}

// The I-shaped middle region: a bar, a stem and a bar.
inline constexpr std::array<CellIndex, 7> CentralRegion = {16, 17, 18, 24, 30, 31, 32};

// The cells of the two diagonals that lie outside the middle region: each
// corner cell and its diagonal neighbour.
inline constexpr std::array<CellIndex, 8> CornerDiagonalCells = {0, 6, 8, 12, 36, 40, 42, 48};

constexpr bool InCentralRegion(CellIndex cell) {
  for (CellIndex member : CentralRegion)
    if (member == cell) return true;
  return false;
}

constexpr bool IsCornerDiagonalCell(CellIndex cell) {
  for (CellIndex member : CornerDiagonalCells)
    if (member == cell) return true;
  return false;
}

// The seventeen seven-cell lines of the puzzle rule: seven rows, seven
// columns, the two diagonals and the middle region. Each must hold every
// colour once in a solved board: the catalogue checks each puzzle's answer
// against them when it is built (puzzle_catalogue.cpp).
using RuleLine = std::array<CellIndex, BoardSide>;
inline constexpr int RuleLineCount = 2 * BoardSide + 3;

constexpr std::array<RuleLine, RuleLineCount> MakeRuleLines() {
  std::array<RuleLine, RuleLineCount> lines{};
  int next = 0;
  for (int row = 0; row < BoardSide; ++row, ++next)
    for (int column = 0; column < BoardSide; ++column) lines[next][column] = CellAt(row, column);
  for (int column = 0; column < BoardSide; ++column, ++next)
    for (int row = 0; row < BoardSide; ++row) lines[next][row] = CellAt(row, column);
  for (int k = 0; k < BoardSide; ++k) lines[next][k] = CellAt(k, k);
  ++next;
  for (int k = 0; k < BoardSide; ++k) lines[next][k] = CellAt(k, BoardSide - 1 - k);
  ++next;
  lines[next] = CentralRegion;
  return lines;
}

inline constexpr std::array<RuleLine, RuleLineCount> RuleLines = MakeRuleLines();

}  // namespace irotsumi

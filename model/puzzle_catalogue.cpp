/*
 * Holds the built-in puzzles as text grids that the compiler turns into colour numbers, and looks
 * them up by puzzle number. Grid parses each string as the constant table is built, then
 * KeepsTheRule tests each answer, so a lookup at run time only picks an entry from a finished
 * table. Find accepts an arbitrary double and may return null, while At expects a number already
 * known to be in range. Both hand out entries of the same static table, which callers must not
 * free.
 */
#include "puzzle_catalogue.h"

#include <cassert>
#include <stdexcept>

namespace irotsumi {
namespace {

// Reads a grid written as seven rows of seven characters, a digit for a
// colour number and '.' for 0. A mistyped grid stops the build.
constexpr std::array<ColourNumber, CellCount> Grid(const char (&rows)[CellCount + 1]) {
  // The parameter type fixes the length at 49 characters and the closing null, so a grid with a
  // character too few or too many does not compile.
  std::array<ColourNumber, CellCount> grid{};
  for (int cell = 0; cell < CellCount; ++cell) {
    // The row strings join into one, so the index is the cell number: in the first answer, cell 8
    // is the second character of the second row, 4.
    const char c = rows[cell];
    if (c == '.') {
      grid[cell] = 0;
    } else if (c >= '1' && c <= '7') {
      grid[cell] = static_cast<ColourNumber>(c - '0');
    } else {
      // A throw cannot be part of a constant expression, so reaching it while Puzzles is
      // initialised is a compile error, not a run-time exception.
      throw std::logic_error("a grid holds only 1 to 7 and '.'");
    }
  }
  return grid;
}

// Answer on the left, givens on the right, one board row a line.
constexpr std::array<Puzzle, PuzzleCount> Puzzles = {{
    {Grid("2754613"
          "5463172"
          "7531426"
          "4615237"
          "1326745"
          "3172564"
          "6247351"),
     Grid("..5..1."
          ".....7."
          ".5....."
          "4....3."
          "..2.7.."
          "......4"
          "6...3..")},
    {Grid("6573142"
          "2437615"
          "7214356"
          "1345267"
          "5162734"
          "3756421"
          "4621573"),
     Grid(".....42"
          "...7..5"
          "7.14..."
          "......."
          "..6...."
          "..5...."
          "....5..")},
    {Grid("1635427"
          "3754216"
          "6127534"
          "4276153"
          "7541362"
          "5362741"
          "2413675"),
     Grid("..3.4.."
          ".....1."
          "6..7..."
          ".2....."
          "7......"
          ".36...."
          ".4....5")},
    {Grid("4651273"
          "7365142"
          "6423751"
          "1576324"
          "2714536"
          "3247615"
          "5132467"),
     Grid("..5...."
          ".3....2"
          "6......"
          "1......"
          "..14..."
          "......."
          "5.....7")},
    {Grid("4275361"
          "3516427"
          "1324576"
          "5647132"
          "2731654"
          "7463215"
          "6152743"),
     Grid("..7.361"
          ".5....."
          ".3....."
          "..4...."
          "..3.6.."
          ".4...1."
          ".....4.")},
    {Grid("1253476"
          "2347651"
          "4765312"
          "6514237"
          "5421763"
          "3176524"
          "7632145"),
     Grid("......."
          "..4.65."
          ".7....."
          ".5.42.."
          "..2...."
          ".....2."
          ".6..1..")},
    {Grid("5143762"
          "4372516"
          "6514327"
          "2736451"
          "1657243"
          "3421675"
          "7265134"),
     Grid(".1.3..."
          "..7..1."
          "......."
          "..3645."
          "....24."
          "....6.."
          "......4")},
    {Grid("5623741"
          "6157432"
          "4271563"
          "3416257"
          "7542316"
          "1734625"
          "2365174"),
     Grid("5......"
          "....4.."
          ".2....3"
          "3..62.."
          "......."
          "17....5"
          "......4")},
    {Grid("4371625"
          "3142576"
          "5724361"
          "1536247"
          "6215734"
          "7463152"
          "2657413"),
     Grid(".3....5"
          "....57."
          "..2...."
          "..36..7"
          "6...7.."
          ".4..1.."
          ".......")},
    {Grid("4756312"
          "7542631"
          "6123574"
          "5317246"
          "3264157"
          "2431765"
          "1675423"),
     Grid(".....1."
          "......."
          "....5.4"
          "..1...6"
          ".2..1.."
          ".4....5"
          "1.7..2.")},
}};

// Every answer holds each of the seven colours once on every line of the
// rule, so a mistyped answer stops the build as well.
constexpr bool KeepsTheRule(const std::array<ColourNumber, CellCount>& answer) {
  for (const RuleLine& line : RuleLines) {
    unsigned colours_seen = 0;
    // Colour k sets bit k, and an empty cell's 0 sets bit 0.
    for (CellIndex cell : line) colours_seen |= 1u << answer[cell];
    // Seven cells can fill bits 1 to 7 only if no colour repeats. The row 2754613 gives 1111'1110;
    // with its 7 mistyped as 2, bit 7 stays clear and the line fails.
    if (colours_seen != 0b1111'1110u) return false;
  }
  return true;
}

// Only Answer is tested here; a givens grid gets just Grid's checks on length and characters.
static_assert([] {
  for (const Puzzle& puzzle : Puzzles)
    if (!KeepsTheRule(puzzle.Answer)) return false;
  return true;
}());

}  // namespace

const Puzzle* PuzzleCatalogue::Find(double number) {
  // Comparing as doubles avoids converting the input to int, which is undefined for huge values.
  // 3.0 finds Puzzles[2], while 2.5, 0, 11 and NaN equal no candidate and give null.
  for (int candidate = 1; candidate <= PuzzleCount; ++candidate)
    if (number == candidate) return &Puzzles[candidate - 1];
  return nullptr;
}

const Puzzle& PuzzleCatalogue::At(int number) {
  // The assert vanishes in builds with NDEBUG, so the caller must keep to the range.
  assert(number >= 1 && number <= PuzzleCount);
  return Puzzles[number - 1];
}

}  // namespace irotsumi

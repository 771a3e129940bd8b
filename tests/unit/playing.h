#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "harness/test_game.h"
#include "model/palette.h"
#include "model/puzzle_catalogue.h"

// What the unit tests play with: puzzles filled by their answers, and the
// messages a game shows.
namespace irotsumi::testing {

// The colour that colour number `number` (1..7) stands for.
inline ColourValue ColourOfNumber(ColourNumber number) {
  return StartPalette[SlotOfColourNumber(number)];
}

// The empty cells of puzzle `number` in the order a player fills them by
// its answer grid: colour by colour, each colour's cells top to bottom.
inline std::vector<CellIndex> FillingOrder(int number) {
  const Puzzle& puzzle = PuzzleCatalogue::At(number);
  std::vector<CellIndex> order;
  for (ColourNumber colour = 1; colour <= 7; ++colour)
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (puzzle.Givens[cell] == 0 && puzzle.Answer[cell] == colour) order.push_back(cell);
  return order;
}

// Fills the empty cells of the puzzle laid out as `number`, choosing each
// answer colour on the palette, and leaves the last `left_empty` of them.
inline void FillByAnswer(TestGame& game, int number, std::size_t left_empty = 0) {
  const Puzzle& puzzle = PuzzleCatalogue::At(number);
  const std::vector<CellIndex> order = FillingOrder(number);
  ColourNumber in_hand = 0;
  for (std::size_t k = 0; k + left_empty < order.size(); ++k) {
    const CellIndex cell = order[k];
    if (game.Form().CellColour[cell] != EmptyCellColour) continue;  // filled by an earlier call
    if (puzzle.Answer[cell] != in_hand) game.ChooseColourNumber(in_hand = puzzle.Answer[cell]);
    game.ClickCell(cell);
  }
}

inline std::string SolvedMessage(const std::string& time_text) {
  return "正解です。時間は" + time_text + "でした。";
}

inline const std::string RuleMessage = "お手つきは１０回までです。";
inline const std::string StopMessage = "お手つきを１０回したのでやり直しです。";

}  // namespace irotsumi::testing

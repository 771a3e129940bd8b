#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "beep_recorder.h"
#include "model/form_model.h"
#include "model/game_state.h"
#include "model/palette.h"
#include "model/puzzle_catalogue.h"
#include "rules/rules.h"

namespace irotsumi::testing {

// One window's worth of game: the two records and a beep that counts, with
// the player's gestures as the window would deliver them.
struct Game {
  FormModel form;
  GameState state;
  BeepRecorder beep{form, state};

  Game() { StartUp(form, state); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void SetUp(const std::string& number_text) {
    form.PuzzleNumberText = number_text;
    SetPuzzle(form, state);
  }
  // A press and its click on the same palette box.
  void Choose(PaletteSlot slot) {
    PressPaletteBox(state, slot);
    ClickPaletteBox(form, state, slot);
  }
  void ChooseColourNumber(ColourNumber number) { Choose(SlotOfColourNumber(number)); }
  void Click(CellIndex cell) { ClickCell(form, state, beep, cell); }
  void Tick(int times = 1) {
    for (int k = 0; k < times; ++k) TickClock(form, state);
  }
};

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
inline void FillByAnswer(Game& game, int number, std::size_t left_empty = 0) {
  const Puzzle& puzzle = PuzzleCatalogue::At(number);
  const std::vector<CellIndex> order = FillingOrder(number);
  ColourNumber in_hand = 0;
  for (std::size_t k = 0; k + left_empty < order.size(); ++k) {
    const CellIndex cell = order[k];
    if (game.form.CellColour[cell] != EmptyCellColour) continue;  // filled by an earlier call
    if (puzzle.Answer[cell] != in_hand) game.ChooseColourNumber(in_hand = puzzle.Answer[cell]);
    game.Click(cell);
  }
}

inline std::string SolvedMessage(const std::string& time_text) {
  return "正解です。時間は" + time_text + "でした。";
}

inline const std::string RuleMessage = "お手つきは１０回までです。";
inline const std::string StopMessage = "お手つきを１０回したのでやり直しです。";

}  // namespace irotsumi::testing

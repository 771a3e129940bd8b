/*
 * Checks a game's form and state against the rules that must hold between moves, and gathers one
 * sentence for each broken rule instead of stopping at the first. An empty result means that all
 * of them hold. The caller says whether a puzzle has been set up, which decides how the board and
 * the answers are judged.
 */
#include "invariants.h"

#include <algorithm>

#include "model/board.h"
#include "model/palette.h"

namespace irotsumi::testing {
namespace {

bool IsPaletteColour(ColourValue colour) {
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    if (StartPalette[slot] == colour) return true;
  return false;
}

}  // namespace

std::vector<std::string> BrokenInvariants(const FormModel& form, const GameState& state,
                                          bool laid_out) {
  std::vector<std::string> broken;
  const auto expect = [&](bool holds, std::string what) {
    if (!holds) broken.push_back(std::move(what));
  };

  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const std::string where = " (cell " + std::to_string(cell) + ")";
    // After a set-up a cell may be empty, but an answer may not.
    if (laid_out) {
      expect(IsPaletteColour(form.AnswerColour[cell]), "answer is no palette colour" + where);
      expect(IsPaletteColour(form.CellColour[cell]) || form.CellColour[cell] == EmptyCellColour,
             "cell is neither empty nor a palette colour" + where);
    } else {
      // Before the first set-up nothing has touched the board or answers.
      expect(form.CellColour[cell] == FormModel::StartColourOf(cell),
             "cell changed before any set-up" + where);
      expect(form.AnswerColour[cell] == FormModel::StartColourOf(cell),
             "answer changed before any set-up" + where);
    }
  }
  // Every swatch is compared with the first, so all shown or all hidden passes and a mixture
  // fails.
  expect(std::all_of(form.AnswerVisible.begin(), form.AnswerVisible.end(),
                     [&](bool shown) { return shown == form.AnswerVisible[0]; }),
         "answer swatches differ in visibility");

  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    expect(form.PaletteColour[slot] == StartPalette[slot],
           "palette slot " + std::to_string(slot) + " changed");
  const ColourValue selection = form.PaletteColour[SelectionSlot];
  expect(selection == colours::Silver || IsPaletteColour(selection),
         "selection box holds neither silver nor a palette colour");

  expect(IsPaletteSlot(state.SelectedSlot), "selected slot is no palette slot");
  // The limit itself is allowed, since the touch that stops the attempt is counted too.
  expect(state.MistakeCount >= 0 && state.MistakeCount <= MistakeLimit,
         "wrong-touch count outside 0..10");
  // Both ends can occur: 0 is a board with no empty cell.
  expect(state.EmptyCount >= 0 && state.EmptyCount <= CellCount, "empty count outside 0..49");
  // The clock may stand at -1, so 0 is not the lower bound.
  expect(state.ElapsedSeconds >= -1, "clock below -1");
  // The interval is in milliseconds, with 0 for a stopped clock.
  expect(form.ClockInterval == 0 || form.ClockInterval == 1000,
         "clock interval is neither stopped nor one second");
  return broken;
}

}  // namespace irotsumi::testing

/*
 * Checks a form and its game state against fixed rules and gathers a message for each one broken,
 * instead of stopping at the first. The board and answers are judged cell by cell, then the
 * swatches and palette, and last the counters and the clock. Both records are only read.
 */
#include "invariants.h"

#include <algorithm>

#include "model/board.h"
#include "model/palette.h"

namespace irotsumi::testing {
namespace {

bool IsPaletteColour(ColourValue colour) {
  // Slots 0 to 6 only: the silver in StartPalette's selection box must not count as a palette
  // colour.
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    if (StartPalette[slot] == colour) return true;
  return false;
}

}  // namespace

std::vector<std::string> BrokenInvariants(const FormModel& form, const GameState& state,
                                          bool laid_out) {
  std::vector<std::string> broken;
  // The fuzzers call this after every event: build a message only for
  // what is broken.
  const auto expect = [&](bool holds, const char* what) {
    if (!holds) broken.emplace_back(what);
  };
  // The cell number is turned into text only after a failure, so passing cells build no string.
  const auto expect_of_cell = [&](bool holds, const char* what, CellIndex cell) {
    if (!holds) broken.push_back(std::string(what) + " (cell " + std::to_string(cell) + ")");
  };

  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    if (laid_out) {
      // Unlike a board cell, an answer may not be silver once a puzzle is laid out.
      expect_of_cell(IsPaletteColour(form.AnswerColour[cell]), "answer is no palette colour", cell);
      expect_of_cell(
          IsPaletteColour(form.CellColour[cell]) || form.CellColour[cell] == EmptyCellColour,
          "cell is neither empty nor a palette colour", cell);
    } else {
      // Before the first set-up nothing has touched the board or answers.
      expect_of_cell(form.CellColour[cell] == FormModel::StartColourOf(cell),
                     "cell changed before any set-up", cell);
      expect_of_cell(form.AnswerColour[cell] == FormModel::StartColourOf(cell),
                     "answer changed before any set-up", cell);
    }
  }
  // AnswersShown reads a single swatch for the whole layer, which is right only while all of them
  // agree.
  expect(std::all_of(form.AnswerVisible.begin(), form.AnswerVisible.end(),
                     [&](bool shown) { return shown == form.AnswerVisible[0]; }),
         "answer swatches differ in visibility");

  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    if (form.PaletteColour[slot] != StartPalette[slot])
      broken.push_back("palette slot " + std::to_string(slot) + " changed");
  const ColourValue selection = form.PaletteColour[SelectionSlot];
  expect(selection == colours::Silver || IsPaletteColour(selection),
         "selection box holds neither silver nor a palette colour");

  expect(IsPaletteSlot(state.SelectedSlot), "selected slot is no palette slot");
  expect(state.MistakeCount >= 0 && state.MistakeCount <= MistakeLimit,
         "wrong-touch count outside 0..10");
  expect(state.EmptyCount >= 0 && state.EmptyCount <= CellCount, "empty count outside 0..49");
  expect(state.ElapsedSeconds >= -1, "clock below -1");
  // A newly built FormModel holds 100 and is reported here, so the interval must have been set
  // before this check runs.
  expect(form.ClockInterval == 0 || form.ClockInterval == 1000,
         "clock interval is neither stopped nor one second");
  return broken;
}

}  // namespace irotsumi::testing

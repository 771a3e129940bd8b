/*
 * Pins what a form model and a game state hold when newly built, before any event has run, and the
 * board and palette numbering that the rules count on. Each test builds its own records or calls
 * plain functions, so none depends on another or on their order. Expected colours are written out
 * as numbers with red in the lowest byte, so 0x00FF0000 is blue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/board.h"
#include "model/colour.h"
#include "model/form_model.h"
#include "model/game_state.h"
#include "model/palette.h"

namespace irotsumi {
namespace {

TEST(FreshFormModel, BoardAndSwatchesShowTheDecorationColours) {
  // Cells count row by row on a board seven wide: 0, 6, 42 and 48 are the corners, and 8, 12, 36
  // and 40 their diagonal neighbours inwards.
  const std::set<int> light_green = {0, 6, 8, 12, 36, 40, 42, 48};
  // Three cells in row 2, three in row 4 and the centre cell, 24, between them.
  const std::set<int> pink = {16, 17, 18, 24, 30, 31, 32};
  const FormModel form;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    SCOPED_TRACE(cell);
    const ColourValue expected = light_green.count(cell) ? 0x00C0FFC0u
                                 : pink.count(cell)      ? 0x00FF80FFu
                                                         : DefaultBoxColour;
    EXPECT_EQ(form.CellColour[cell], expected);
    EXPECT_EQ(form.AnswerColour[cell], expected);
    EXPECT_TRUE(form.AnswerVisible[cell]);
  }
}

// Before any set-up no cell may count as empty, or the first click would
// be taken for a placement.
TEST(FreshFormModel, HasNoEmptyCell) {
  const FormModel form;
  EXPECT_EQ(std::count(form.CellColour.begin(), form.CellColour.end(), EmptyCellColour), 0);
  EXPECT_NE(DefaultBoxColour, EmptyCellColour);
  // The number is 0x00C0C0C0, the silver that marks a cell as empty.
  EXPECT_EQ(EmptyCellColour, 12632256u);
}

TEST(FreshFormModel, PaletteHoldsTheSevenColoursAndASilverSelection) {
  const FormModel form;
  const ColourValue expected[] = {0x000000FF, 0x00FF0000, 0x0000FFFF, 0x000080FF,
                                  0x00FFFF00, 0x00C000C0, 0x0000FF00};
  for (PaletteSlot slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(form.PaletteColour[slot], expected[slot]);
  }
  // The selection box starts in the very colour that marks an empty cell, not in one of the seven.
  EXPECT_EQ(form.PaletteColour[SelectionSlot], EmptyCellColour);
}

TEST(FreshFormModel, TextsAndClockHoldTheirStartValues) {
  const FormModel form;
  EXPECT_EQ(form.PuzzleNumberText, "1");
  EXPECT_EQ(form.MistakeText, "");
  EXPECT_EQ(form.TimeText, "");
  EXPECT_EQ(form.StatusText, "");
  EXPECT_EQ(form.ClockInterval, 100);
}

TEST(FreshGameState, HoldsZerosAndNoText) {
  const GameState state;
  EXPECT_EQ(state.SelectedSlot, 0);
  EXPECT_EQ(state.MistakeCount, 0);
  EXPECT_EQ(state.EmptyCount, 0);
  EXPECT_EQ(state.ElapsedSeconds, 0);
  EXPECT_EQ(state.ClockText, "");
}

TEST(ColourNumbers, OneToSevenAreTheColoursOfTheSevenPaletteBoxes) {
  const FormModel form;
  // Colour numbers start at 1 and this array at 0, hence number - 1 below: number 1 is red,
  // 0x000000FF.
  const ColourValue expected[] = {0x000000FF, 0x00FF0000, 0x0000FFFF, 0x000080FF,
                                  0x00FFFF00, 0x00C000C0, 0x0000FF00};
  for (ColourNumber number = 1; number <= 7; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(form.PaletteColour[SlotOfColourNumber(number)], expected[number - 1]);
  }
}

TEST(PaletteSlots, AreZeroToSixAndNine) {
  const struct {
    // Slots 7 and 8 are a gap between the colours and the selection box, so a plain range check
    // from 0 to 9 would fail here.
    int slot;
    bool exists;
  } cases[] = {{-1, false}, {0, true}, {6, true}, {7, false}, {8, false}, {9, true}, {10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(IsPaletteSlot(c.slot), c.exists);
  }
  EXPECT_EQ(SelectionSlot, 9);
}

TEST(PaletteSlots, SelectionBoxIsStoredApartFromTheSevenColours) {
  FormModel form;
  form.PaletteColour[SelectionSlot] = colours::Purple;
  for (PaletteSlot slot = 0; slot < 7; ++slot)
    EXPECT_EQ(form.PaletteColour[slot], StartPalette[slot]);
}

TEST(Board, CellIndexRunsRowByRowFromTheTopLeft) {
  EXPECT_EQ(RowOf(0), 0);
  EXPECT_EQ(ColumnOf(6), 6);
  EXPECT_EQ(RowOf(7), 1);
  EXPECT_EQ(ColumnOf(7), 0);
  // Row times seven plus column: 6 * 7 + 6 = 48, and 2 * 7 + 3 = 17.
  EXPECT_EQ(CellAt(6, 6), 48);
  EXPECT_EQ(CellAt(2, 3), 17);
}

}  // namespace
}  // namespace irotsumi

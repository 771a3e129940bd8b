/*
 * Pins how a colour is picked in two parts: a press remembers the slot, and the click after it
 * copies that slot's colour into the selection box. Each test plays a new game and reads the
 * result back from both records.
 */
#include <gtest/gtest.h>

#include "playing.h"

namespace irotsumi::testing {
namespace {

TEST(PaletteSelection, PressAndClickCopyTheColourIntoTheSelectionBox) {
  for (PaletteSlot slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    TestGame game;
    game.Choose(slot);
    EXPECT_EQ(game.State().SelectedSlot, slot);
    EXPECT_EQ(game.Form().PaletteColour[SelectionSlot], StartPalette[slot]);
  }
}

TEST(PaletteSelection, PressAloneChangesOnlyTheRememberedSlot) {
  TestGame game;
  game.Choose(2);
  const FormModel form_before = game.Form();
  game.PressPaletteBox(5);
  EXPECT_EQ(game.State().SelectedSlot, 5);
  EXPECT_EQ(game.Form(), form_before);
}

// Slot 4 is cyan and slot 1 blue: the press decides, and the click's own slot is ignored.
TEST(PaletteSelection, ClickTakesTheColourOfThePressedSlotNotOfItsOwnBox) {
  TestGame game;
  game.PressPaletteBox(4);
  game.ClickPaletteBox(1);
  EXPECT_EQ(game.Form().PaletteColour[SelectionSlot], colours::Cyan);
}

TEST(PaletteSelection, SelectionBoxOnItselfKeepsItsColourAndBecomesTheSlot) {
  TestGame game;
  game.Choose(SelectionSlot);
  EXPECT_EQ(game.State().SelectedSlot, SelectionSlot);
  EXPECT_EQ(game.Form().PaletteColour[SelectionSlot], EmptyCellColour);

  game.Choose(6);
  // The box now copies its own green onto itself, so only the remembered slot changes.
  game.Choose(SelectionSlot);
  EXPECT_EQ(game.State().SelectedSlot, SelectionSlot);
  EXPECT_EQ(game.Form().PaletteColour[SelectionSlot], colours::Green);
  for (PaletteSlot slot = 0; slot < 7; ++slot)
    EXPECT_EQ(game.Form().PaletteColour[slot], StartPalette[slot]);
}

}  // namespace
}  // namespace irotsumi::testing

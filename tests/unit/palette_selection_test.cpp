#include <gtest/gtest.h>

#include "game.h"

namespace irotsumi::testing {
namespace {

TEST(PaletteSelection, PressAndClickCopyTheColourIntoTheSelectionBox) {
  for (PaletteSlot slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    Game game;
    game.Choose(slot);
    EXPECT_EQ(game.state.SelectedSlot, slot);
    EXPECT_EQ(game.form.PaletteColour[SelectionSlot], StartPalette[slot]);
  }
}

TEST(PaletteSelection, PressAloneChangesOnlyTheRememberedSlot) {
  Game game;
  game.Choose(2);
  const FormModel form_before = game.form;
  PressPaletteBox(game.state, 5);
  EXPECT_EQ(game.state.SelectedSlot, 5);
  EXPECT_EQ(game.form, form_before);
}

TEST(PaletteSelection, ClickTakesTheColourOfThePressedSlotNotOfItsOwnBox) {
  Game game;
  PressPaletteBox(game.state, 4);
  ClickPaletteBox(game.form, game.state, 1);
  EXPECT_EQ(game.form.PaletteColour[SelectionSlot], colours::Cyan);
}

TEST(PaletteSelection, SelectionBoxOnItselfKeepsItsColourAndBecomesTheSlot) {
  Game game;
  game.Choose(SelectionSlot);
  EXPECT_EQ(game.state.SelectedSlot, SelectionSlot);
  EXPECT_EQ(game.form.PaletteColour[SelectionSlot], EmptyCellColour);

  game.Choose(6);
  game.Choose(SelectionSlot);
  EXPECT_EQ(game.state.SelectedSlot, SelectionSlot);
  EXPECT_EQ(game.form.PaletteColour[SelectionSlot], colours::Green);
  for (PaletteSlot slot = 0; slot < 7; ++slot)
    EXPECT_EQ(game.form.PaletteColour[slot], StartPalette[slot]);
}

}  // namespace
}  // namespace irotsumi::testing

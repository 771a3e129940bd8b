// The show step both front ends apply an event's outcome through: a text
// box is written only where the record's text differs from what it shows,
// and what the player typed is never written back over the typing.
#include "design/show_step.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "playing.h"

namespace irotsumi::testing {
namespace {

using Texts = std::array<std::optional<std::string>, design::TextBoxCount>;

// A game before its load, and the step that shows it, as a front end
// builds them: the boxes show the record's start texts.
class ShowStepTest : public ::testing::Test {
 protected:
  NewGame game;
  ShowStep step{game.Form()};
};

TEST_F(ShowStepTest, ABoxIsWrittenOnlyWhenItsTextDiffers) {
  // The load puts the stopped clock's time in its box; the puzzle number
  // and the count stand as they started.
  EXPECT_EQ(step.ChangeAfter(game.Load()).texts, (Texts{{{}, {}, "-1:-1:-1"}}));
  // A set-up writes the count and the time, not the number it read.
  EXPECT_EQ(step.ChangeAfter(game.ClickSetUp()).texts, (Texts{{{}, "0", " 0: 0: 0"}}));
  // A tick writes the time alone, and a colour chosen writes no box.
  EXPECT_EQ(step.ChangeAfter(game.Tick()).texts, (Texts{{{}, {}, " 0: 0: 1"}}));
  game.PressPaletteBox(0);
  EXPECT_EQ(step.ChangeAfter(game.ClickPaletteBox(0)).texts, Texts{});
  // ▲ writes the number it stepped to.
  EXPECT_EQ(step.ChangeAfter(game.ClickStepUp()).texts, (Texts{{"2", {}, {}}}));
  EXPECT_EQ(step.TextShown(TextBox::PuzzleNumber), "2");
}

TEST_F(ShowStepTest, TypingIsNeverWrittenBack) {
  step.ChangeAfter(game.Load());
  // Each box takes the player's text; the next event leaves every box as
  // typed, though the record's texts changed from what the step wrote.
  for (const design::TextBox& box : design::TextBoxes) {
    game.Type(box.shows, "typed");
    step.Typed(box.shows);
  }
  game.PressPaletteBox(0);
  EXPECT_EQ(step.ChangeAfter(game.ClickPaletteBox(0)).texts, Texts{});
  for (const design::TextBox& box : design::TextBoxes)
    EXPECT_EQ(step.TextShown(box.shows), "typed") << box.name;
  // A set-up that finds no puzzle keeps the typed number and writes over
  // the count and the time as the rules do.
  EXPECT_EQ(step.ChangeAfter(game.ClickSetUp()).texts, (Texts{{{}, "0", " 0: 0: 0"}}));
}

}  // namespace
}  // namespace irotsumi::testing

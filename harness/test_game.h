#pragma once

#include <string>

#include "counting_beep.h"
#include "model/palette.h"
#include "rules/game.h"

namespace irotsumi::testing {

// Choosing a colour: a press and its click on the same palette box.
inline void ChooseColour(Game& game, PaletteSlot slot) {
  game.PressPaletteBox(slot);
  game.ClickPaletteBox(slot);
}

struct WithCountingBeep {
  CountingBeep beep;
};

// A game as its window creates it, before the window loads it: the
// records hold their start values, and its beep counts.
class NewGame : public WithCountingBeep, public Game {
 public:
  NewGame() : Game(beep) {}
};

// A game loaded as its window loads it, whose beep also remembers what the
// game showed at each beep.
class TestGame : public NewGame {
 public:
  TestGame() {
    beep.Watch(*this);
    Load();
  }

  // The player types `number_text` into the puzzle-number box and sets up.
  void SetUp(const std::string& number_text) {
    Type(TextBox::PuzzleNumber, number_text);
    ClickSetUp();
  }
  void Choose(PaletteSlot slot) { ChooseColour(*this, slot); }
  void ChooseColourNumber(ColourNumber number) { Choose(SlotOfColourNumber(number)); }

  using Game::Tick;
  void Tick(int times) {
    for (int k = 0; k < times; ++k) Tick();
  }
};

}  // namespace irotsumi::testing

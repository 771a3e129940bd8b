#pragma once

#include <string>

#include "design/show_step.h"
#include "rules/game.h"

namespace irotsumi::page {

// The page's game, as the desktop window plays it: each event goes to the
// game, and the page shows what its outcome names, runs its clock and
// tells a screen reader.
class PageGame final : private BeepService {
 public:
  PageGame() = default;

  // The page has been built: show the start values, then load the game.
  void Start();

  void ClickSetUp();
  void ClickShowAnswers();
  void ClickStepUp();
  void ClickStepDown();
  void PressPaletteBox(PaletteSlot slot);
  void ClickPaletteBox(PaletteSlot slot);
  void ClickCell(CellIndex cell);
  void Tick();
  void Type(TextBox box, std::string text);

 private:
  void Beep() override;

  template <typename Outcome>
  void Apply(const Outcome& outcome);
  void ShowCell(CellIndex cell);
  void ShowPaletteBox(PaletteSlot slot);

  Game game_{*this};
  // What the boxes show, and each event's change on screen.
  ShowStep show_{game_.Form()};
};

}  // namespace irotsumi::page

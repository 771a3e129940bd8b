#pragma once

#include <array>
#include <optional>
#include <string>

#include "design/control_designs.h"
#include "design/show_step.h"
#include "dom.h"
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

  // The elements written to, and what was last written to each, so that a
  // write that would change nothing is not made (empty: nothing yet).
  struct BoxShown {
    Element element = 0;
    std::string colour;
    std::string name;
  };
  struct SwatchShown {
    Element element = 0;
    std::string colour;
    std::optional<bool> shown;
  };
  std::array<BoxShown, CellCount> cells_;
  std::array<SwatchShown, CellCount> swatches_;
  std::array<BoxShown, PaletteBoxCount> palette_;
  std::array<Element, design::TextBoxCount> text_boxes_{};
  Element status_ = 0;
};

}  // namespace irotsumi::page

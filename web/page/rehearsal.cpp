#include "rehearsal.h"

#include <memory>

#include "dom.h"
#include "page_game.h"

namespace irotsumi::page {

void Rehearse() {
  const WritesDropped dropped;
  const auto game = std::make_unique<PageGame>();
  game->Start();
  game->ClickSetUp();
  game->PressPaletteBox(0);
  game->ClickPaletteBox(0);
  // Two cells, so that one touch is likely right and the other wrong.
  game->ClickCell(0);
  game->ClickCell(1);
  game->Tick();
  game->ClickShowAnswers();
  game->ClickShowAnswers();
  game->ClickStepUp();
  game->ClickStepDown();
  game->Type(TextBox::PuzzleNumber, "2");
}

}  // namespace irotsumi::page

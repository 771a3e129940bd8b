#include "game.h"

#include "placement.h"
#include "start_and_clock.h"
#include "stepper_and_answers.h"

namespace irotsumi {

void Game::Load() {
  StartUp(form_, state_);
}

void Game::ClickSetUp() {
  SetPuzzle(form_, state_);
}
void Game::ClickShowAnswers() {
  ToggleAnswers(form_);
}
void Game::ClickStepUp() {
  StepUp(form_);
}
void Game::ClickStepDown() {
  StepDown(form_);
}

void Game::PressPaletteBox(PaletteSlot slot) {
  irotsumi::PressPaletteBox(state_, slot);
}
void Game::ClickPaletteBox(PaletteSlot slot) {
  irotsumi::ClickPaletteBox(form_, state_, slot);
}

void Game::ClickCell(CellIndex cell) {
  irotsumi::ClickCell(form_, state_, beep_, cell);
}

void Game::Tick() {
  TickClock(form_, state_);
}

}  // namespace irotsumi

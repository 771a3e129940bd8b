/*
 * Hands each window event to the rule function that carries it out, with whichever of the form,
 * the state and the beep that function needs. Its outcome goes back to the caller unchanged.
 */
#include "game.h"

#include <utility>

#include "placement.h"
#include "start_and_clock.h"
#include "stepper_and_answers.h"

namespace irotsumi {

EventOutcome Game::Load() {
  return StartUp(form_, state_);
}

SetUpOutcome Game::ClickSetUp() {
  return SetPuzzle(form_, state_);
}
AnswersOutcome Game::ClickShowAnswers() {
  return ToggleAnswers(form_);
}
StepOutcome Game::ClickStepUp() {
  return StepUp(form_);
}
StepOutcome Game::ClickStepDown() {
  return StepDown(form_);
}

PaletteSlot Game::PressPaletteBox(PaletteSlot slot) {
  // Qualified, since the member of the same name hides the free function here.
  return irotsumi::PressPaletteBox(state_, slot);
}
ColourChoiceOutcome Game::ClickPaletteBox(PaletteSlot slot) {
  return irotsumi::ClickPaletteBox(form_, state_, slot);
}

CellClickOutcome Game::ClickCell(CellIndex cell) {
  return irotsumi::ClickCell(form_, state_, beep_, cell);
}

TickOutcome Game::Tick() {
  return TickClock(form_, state_);
}

void Game::Type(TextBox box, std::string text) {
  TextIn(form_, box) = std::move(text);
}

void Game::ReturnTo(const GamePosition& position) {
  // Both records are replaced together, so form and state stay from the same moment.
  form_ = position.form_;
  state_ = position.state_;
}

}  // namespace irotsumi

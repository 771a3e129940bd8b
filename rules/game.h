#pragma once

#include "beep_service.h"
#include "model/board.h"
#include "model/form_model.h"
#include "model/game_state.h"
#include "model/palette.h"

namespace irotsumi {

// One game as its window plays it: the two records and the beep, with one
// method for each event the window binds. The window, the tests, the
// fuzzer and the benchmarks all play through it, so each event calls its
// operation in one place.
class Game {
 public:
  // The records hold their start values until Load. The window shows those
  // values first and loads the game afterwards.
  explicit Game(BeepService& beep) : beep_(beep) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The window has been created: the clock stands still at -1.
  void Load();

  // The four buttons.
  void ClickSetUp();
  void ClickShowAnswers();
  void ClickStepUp();
  void ClickStepDown();

  // A palette box (or the selection box): the press arrives at once, the
  // click when the release falls on the same box.
  void PressPaletteBox(PaletteSlot slot);
  void ClickPaletteBox(PaletteSlot slot);

  void ClickCell(CellIndex cell);

  // One tick of the running clock.
  void Tick();

  // The records, as the operations leave them. The text boxes write their
  // fields directly (an edit calls no operation), and tests and benchmarks
  // may set up a position the same way.
  const FormModel& Form() const { return form_; }
  const GameState& State() const { return state_; }
  FormModel& Form() { return form_; }
  GameState& State() { return state_; }

 private:
  FormModel form_;
  GameState state_;
  BeepService& beep_;
};

}  // namespace irotsumi

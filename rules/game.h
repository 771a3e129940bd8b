#pragma once

#include <string>

#include "beep_service.h"
#include "model/board.h"
#include "model/form_model.h"
#include "model/game_state.h"
#include "model/palette.h"
#include "outcomes.h"

namespace irotsumi {

// Where a game stands: both records at one moment. Only a game makes one,
// so a position is always one that play can reach.
class GamePosition {
 public:
  const FormModel& Form() const { return form_; }
  const GameState& State() const { return state_; }

 private:
  friend class Game;
  GamePosition(const FormModel& form, const GameState& state) : form_(form), state_(state) {}
  FormModel form_;
  GameState state_;
};

// One game as its window plays it: the two records and the beep, with one
// method for each event the window binds. Each method says what happened,
// so the window, the tests, the fuzzer and the benchmarks all play through
// it and read the records only.
class Game {
 public:
  // The records hold their start values until Load. The window shows those
  // values first and loads the game afterwards.
  explicit Game(BeepService& beep) : beep_(beep) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The window has been created: the clock stands still at -1.
  EventOutcome Load();

  // The four buttons.
  SetUpOutcome ClickSetUp();
  AnswersOutcome ClickShowAnswers();
  StepOutcome ClickStepUp();
  StepOutcome ClickStepDown();

  // A palette box (or the selection box): the press arrives at once and
  // returns the slot it remembers; the click comes when the release falls
  // on the same box.
  PaletteSlot PressPaletteBox(PaletteSlot slot);
  ColourChoiceOutcome ClickPaletteBox(PaletteSlot slot);

  CellClickOutcome ClickCell(CellIndex cell);

  // One tick of the running clock.
  TickOutcome Tick();

  // The player's edit of a text box: its whole new text. An edit calls no
  // operation; the next one reads the text.
  void Type(TextBox box, std::string text);

  // The records, as the events leave them.
  const FormModel& Form() const { return form_; }
  const GameState& State() const { return state_; }

  // This game's position, and a return to one taken earlier (of this game
  // or another): benchmarks repeat an event from the same position, and
  // the fuzzer follows a game with a second one from where it stands.
  GamePosition Position() const { return {form_, state_}; }
  void ReturnTo(const GamePosition& position);

 private:
  FormModel form_;
  GameState state_;
  BeepService& beep_;
};

}  // namespace irotsumi

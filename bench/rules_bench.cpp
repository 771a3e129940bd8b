// The cost of each rule operation, as the window's events call them, on a
// board set up with puzzle 1. Each loop puts back what the operation
// changed when that would change the next round's path (an emptied cell, a
// reset wrong-touch count), at the cost of a store or two.
#include <benchmark/benchmark.h>

#include <string>

#include "model/colour.h"
#include "rules/number_text.h"
#include "rules/rules.h"

namespace {

using namespace irotsumi;

class SilentBeep : public BeepService {
 public:
  void Beep() override {}
};

// A game just after set-up of puzzle 1, clock running.
struct Game {
  FormModel form;
  GameState state;
  SilentBeep beep;

  Game() {
    StartUp(form, state);
    SetPuzzle(form, state);
  }

  CellIndex FirstEmptyCell() const {
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (form.CellColour[cell] == EmptyCellColour) return cell;
    return 0;
  }

  PaletteSlot SlotShowing(ColourValue colour) const {
    for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
      if (form.PaletteColour[slot] == colour) return slot;
    return 0;
  }

  void Choose(PaletteSlot slot) {
    PressPaletteBox(state, slot);
    ClickPaletteBox(form, state, slot);
  }
};

void BM_StartUp(benchmark::State& loop) {
  Game game;
  for (auto _ : loop) StartUp(game.form, game.state);
}
BENCHMARK(BM_StartUp);

void BM_SetPuzzle(benchmark::State& loop) {
  Game game;
  for (auto _ : loop) SetPuzzle(game.form, game.state);
}
BENCHMARK(BM_SetPuzzle);

void BM_TickClock(benchmark::State& loop) {
  Game game;
  for (auto _ : loop) {
    game.state.ElapsedSeconds = 754;  // twelve and a half minutes into a game
    TickClock(game.form, game.state);
  }
}
BENCHMARK(BM_TickClock);

void BM_ChoosePaletteColour(benchmark::State& loop) {
  Game game;
  PaletteSlot slot = 0;
  for (auto _ : loop) {
    PressPaletteBox(game.state, slot);
    ClickPaletteBox(game.form, game.state, slot);
    slot = static_cast<PaletteSlot>((slot + 1) % PaletteColourCount);
  }
}
BENCHMARK(BM_ChoosePaletteColour);

void BM_ClickCellAccepted(benchmark::State& loop) {
  Game game;
  const CellIndex cell = game.FirstEmptyCell();
  game.Choose(game.SlotShowing(game.form.AnswerColour[cell]));
  for (auto _ : loop) {
    ClickCell(game.form, game.state, game.beep, cell);
    game.form.CellColour[cell] = EmptyCellColour;  // empty again for the next click
  }
  if (game.state.MistakeCount != 0) loop.SkipWithError("the click was not accepted");
}
BENCHMARK(BM_ClickCellAccepted);

void BM_ClickCellWrong(benchmark::State& loop) {
  Game game;
  const CellIndex cell = game.FirstEmptyCell();
  const PaletteSlot right = game.SlotShowing(game.form.AnswerColour[cell]);
  game.Choose(static_cast<PaletteSlot>((right + 1) % PaletteColourCount));
  for (auto _ : loop) {
    game.state.MistakeCount = 0;  // stay below the tenth wrong touch
    ClickCell(game.form, game.state, game.beep, cell);
  }
  if (game.state.MistakeCount != 1) loop.SkipWithError("the click was not a wrong touch");
}
BENCHMARK(BM_ClickCellWrong);

void BM_ClickCellOnCompletedBoard(benchmark::State& loop) {
  Game game;
  game.form.CellColour = game.form.AnswerColour;
  for (auto _ : loop) {
    game.state.MistakeCount = 0;
    ClickCell(game.form, game.state, game.beep, 0);
  }
  if (game.state.EmptyCount != 0) loop.SkipWithError("the board was not complete");
}
BENCHMARK(BM_ClickCellOnCompletedBoard);

void BM_StepUp(benchmark::State& loop) {
  Game game;
  for (auto _ : loop) {
    game.form.PuzzleNumberText = "5";
    StepUp(game.form);
  }
}
BENCHMARK(BM_StepUp);

void BM_StepDown(benchmark::State& loop) {
  Game game;
  for (auto _ : loop) {
    game.form.PuzzleNumberText = "5";
    StepDown(game.form);
  }
}
BENCHMARK(BM_StepDown);

void BM_ToggleAnswers(benchmark::State& loop) {
  Game game;
  for (auto _ : loop) ToggleAnswers(game.form);
}
BENCHMARK(BM_ToggleAnswers);

void BM_ReadNumberTextShort(benchmark::State& loop) {
  const std::string text = "7";
  for (auto _ : loop) benchmark::DoNotOptimize(ReadNumberText(text));
}
BENCHMARK(BM_ReadNumberTextShort);

// The box takes any length: a thousand full-width digits pasted in.
void BM_ReadNumberTextLong(benchmark::State& loop) {
  std::string text;
  for (int digit = 0; digit < 1000; ++digit) text += "９";
  for (auto _ : loop) benchmark::DoNotOptimize(ReadNumberText(text));
  loop.SetBytesProcessed(static_cast<std::int64_t>(loop.iterations() * text.size()));
}
BENCHMARK(BM_ReadNumberTextLong);

}  // namespace

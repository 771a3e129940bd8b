// The cost of each rule operation, as the window's events call them, on a
// board set up with puzzle 1. Each loop puts back what the operation
// changed when that would change the next round's path (an emptied cell, a
// reset wrong-touch count), at the cost of a store or two.
#include <benchmark/benchmark.h>

#include <string>

#include "model/colour.h"
#include "rules/number_text.h"
#include "harness/test_game.h"

namespace {

using namespace irotsumi;

// A game just after set-up of puzzle 1, clock running. Its beep counts
// and remembers nothing.
struct BenchGame : testing::NewGame {
  BenchGame() {
    Load();
    ClickSetUp();
  }

  CellIndex FirstEmptyCell() const {
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (Form().CellColour[cell] == EmptyCellColour) return cell;
    return 0;
  }

  PaletteSlot SlotShowing(ColourValue colour) const {
    for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
      if (Form().PaletteColour[slot] == colour) return slot;
    return 0;
  }
};

void BM_StartUp(benchmark::State& loop) {
  BenchGame game;
  for (auto _ : loop) game.Load();
}
BENCHMARK(BM_StartUp);

void BM_SetPuzzle(benchmark::State& loop) {
  BenchGame game;
  for (auto _ : loop) game.ClickSetUp();
}
BENCHMARK(BM_SetPuzzle);

void BM_TickClock(benchmark::State& loop) {
  BenchGame game;
  for (auto _ : loop) {
    game.State().ElapsedSeconds = 754;  // twelve and a half minutes into a game
    game.Tick();
  }
}
BENCHMARK(BM_TickClock);

void BM_ChoosePaletteColour(benchmark::State& loop) {
  BenchGame game;
  PaletteSlot slot = 0;
  for (auto _ : loop) {
    testing::ChooseColour(game, slot);
    slot = static_cast<PaletteSlot>((slot + 1) % PaletteColourCount);
  }
}
BENCHMARK(BM_ChoosePaletteColour);

void BM_ClickCellAccepted(benchmark::State& loop) {
  BenchGame game;
  const CellIndex cell = game.FirstEmptyCell();
  testing::ChooseColour(game, game.SlotShowing(game.Form().AnswerColour[cell]));
  for (auto _ : loop) {
    game.ClickCell(cell);
    game.Form().CellColour[cell] = EmptyCellColour;  // empty again for the next click
  }
  if (game.State().MistakeCount != 0) loop.SkipWithError("the click was not accepted");
}
BENCHMARK(BM_ClickCellAccepted);

void BM_ClickCellWrong(benchmark::State& loop) {
  BenchGame game;
  const CellIndex cell = game.FirstEmptyCell();
  const PaletteSlot right = game.SlotShowing(game.Form().AnswerColour[cell]);
  testing::ChooseColour(game, static_cast<PaletteSlot>((right + 1) % PaletteColourCount));
  for (auto _ : loop) {
    game.State().MistakeCount = 0;  // stay below the tenth wrong touch
    game.ClickCell(cell);
  }
  if (game.State().MistakeCount != 1) loop.SkipWithError("the click was not a wrong touch");
}
BENCHMARK(BM_ClickCellWrong);

void BM_ClickCellOnCompletedBoard(benchmark::State& loop) {
  BenchGame game;
  game.Form().CellColour = game.Form().AnswerColour;
  for (auto _ : loop) {
    game.State().MistakeCount = 0;
    game.ClickCell(0);
  }
  if (game.State().EmptyCount != 0) loop.SkipWithError("the board was not complete");
}
BENCHMARK(BM_ClickCellOnCompletedBoard);

void BM_StepUp(benchmark::State& loop) {
  BenchGame game;
  for (auto _ : loop) {
    game.Form().PuzzleNumberText = "5";
    game.ClickStepUp();
  }
}
BENCHMARK(BM_StepUp);

void BM_StepDown(benchmark::State& loop) {
  BenchGame game;
  for (auto _ : loop) {
    game.Form().PuzzleNumberText = "5";
    game.ClickStepDown();
  }
}
BENCHMARK(BM_StepDown);

void BM_ToggleAnswers(benchmark::State& loop) {
  BenchGame game;
  for (auto _ : loop) game.ClickShowAnswers();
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

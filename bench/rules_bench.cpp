// The cost of each rule operation, as the window's events call them, on a
// board set up with puzzle 1. Where an operation would change the next
// round's path (a filled cell, one more wrong touch), each round first
// returns the game to the position it started from, which costs a copy of
// the records (BM_ReturnToPosition alone).
#include <benchmark/benchmark.h>

#include <string>

#include "harness/form_lookup.h"
#include "harness/test_game.h"
#include "model/colour.h"
#include "rules/number_text.h"

namespace {

using namespace irotsumi;

// A game just after set-up of puzzle 1, clock running. Its beep counts
// and remembers nothing.
struct BenchGame : testing::NewGame {
  BenchGame() {
    Load();
    ClickSetUp();
  }

  // Plays `events` on this game and returns to where it stood: the
  // position they reach.
  template <typename Events>
  GamePosition PositionAfter(Events events) {
    const GamePosition start = Position();
    events(*this);
    const GamePosition reached = Position();
    ReturnTo(start);
    return reached;
  }

  CellIndex FirstEmptyCell() const { return testing::FirstEmptyCell(Form()); }
  PaletteSlot SlotShowing(ColourValue colour) const { return testing::SlotShowing(Form(), colour); }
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
  // Twelve and a half minutes into a game.
  const GamePosition playing = game.PositionAfter([](Game& g) {
    for (int second = 0; second < 754; ++second) g.Tick();
  });
  for (auto _ : loop) {
    game.ReturnTo(playing);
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
  const GamePosition before = game.Position();
  for (auto _ : loop) {
    game.ReturnTo(before);  // the cell empty again
    game.ClickCell(cell);
  }
  if (game.State().MistakeCount != 0) loop.SkipWithError("the click was not accepted");
}
BENCHMARK(BM_ClickCellAccepted);

void BM_ClickCellWrong(benchmark::State& loop) {
  BenchGame game;
  const CellIndex cell = game.FirstEmptyCell();
  const PaletteSlot right = game.SlotShowing(game.Form().AnswerColour[cell]);
  testing::ChooseColour(game, static_cast<PaletteSlot>((right + 1) % PaletteColourCount));
  const GamePosition before = game.Position();
  for (auto _ : loop) {
    game.ReturnTo(before);  // stay below the tenth wrong touch
    game.ClickCell(cell);
  }
  if (game.State().MistakeCount != 1) loop.SkipWithError("the click was not a wrong touch");
}
BENCHMARK(BM_ClickCellWrong);

void BM_ClickCellOnCompletedBoard(benchmark::State& loop) {
  BenchGame game;
  // Every empty cell filled in its answer colour, the last click solving it.
  const GamePosition solved = game.PositionAfter([&game](Game& g) {
    for (CellIndex cell = 0; cell < CellCount; ++cell) {
      if (g.Form().CellColour[cell] != EmptyCellColour) continue;
      testing::ChooseColour(g, game.SlotShowing(g.Form().AnswerColour[cell]));
      g.ClickCell(cell);
    }
  });
  for (auto _ : loop) {
    game.ReturnTo(solved);
    game.ClickCell(0);
  }
  if (game.State().EmptyCount != 0) loop.SkipWithError("the board was not complete");
}
BENCHMARK(BM_ClickCellOnCompletedBoard);

void BM_StepUp(benchmark::State& loop) {
  BenchGame game;
  game.Type(TextBox::PuzzleNumber, "5");
  const GamePosition five = game.Position();
  for (auto _ : loop) {
    game.ReturnTo(five);
    game.ClickStepUp();
  }
}
BENCHMARK(BM_StepUp);

void BM_StepDown(benchmark::State& loop) {
  BenchGame game;
  game.Type(TextBox::PuzzleNumber, "5");
  const GamePosition five = game.Position();
  for (auto _ : loop) {
    game.ReturnTo(five);
    game.ClickStepDown();
  }
}
BENCHMARK(BM_StepDown);

void BM_ReturnToPosition(benchmark::State& loop) {
  BenchGame game;
  const GamePosition start = game.Position();
  for (auto _ : loop) game.ReturnTo(start);
}
BENCHMARK(BM_ReturnToPosition);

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

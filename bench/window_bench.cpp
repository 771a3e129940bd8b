// The real window on Qt's offscreen platform: which controls each
// operation repaints, and what an operation costs through the window's own
// event path (mouse press and release, the operation, the controls brought
// up to date and repainted).
//
//   window-bench                 the repaint counts, then Google Benchmark
//                                of each operation through the window
//   window-bench --key-values    the counts and the median cost of a cell
//                                click as key=value lines, for bench/run
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design/board_geometry.h"
#include "design/control_names.h"
#include "harness/counting_beep.h"
#include "harness/paint_counter.h"
#include "model/colour.h"
#include "model/palette.h"
#include "window/form/form1.h"
#include "window/form/palette_view.h"
#include "window/form/qt_design.h"
#include "window/session/app_identity.h"

namespace {

using namespace irotsumi;
using testing::PaintCounter;

// The game's window, shown, with the player's moves as real mouse events
// sent to the top-level window, as the window system delivers them.
class Window {
 public:
  Window() : form_(std::make_unique<Form1>(beep_)) {
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) std::fprintf(stderr, "window not exposed\n");
    Drain();
    clock_ = form_->findChild<QTimer*>(QString::fromLatin1(controls::Clock));
    board_ = form_->findChild<QWidget*>(QString::fromLatin1(controls::Board));
    palette_ = form_->findChild<QWidget*>(QString::fromLatin1(controls::Palette));
  }

  const FormModel& Model() const { return form_->Model(); }
  const GameState& State() const { return form_->State(); }
  QWidget* Form() const { return form_.get(); }

  // Runs whatever the last event posted: the repaints above all.
  static void Drain() { QCoreApplication::processEvents(); }

  void ClickAt(QPoint place) {
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, place);
    Drain();
  }
  void Click(const char* control) {
    ClickAt(form_->findChild<QWidget*>(QString::fromLatin1(control))->geometry().center());
  }
  void ClickCell(CellIndex cell) {
    ClickAt(ToQRect(board_geometry::CellRect(cell)).translated(board_->pos()).center());
  }
  void ChooseSlot(PaletteSlot slot) {
    ClickAt(PaletteView::BoxRect(slot).translated(palette_->pos()).center());
  }
  // A tick, delivered to the clock as the event loop delivers it.
  void Tick() {
    QTimerEvent tick(clock_->timerId());
    QCoreApplication::sendEvent(clock_, &tick);
    Drain();
  }
  bool ClockRuns() const { return clock_->isActive(); }

  CellIndex FirstEmptyCell() const {
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (Model().CellColour[cell] == EmptyCellColour) return cell;
    return -1;
  }
  PaletteSlot SlotShowing(ColourValue colour) const {
    for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
      if (Model().PaletteColour[slot] == colour) return slot;
    return 0;
  }
  // Selects the answer colour of `cell`, unless it is already in hand.
  void ChooseAnswerOf(CellIndex cell) {
    const ColourValue answer = Model().AnswerColour[cell];
    if (Model().PaletteColour[SelectionSlot] != answer) ChooseSlot(SlotShowing(answer));
  }
  QRect CellInBoard(CellIndex cell) const { return ToQRect(board_geometry::CellRect(cell)); }

 private:
  testing::CountingBeep beep_;
  std::unique_ptr<Form1> form_;
  QTimer* clock_ = nullptr;
  QWidget* board_ = nullptr;
  QWidget* palette_ = nullptr;
};

Window* window = nullptr;

// "Text3 x1", "Board x1 (1 cell), Text2 x1": each repainted control with
// its number of paint events, and for the board which cells it covered.
std::string Describe(const PaintCounter& counter, const std::vector<CellIndex>& changedCells) {
  std::string text;
  for (const auto& [name, painted] : counter.Counts()) {
    if (!text.empty()) text += ", ";
    text += name.toStdString() + " x" + std::to_string(painted.events);
    if (name != QString::fromLatin1(controls::Board)) continue;
    int covered = 0, changedCovered = 0;
    for (CellIndex cell = 0; cell < CellCount; ++cell) {
      if (!painted.region.intersects(window->CellInBoard(cell))) continue;
      ++covered;
      if (std::find(changedCells.begin(), changedCells.end(), cell) != changedCells.end())
        ++changedCovered;
    }
    text += " (" + std::to_string(changedCovered) + " of " + std::to_string(changedCells.size()) +
            " changed cells";
    if (covered != changedCovered)
      text += ", " + std::to_string(covered - changedCovered) + " others";
    text += ")";
  }
  return text.empty() ? "nothing" : text;
}

std::vector<CellIndex> CellsChangedSince(const FormModel& before, const FormModel& after) {
  std::vector<CellIndex> changed;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const bool visibleBefore = before.AnswerVisible[cell], visibleAfter = after.AnswerVisible[cell];
    if (before.CellColour[cell] != after.CellColour[cell] || visibleBefore != visibleAfter ||
        (visibleAfter && before.AnswerColour[cell] != after.AnswerColour[cell]))
      changed.push_back(cell);
  }
  return changed;
}

// Runs `operation` and describes what it repainted.
template <typename Operation>
std::string Repaints(PaintCounter& counter, Operation&& operation) {
  const FormModel before = window->Model();
  Window::Drain();
  counter.Clear();
  operation();
  Window::Drain();
  return Describe(counter, CellsChangedSince(before, window->Model()));
}

struct RepaintReport {
  std::string firstSetUp, tick, placement, wrongTouch, secondSetUp;
};

// From the start-up window: a set-up, a tick, a placement, a wrong touch,
// and a second set-up that empties the one placed cell again.
RepaintReport MeasureRepaints() {
  // A box with the focus would blink its cursor and repaint on its own.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  PaintCounter counter(window->Form());
  RepaintReport report;
  report.firstSetUp = Repaints(counter, [] { window->Click(controls::SetUpButton); });
  report.tick = Repaints(counter, [] { window->Tick(); });
  const CellIndex cell = window->FirstEmptyCell();
  window->ChooseAnswerOf(cell);
  report.placement = Repaints(counter, [&] { window->ClickCell(cell); });
  report.wrongTouch = Repaints(counter, [&] { window->ClickCell(cell); });
  report.secondSetUp = Repaints(counter, [] { window->Click(controls::SetUpButton); });
  return report;
}

// A cell click that places a colour, through the window: press, release,
// ClickCell, the controls updated and the cell repainted. The colour is
// chosen, and the board set up again when full, outside the timed part.
double MedianClickMicroseconds(int clicks) {
  window->Click(controls::SetUpButton);
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(clicks));
  QElapsedTimer timer;
  for (int k = 0; k < clicks; ++k) {
    CellIndex cell = window->FirstEmptyCell();
    if (cell < 0) {
      window->Click(controls::SetUpButton);
      cell = window->FirstEmptyCell();
    }
    window->ChooseAnswerOf(cell);
    timer.start();
    window->ClickCell(cell);
    micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
  }
  std::nth_element(micros.begin(), micros.begin() + clicks / 2, micros.end());
  return micros[static_cast<std::size_t>(clicks / 2)];
}

void SetUpIfStopped(benchmark::State& loop) {
  if (window->ClockRuns() && window->State().MistakeCount < 9) return;
  loop.PauseTiming();
  window->Click(controls::SetUpButton);
  loop.ResumeTiming();
}

void BM_WindowSetPuzzle(benchmark::State& loop) {
  for (auto _ : loop) window->Click(controls::SetUpButton);
}
BENCHMARK(BM_WindowSetPuzzle);

void BM_WindowTickClock(benchmark::State& loop) {
  window->Click(controls::SetUpButton);
  for (auto _ : loop) window->Tick();
}
BENCHMARK(BM_WindowTickClock);

void BM_WindowChoosePaletteColour(benchmark::State& loop) {
  PaletteSlot slot = 0;
  for (auto _ : loop) {
    window->ChooseSlot(slot);
    slot = static_cast<PaletteSlot>((slot + 1) % PaletteColourCount);
  }
}
BENCHMARK(BM_WindowChoosePaletteColour);

void BM_WindowClickCellAccepted(benchmark::State& loop) {
  window->Click(controls::SetUpButton);
  for (auto _ : loop) {
    loop.PauseTiming();
    CellIndex cell = window->FirstEmptyCell();
    if (cell < 0) {
      window->Click(controls::SetUpButton);
      cell = window->FirstEmptyCell();
    }
    window->ChooseAnswerOf(cell);
    loop.ResumeTiming();
    window->ClickCell(cell);
  }
}
BENCHMARK(BM_WindowClickCellAccepted);

void BM_WindowClickCellWrong(benchmark::State& loop) {
  window->Click(controls::SetUpButton);
  // A given cell is never empty: every click on it is a wrong touch.
  CellIndex given = 0;
  while (window->Model().CellColour[given] == EmptyCellColour) ++given;
  for (auto _ : loop) {
    SetUpIfStopped(loop);
    window->ClickCell(given);
  }
}
BENCHMARK(BM_WindowClickCellWrong);

void BM_WindowStepUpAndDown(benchmark::State& loop) {
  for (auto _ : loop) {
    window->Click(controls::StepUpButton);
    window->Click(controls::StepDownButton);
  }
  loop.SetLabel("one StepUp and one StepDown");
}
BENCHMARK(BM_WindowStepUpAndDown);

void BM_WindowToggleAnswers(benchmark::State& loop) {
  for (auto _ : loop) window->Click(controls::ShowAnswersButton);
}
BENCHMARK(BM_WindowToggleAnswers);

}  // namespace

int main(int argc, char* argv[]) {
  // Measured without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool keyValues = argc > 1 && std::strcmp(argv[1], "--key-values") == 0;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  ConfigureApplication(application);
  Window shown;
  window = &shown;

  const RepaintReport report = MeasureRepaints();
  if (keyValues) {
    std::printf("tick_repaints=%s\n", report.tick.c_str());
    std::printf("cell_click_repaints=%s; wrong touch: %s\n", report.placement.c_str(),
                report.wrongTouch.c_str());
    std::printf("setup_repaints=%s\n", report.firstSetUp.c_str());
    std::printf("second_setup_repaints=%s\n", report.secondSetUp.c_str());
    std::printf("window_click_us=%.2f\n", MedianClickMicroseconds(2000));
    return 0;
  }
  std::printf("repaints (paint events per control):\n");
  std::printf("  first set-up        %s\n", report.firstSetUp.c_str());
  std::printf("  tick                %s\n", report.tick.c_str());
  std::printf("  placement           %s\n", report.placement.c_str());
  std::printf("  wrong touch         %s\n", report.wrongTouch.c_str());
  std::printf("  second set-up       %s\n", report.secondSetUp.c_str());
  std::printf("cell click through the window, median of 2000: %.2f us\n\n",
              MedianClickMicroseconds(2000));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

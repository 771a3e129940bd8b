// A pointer between whole logical pixels, as on a screen scaled by 1.25 or
// 1.5, lands in the pixel whose area holds it: the one at or left of and
// above the point, never the nearest. The presses go straight to the board
// and the palette: Qt 6.4 rounds a window's pointer position before it
// hands a press to a child widget, later versions need not. ctest runs
// these at QT_SCALE_FACTOR 1, 1.25 and 1.5, where a real pointer stands on
// whole native pixels, between whole logical ones.
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <cmath>

#include "design/board_geometry.h"
#include "design/control_names.h"
#include "form1_fixture.h"
#include "window/form/board_view.h"
#include "window/form/palette_view.h"
#include "window/form/qt_design.h"

namespace irotsumi::testing {
namespace {

using board_geometry::BarsBottomFirst;

QRect CellRect(CellIndex cell) {
  return ToQRect(board_geometry::CellRect(cell));
}

QRect SwatchRect(CellIndex cell) {
  return ToQRect(board_geometry::SwatchRect(cell));
}

// What a press and a release at one point reach.
struct Target {
  enum Kind { Nothing, Cell, Box } kind;
  int index = -1;
  friend bool operator==(const Target&, const Target&) = default;
};

std::ostream& operator<<(std::ostream& out, const Target& target) {
  static const char* const kinds[] = {"nothing", "cell ", "box "};
  out << kinds[target.kind];
  if (target.kind != Target::Nothing) out << target.index;
  return out;
}

enum class Axis { X, Y };

// Which of a rectangle's edges along an axis.
enum class Edge { First, Last };

// A pixel on a line across a cell, named by an edge of the cell, of the
// bar over the cell's edge or of the swatch, as the design places them.
enum class Anchor { Cell, BarOverTheCellsEdge, Swatch };

struct BoardStop {
  const char* what;
  Anchor anchor;
  Edge edge;
  int step;
  // Where a swatch is shown it takes the press and makes no click.
  enum Reach { NoCell, TheCell, TheCellUnlessTheSwatchIsShown } reach;
};

// The pixels on each side of every border that a line through the
// swatch's middle crosses, from the bar before the cell to the one after.
const BoardStop BoardStops[] = {
    {"the bar before the cell", Anchor::Cell, Edge::First, -1, BoardStop::NoCell},
    {"the cell's first pixel, under the bar", Anchor::Cell, Edge::First, 0, BoardStop::NoCell},
    {"the bar's last pixel", Anchor::BarOverTheCellsEdge, Edge::First, 0, BoardStop::NoCell},
    {"the first pixel clear of the bar", Anchor::BarOverTheCellsEdge, Edge::First, 1,
     BoardStop::TheCell},
    {"the last pixel before the swatch", Anchor::Swatch, Edge::First, -1, BoardStop::TheCell},
    {"the swatch's first pixel", Anchor::Swatch, Edge::First, 0,
     BoardStop::TheCellUnlessTheSwatchIsShown},
    {"the swatch's last pixel", Anchor::Swatch, Edge::Last, 0,
     BoardStop::TheCellUnlessTheSwatchIsShown},
    {"the first pixel past the swatch", Anchor::Swatch, Edge::Last, 1, BoardStop::TheCell},
    {"the last pixel clear of the bar", Anchor::BarOverTheCellsEdge, Edge::Last, -1,
     BoardStop::TheCell},
    {"the bar's first pixel", Anchor::BarOverTheCellsEdge, Edge::Last, 0, BoardStop::NoCell},
    {"the cell's last pixel, under the bar", Anchor::Cell, Edge::Last, 0, BoardStop::NoCell},
    {"the bar after the cell", Anchor::Cell, Edge::Last, 1, BoardStop::NoCell},
};

struct PaletteStop {
  const char* what;
  Edge edge;
  int step;
  bool onTheBox;
};

// Around a palette box along a line through its middle. Box 0's left edge
// and the selection box's top edge are the palette control's own: the
// pixel before them is at -1, where -0.25 must not count as 0.
const PaletteStop PaletteStops[] = {
    {"the pixel before the box", Edge::First, -1, false},
    {"the box's first pixel", Edge::First, 0, true},
    {"the box's last pixel", Edge::Last, 0, true},
    {"the pixel after the box", Edge::Last, 1, false},
};

// Points inside one logical pixel: its corner and three between whole
// pixels. Rounding would carry the last two into the next pixel.
const double Fractions[] = {0.0, 0.25, 0.5, 0.75};

int EdgeOf(const QRect& rect, Axis axis, Edge edge) {
  if (axis == Axis::X) return edge == Edge::First ? rect.left() : rect.right();
  return edge == Edge::First ? rect.top() : rect.bottom();
}

int Along(QPoint point, Axis axis) {
  return axis == Axis::X ? point.x() : point.y();
}

Axis Across(Axis axis) {
  return axis == Axis::X ? Axis::Y : Axis::X;
}

QPoint OnLine(int along, int across, Axis axis) {
  return axis == Axis::X ? QPoint(along, across) : QPoint(across, along);
}

class PointerTest : public Form1Test {
 protected:
  PointerTest()
      : board(Find<BoardView>(controls::Board)),
        palette(Find<PaletteView>(controls::Palette)),
        cellClicks(board, &BoardView::CellClicked),
        boxPresses(palette, &PaletteView::BoxPressed),
        boxClicks(palette, &PaletteView::BoxClicked) {}

  // A left press and release at `place` in `view`'s own coordinates.
  Target ClickAt(QWidget* view, QPointF place) {
    cellClicks.clear();
    boxPresses.clear();
    boxClicks.clear();
    const QPointF inWindow = view->mapTo(form.get(), place);
    const QPointF global = form->mapToGlobal(inWindow);
    QMouseEvent press(QEvent::MouseButtonPress, place, inWindow, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, place, inWindow, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
    EXPECT_EQ(boxPresses.size(), boxClicks.size()) << "every box pressed here is clicked";
    EXPECT_LE(cellClicks.size() + boxClicks.size(), 1) << "one click at the most";
    if (!cellClicks.isEmpty()) return {Target::Cell, cellClicks.first().first().toInt()};
    if (!boxClicks.isEmpty()) return {Target::Box, boxClicks.first().first().toInt()};
    return {Target::Nothing};
  }

  // Presses at every point worth one inside the logical pixel `pixel` of
  // `view` along `axis`, and expects each to reach `expected`: the
  // fractions, and each whole native pixel of the window that falls in it,
  // where a real pointer stands. `across` is the line's middle.
  void ExpectEveryPointOfThePixelToReach(QWidget* view, int pixel, int across, Axis axis,
                                         Target expected) {
    for (double fraction : Fractions) {
      const QPointF place =
          axis == Axis::X ? QPointF(pixel + fraction, across) : QPointF(across, pixel + fraction);
      EXPECT_EQ(ClickAt(view, place), expected) << "at +" << fraction;
    }
    // Native pixels count from the window's corner, not the view's.
    const qreal scale = form->devicePixelRatioF();
    const int offset = Along(view->pos(), axis);
    for (double native = std::ceil((offset + pixel) * scale); native < (offset + pixel + 1) * scale;
         ++native) {
      const double along = native / scale - offset;
      const QPointF place = axis == Axis::X ? QPointF(along, across) : QPointF(across, along);
      EXPECT_EQ(ClickAt(view, place), expected)
          << "at native pixel " << native << " of scale " << scale << ", " << along;
    }
  }

  // The bar that lies over the cell's first or last pixel on the line.
  static QRect BarOver(QPoint inBoard) {
    for (const auto& bar : BarsBottomFirst())
      if (ToQRect(bar.rect).contains(inBoard)) return ToQRect(bar.rect);
    ADD_FAILURE() << "no bar over " << inBoard.x() << ", " << inBoard.y();
    return {};
  }

  // Every stop across every cell along one axis, with the swatches as the
  // board shows them now.
  void CheckEveryCellAlong(Axis axis) {
    for (CellIndex cell = 0; cell < CellCount; ++cell) {
      const QRect cellRect = CellRect(cell);
      const QRect swatch = SwatchRect(cell);
      const int across = Along(swatch.center(), Across(axis));
      for (const BoardStop& stop : BoardStops) {
        int edge = 0;
        switch (stop.anchor) {
          case Anchor::Cell:
            edge = EdgeOf(cellRect, axis, stop.edge);
            break;
          case Anchor::Swatch:
            edge = EdgeOf(swatch, axis, stop.edge);
            break;
          case Anchor::BarOverTheCellsEdge:
            // The bar's edge on the cell's side: its last pixel over the
            // cell's first edge, its first over the last.
            edge = EdgeOf(BarOver(OnLine(EdgeOf(cellRect, axis, stop.edge), across, axis)), axis,
                          stop.edge == Edge::First ? Edge::Last : Edge::First);
            break;
        }
        const bool reachesTheCell =
            stop.reach == BoardStop::TheCell ||
            (stop.reach == BoardStop::TheCellUnlessTheSwatchIsShown && !board->AnswerShown(cell));
        const Target expected =
            reachesTheCell ? Target{Target::Cell, cell} : Target{Target::Nothing};
        SCOPED_TRACE(::testing::Message() << "cell " << cell << ", " << stop.what);
        ExpectEveryPointOfThePixelToReach(board, edge + stop.step, across, axis, expected);
      }
    }
  }

  BoardView* board;
  PaletteView* palette;
  QSignalSpy cellClicks;
  QSignalSpy boxPresses;
  QSignalSpy boxClicks;
};

TEST_F(PointerTest, RunsAtTheScaleFactorItWasGiven) {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), factor.isEmpty() ? 1.0 : factor.toDouble());
}

TEST_F(PointerTest, APointOnTheBoardLandsInThePixelThatHoldsIt) {
  ASSERT_TRUE(board->AnswerShown(0)) << "the answers are shown at start";
  for (Axis axis : {Axis::X, Axis::Y}) {
    SCOPED_TRACE(axis == Axis::X ? "across" : "down");
    CheckEveryCellAlong(axis);
  }
  Click(controls::ShowAnswersButton);
  ASSERT_FALSE(board->AnswerShown(0));
  for (Axis axis : {Axis::X, Axis::Y}) {
    SCOPED_TRACE(axis == Axis::X ? "across, answers hidden" : "down, answers hidden");
    CheckEveryCellAlong(axis);
  }
}

TEST_F(PointerTest, APointOnThePaletteLandsInThePixelThatHoldsIt) {
  for (PaletteSlot slot : PaletteSlots) {
    const QRect box = PaletteView::BoxRect(slot);
    for (Axis axis : {Axis::X, Axis::Y}) {
      for (const PaletteStop& stop : PaletteStops) {
        SCOPED_TRACE(::testing::Message() << "box " << slot << ", " << stop.what << ", "
                                          << (axis == Axis::X ? "across" : "down"));
        const Target expected = stop.onTheBox ? Target{Target::Box, slot} : Target{Target::Nothing};
        ExpectEveryPointOfThePixelToReach(palette, EdgeOf(box, axis, stop.edge) + stop.step,
                                          Along(box.center(), Across(axis)), axis, expected);
      }
    }
  }
}

}  // namespace
}  // namespace irotsumi::testing

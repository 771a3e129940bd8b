// After an operation only the controls whose field changed are repainted:
// a tick repaints the time box alone, a placement its one cell.
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <map>

#include "design/control_names.h"
#include "form1_fixture.h"
#include "harness/paint_counter.h"

namespace irotsumi::testing {
namespace {

// The controls that were repainted, by name.
std::vector<QString> Names(const PaintCounter& counter) {
  std::vector<QString> names;
  for (const auto& entry : counter.Counts()) names.push_back(entry.first);
  return names;
}

using RepaintTest = Form1Test;

TEST_F(RepaintTest, TickRepaintsTheTimeBoxAloneAndAPlacementItsCell) {
  SetUpPuzzle();
  ChoosePaletteColour(AnswerSlotOfCell0);
  // No focus: a blinking cursor would repaint its box on its own.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  QTest::qWait(50);

  PaintCounter counter(form.get());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TextOf(controls::TimeBox) == QStringLiteral(" 0: 0: 1"); }, 3000));
  QTest::qWait(20);
  EXPECT_EQ(Names(counter), std::vector<QString>{QString::fromLatin1(controls::TimeBox)});

  // Right after a tick, so the next one is far off.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TextOf(controls::TimeBox) == QStringLiteral(" 0: 0: 2"); }, 3000));
  QTest::qWait(20);  // the tick's own repaint
  counter.Clear();
  ClickCell(EmptyCellOfPuzzle1);
  QTest::qWait(20);
  EXPECT_EQ(form->Model().CellColour[EmptyCellOfPuzzle1], colours::Blue);
  EXPECT_EQ(Names(counter), std::vector<QString>{QString::fromLatin1(controls::Board)});
  EXPECT_EQ(counter.Counts().at(QString::fromLatin1(controls::Board)).region.boundingRect(),
            CellInWindow(EmptyCellOfPuzzle1).translated(-Find(controls::Board)->pos()));
}

// A wrong touch changes the count alone: its box is repainted, and not the
// label Label4 that the box sits in.
TEST_F(RepaintTest, WrongTouchRepaintsTheCountBoxAlone) {
  SetUpPuzzle();
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  // The pointer leaves the button first, which repaints it.
  QTest::mouseMove(form->windowHandle(), CellInWindow(GivenCellOfPuzzle1).center());
  QTest::qWait(20);
  PaintCounter counter(form.get());
  ClickCell(GivenCellOfPuzzle1);
  QTest::qWait(20);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("1"));
  EXPECT_EQ(Names(counter), std::vector<QString>{QString::fromLatin1(controls::MistakeBox)});
}

// The window starts with no box holding the focus, so no cursor blinks and
// nothing is repainted while the clock stands still.
TEST_F(RepaintTest, NothingIsRepaintedWhileTheGameStandsStill) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  QTest::qWait(20);
  PaintCounter counter(form.get());
  // Longer than a whole blink of a cursor.
  QTest::qWait(1200);
  EXPECT_EQ(Names(counter), std::vector<QString>{});
}

}  // namespace
}  // namespace irotsumi::testing

// The clock: still until the first set-up, a tick a second after it, and
// stopped for good by the tenth wrong touch.
#include <QDeadlineTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "design/control_names.h"
#include "form1_fixture.h"

namespace irotsumi::testing {
namespace {

using ClockTest = Form1Test;

TEST_F(ClockTest, NoTickBeforeTheFirstSetUp) {
  auto* timer = form->findChild<QTimer*>(QString::fromLatin1(controls::Clock));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(TextOf(controls::TimeBox), QStringLiteral("-1:-1:-1"));
  QTest::qWait(250);  // longer than the start interval of 100 ms
  EXPECT_EQ(TextOf(controls::TimeBox), QStringLiteral("-1:-1:-1"));
}

TEST_F(ClockTest, TicksEverySecondAfterSetUpAndStopsAtTheTenthWrongTouch) {
  auto* timer = form->findChild<QTimer*>(QString::fromLatin1(controls::Clock));
  SetUpPuzzle();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(TextOf(controls::TimeBox), QStringLiteral(" 0: 0: 0"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return TextOf(controls::TimeBox) == QStringLiteral(" 0: 0: 1"); }, 3000));

  for (int touch = 1; touch <= 9; ++touch) ClickCell(GivenCellOfPuzzle1);
  EXPECT_TRUE(timer->isActive());
  ClickCell(GivenCellOfPuzzle1);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(beep.Count(), 10);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("10"));
  EXPECT_EQ(TextOf(controls::TimeBox), QString());
  EXPECT_EQ(Find<QLabel>(controls::StatusLabel)->text(),
            QStringLiteral("お手つきを１０回したのでやり直しです。"));
  QTest::qWait(1300);
  EXPECT_EQ(TextOf(controls::TimeBox), QString()) << "no tick after the stop";

  // A new set-up starts the clock again from zero.
  SetUpPuzzle();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(TextOf(controls::TimeBox), QStringLiteral(" 0: 0: 0"));
}

TEST_F(ClockTest, ASecondSetUpStartsAWholeSecondAfresh) {
  auto* timer = form->findChild<QTimer*>(QString::fromLatin1(controls::Clock));
  SetUpPuzzle();
  QTest::qWait(600);
  SetUpPuzzle();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  // Without the restart the first tick of the new game would come in about
  // 400 ms.
  EXPECT_GT(timer->remainingTime(), 800);
}

TEST_F(ClockTest, OtherOperationsKeepTheRunningSecond) {
  SetUpPuzzle();
  // A palette click every 100 ms: were each to start the second afresh,
  // the first tick would never come.
  const QDeadlineTimer deadline(3000);
  while (form->State().ElapsedSeconds < 1 && !deadline.hasExpired()) {
    ChoosePaletteColour(2);
    QTest::qWait(100);
  }
  EXPECT_GE(form->State().ElapsedSeconds, 1);
}

TEST_F(ClockTest, SolvingThePuzzleShowsTheTimeStopsTheClockAndBeepsOnce) {
  SetUpPuzzle();
  FillEmptyCellsWithTheirAnswers();
  EXPECT_EQ(beep.Count(), 1);
  EXPECT_FALSE(form->findChild<QTimer*>(QString::fromLatin1(controls::Clock))->isActive());
  const QString time = TextOf(controls::TimeBox);
  EXPECT_TRUE(time.startsWith(QStringLiteral(" 0: 0: "))) << time.toStdString();
  EXPECT_EQ(Find<QLabel>(controls::StatusLabel)->text(),
            QStringLiteral("正解です。時間は") + time + QStringLiteral("でした。"));
}

}  // namespace
}  // namespace irotsumi::testing

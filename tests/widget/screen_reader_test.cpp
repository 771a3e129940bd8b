// What a screen reader gets from the window beyond the names of its
// controls: the text boxes named and tied to their captions, the control
// under the pointer found topmost first, and the outcome of each action of
// the player's announced once, in Japanese, while the focus stays put.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "design/control_names.h"
#include "form1_fixture.h"
#include "window/accessibility/announcement_queue.h"
#include "window/accessibility/window_accessible.h"

namespace irotsumi::testing {
namespace {

// The window, with what it tells a screen reader recorded.
class ScreenReaderTest : public Form1Test {
 protected:
  ScreenReaderTest() {
    QObject::connect(form.get(), &Form1::Changed, [this](const ScreenChange& change) {
      if (!change.announcement.empty())
        heard_.push_back(QString::fromStdString(change.announcement));
    });
  }

  // What the screen reader was told since the last call.
  std::vector<QString> Heard() { return std::exchange(heard_, {}); }

  QAccessibleInterface* Accessible(const char* name) const {
    return QAccessible::queryAccessibleInterface(Find(name));
  }

 private:
  std::vector<QString> heard_;
};

std::vector<QString> Said(const QString& text) {
  return {text};
}

TEST_F(ScreenReaderTest, AnAnnouncementChangesNothingOnScreen) {
  const QImage look = Grab();
  SendAnnouncement(form.get(), QStringLiteral("選択色は青"));
  EXPECT_EQ(Grab(), look);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Without Qt 6.8's announcement event, an announcement is a notification
  // among the window's last accessible children, with no place on screen,
  // named with what was said; one that follows at once takes another, so
  // that the first keeps its text until the screen reader has read it.
  SendAnnouncement(form.get(), QStringLiteral("1行1列に青"));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  QStringList said;
  for (int index = 0; index < window->childCount(); ++index) {
    QAccessibleInterface* child = window->child(index);
    if (child->role() != QAccessible::Notification) continue;
    EXPECT_TRUE(child->rect().isEmpty());
    EXPECT_EQ(window->indexOfChild(child), index);
    if (!child->text(QAccessible::Name).isEmpty()) said << child->text(QAccessible::Name);
  }
  EXPECT_EQ(said, (QStringList{QStringLiteral("選択色は青"), QStringLiteral("1行1列に青")}));
#endif
}

TEST_F(ScreenReaderTest, TextBoxesAreNamedAndLabelledByTheCaptionTheyStandIn) {
  const struct {
    const char* box;
    const char* caption;
    QString name;
  } boxes[] = {
      {controls::PuzzleNumberBox, controls::PuzzleNumberCaption, QStringLiteral("問題番号")},
      {controls::MistakeBox, controls::MistakeCaption, QStringLiteral("お手つき回数")},
      {controls::TimeBox, controls::TimeCaption, QStringLiteral("時間")}};
  for (const auto& [box, caption, name] : boxes) {
    QAccessibleInterface* text = Accessible(box);
    QAccessibleInterface* label = Accessible(caption);
    EXPECT_EQ(text->text(QAccessible::Name), name) << box;
    EXPECT_EQ(text->text(QAccessible::Value), Find<QLineEdit>(box)->text()) << box;
    const auto labelledBy = text->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1) << box;
    EXPECT_EQ(labelledBy.first().first, label) << box;
    const auto labelFor = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelFor.size(), 1) << caption;
    EXPECT_EQ(labelFor.first().first, text) << caption;
    EXPECT_EQ(label->text(QAccessible::Name), Find<QLabel>(caption)->text()) << "caption kept";
  }
}

TEST_F(ScreenReaderTest, TheControlUnderThePointerIsTheTopmostOne) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  for (const char* box : {controls::PuzzleNumberBox, controls::MistakeBox, controls::TimeBox}) {
    const QPoint centre = Find(box)->geometry().center() + form->geometry().topLeft();
    EXPECT_EQ(window->childAt(centre.x(), centre.y()), Accessible(box)) << box;
    // A screen reader that walks the children in order meets the box first.
    for (int index = 0; index < window->childCount(); ++index) {
      QAccessibleInterface* child = window->child(index);
      if (child->rect().contains(centre)) {
        EXPECT_EQ(child, Accessible(box)) << box;
        break;
      }
    }
  }
  // Every child knows its own place among the window's children.
  for (int index = 0; index < window->childCount(); ++index) {
    EXPECT_EQ(window->indexOfChild(window->child(index)), index);
    EXPECT_EQ(window->child(index)->parent(), window);
  }
}

TEST_F(ScreenReaderTest, TheCellsOfTheMiddleRegionSaySo) {
  QAccessibleInterface* board = Accessible(controls::Board);
  SetUpPuzzle();
  EXPECT_EQ(board->child(16)->text(QAccessible::Name),
            QStringLiteral("3行3列、中央のエの部分のマス（空き）"));
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    EXPECT_EQ(board->child(cell)->text(QAccessible::Name).contains(u"中央のエの部分"),
              InCentralRegion(cell))
        << "cell " << cell;
}

TEST_F(ScreenReaderTest, EachOutcomeIsAnnouncedOnce) {
  SetUpPuzzle();
  EXPECT_EQ(Heard(), Said(QStringLiteral(
                         "第1問をセットしました。時間を計り始めます。お手つきは１０回までです。")));
  ChoosePaletteColour(AnswerSlotOfCell0);
  EXPECT_EQ(Heard(), Said(QStringLiteral("選択色は青")));
  ClickCell(GivenCellOfPuzzle1);
  EXPECT_EQ(Heard(), Said(QStringLiteral("お手つき、1回")));
  ClickCell(EmptyCellOfPuzzle1);
  EXPECT_EQ(Heard(), Said(QStringLiteral("1行1列に青")));
  Click(controls::ShowAnswersButton);
  EXPECT_EQ(Heard(), Said(QStringLiteral("解答を表示しました")));
  Click(controls::ShowAnswersButton);
  EXPECT_EQ(Heard(), Said(QStringLiteral("解答を隠しました")));
  // A second set-up brings no new status message.
  SetUpPuzzle();
  EXPECT_EQ(Heard(), Said(QStringLiteral("第1問をセットしました。時間を計り始めます。")));
}

TEST_F(ScreenReaderTest, WhatChangesNothingTheActionsHeardIsNotAnnounced) {
  // The clock, the stepper and a press released outside its box.
  SetUpPuzzle();
  Heard();
  QTest::qWait(1100);
  Click(controls::StepUpButton);
  PressAt(PaletteBoxInWindow(2).center());
  ReleaseAt(PaletteBoxInWindow(3).center());
  EXPECT_TRUE(Heard().empty());
}

TEST_F(ScreenReaderTest, AUnknownPuzzleNumberIsSaidWithTheBoardLeftAsItWas) {
  auto* text1 = Find<QLineEdit>(controls::PuzzleNumberBox);
  ClickAt(text1->geometry().center());
  QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(text1, QStringLiteral("11"));
  SetUpPuzzle();
  EXPECT_EQ(Heard(),
            Said(QStringLiteral("「11」の問題はありません。盤面はそのままで、時間を計り始め"
                                "ます。お手つきは１０回までです。")));
}

// A long paste is quoted to its first 40 characters; the box keeps it all.
TEST_F(ScreenReaderTest, ALongPasteIsSaidToItsFirstFortyCharacters) {
  auto* text1 = Find<QLineEdit>(controls::PuzzleNumberBox);
  const QString pasted = QStringLiteral("１２３４５６７８９０").repeated(5);
  ClickAt(text1->geometry().center());
  text1->selectAll();
  text1->insert(pasted);
  SetUpPuzzle();
  EXPECT_EQ(Heard(), Said(QStringLiteral("「") + pasted.left(40) +
                          QStringLiteral("…」の問題はありません。盤面はそのままで、時間を計り始め"
                                         "ます。お手つきは１０回までです。")));
  EXPECT_EQ(text1->text(), pasted);
}

TEST_F(ScreenReaderTest, TheStatusMessagesAreAnnouncedWithTheClickThatBringsThem) {
  SetUpPuzzle();
  ChoosePaletteColour(AnswerSlotOfCell0);
  for (int touch = 1; touch < 10; ++touch) ClickCell(GivenCellOfPuzzle1);
  Heard();
  ClickCell(GivenCellOfPuzzle1);
  EXPECT_EQ(Heard(),
            Said(QStringLiteral("お手つき、10回。お手つきを１０回したのでやり直しです。")));

  SetUpPuzzle();
  constexpr CellIndex last = 48;  // empty in puzzle 1
  FillEmptyCellsWithTheirAnswers(last);
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot) {
    if (StartPalette[slot] != form->Model().AnswerColour[last]) continue;
    ChoosePaletteColour(slot);
    Heard();
    ClickCell(last);
    EXPECT_EQ(Heard(), Said(QStringLiteral("7行7列に") + PaletteColourNames[slot] +
                            QStringLiteral("。正解です。時間は") + TextOf(controls::TimeBox) +
                            QStringLiteral("でした。")));
  }
  EXPECT_EQ(beep.Count(), 11) << "ten wrong touches and the solved puzzle";
}

// What reaches the screen reader comes in the order of the events, and
// what follows an event that renamed every cell waits until those names
// have gone by, however soon the next event comes.
TEST_F(ScreenReaderTest, AnnouncementsReachTheScreenReaderInTheOrderOfTheEvents) {
  auto* queue = form->findChild<AnnouncementQueue*>();
  ASSERT_NE(queue, nullptr);
  std::vector<std::pair<QString, qint64>> said;  // what, and when after the set-up
  QElapsedTimer sinceSetUp;
  QObject::connect(queue, &AnnouncementQueue::Said,
                   [&](const QString& text) { said.emplace_back(text, sinceSetUp.elapsed()); });

  sinceSetUp.start();
  SetUpPuzzle();
  ChoosePaletteColour(AnswerSlotOfCell0);
  ClickCell(EmptyCellOfPuzzle1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return said.size() == 3; }, 10'000));
  EXPECT_EQ(said[0].first, Heard().front()) << "the set-up first";
  EXPECT_EQ(said[1].first, QStringLiteral("選択色は青"));
  EXPECT_EQ(said[2].first, QStringLiteral("1行1列に青"));
  for (const auto& [text, when] : said)
    EXPECT_GE(when, AnnouncementQueue::WaitAfterManyNames) << text.toStdString();

  // A click long after is said at once, without the wait.
  QTest::qWait(AnnouncementQueue::WaitAfterManyNames);
  said.clear();
  sinceSetUp.start();
  ClickCell(GivenCellOfPuzzle1);
  QTest::qWait(100);  // a tenth of the wait: the timer due now fires at once
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].first, QStringLiteral("お手つき、1回"));
}

}  // namespace
}  // namespace irotsumi::testing

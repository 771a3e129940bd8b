// A long game in the real window: 40,000 clock ticks through the window's
// timer and 100,000 mixed clicks, typing and set-ups on every control. The
// records keep their invariants after every event, the heap stays flat
// once warmed up, and the clock holds at " 9: 6: 7".
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "design/board_geometry.h"
#include "design/control_names.h"
#include "harness/counting_beep.h"
#include "harness/invariants.h"
#include "heap_in_use.h"
#include "model/board.h"
#include "model/palette.h"
#include "rules/beep_service.h"
#include "window/form/form1.h"
#include "window/form/palette_view.h"
#include "window/form/qt_design.h"

namespace irotsumi::testing {
namespace {

const QString TypedTexts[] = {QStringLiteral("1"),
                              QStringLiteral("2"),
                              QStringLiteral("10"),
                              QStringLiteral("11"),
                              QStringLiteral("0"),
                              QStringLiteral("-1"),
                              QStringLiteral("2.5"),
                              QStringLiteral("1e1"),
                              QStringLiteral(" 7 "),
                              QStringLiteral("abc"),
                              QStringLiteral("１０"),
                              QStringLiteral("イロツミ"),
                              QStringLiteral("第三問\u3000"),
                              QStringLiteral("1\t2"),
                              QStringLiteral("99999999999999999999"),
                              QStringLiteral(""),
                              QStringLiteral("nan"),
                              QStringLiteral("+3"),
                              QStringLiteral("お手つき")};

// Texts that name a puzzle, typed before a set-up most of the time.
const QString PuzzleNumbers[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                 QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                 QStringLiteral("10")};

bool IsAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

class LongGame : public ::testing::Test {
 protected:
  LongGame() : form(beep) {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    clock = form.findChild<QTimer*>(QString::fromLatin1(controls::Clock));
  }

  QWidget* Control(const char* name) const {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
  }
  QPoint Centre(const char* name) const { return Control(name)->geometry().center(); }

  template <typename T>
  const T& Pick(const T* items, std::size_t count) {
    return items[std::uniform_int_distribution<std::size_t>(0, count - 1)(random)];
  }
  int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random); }
  QPoint Inside(QRect box) {
    return box.topLeft() + QPoint(Below(box.width()), Below(box.height()));
  }

  QRect CellInWindow(CellIndex cell) const {
    return ToQRect(board_geometry::CellRect(cell)).translated(Control(controls::Board)->pos());
  }
  QRect PaletteBoxInWindow(PaletteSlot slot) const {
    return PaletteView::BoxRect(slot).translated(Control(controls::Palette)->pos());
  }
  PaletteSlot AnySlot() { return PaletteSlots[static_cast<std::size_t>(Below(PaletteBoxCount))]; }

  // Mouse events go to the window, which finds the control under the
  // pointer as it does for the player.
  void Click(QPoint place, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form.windowHandle(), button, {}, place);
  }
  // Any button on anything but a text box, whose right-button menu would
  // wait for the player.
  void ClickAnyButton(QPoint place) {
    static constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
    const bool onTextBox = qobject_cast<QLineEdit*>(form.childAt(place)) != nullptr;
    Click(place, onTextBox ? Qt::LeftButton : Pick(Buttons, std::size(Buttons)));
  }
  void Type(const char* box, const QString& text) {
    Click(Centre(box));
    QTest::keySequence(form.windowHandle(), QKeySequence::SelectAll);
    QWidget* focused = QApplication::focusWidget();
    if (text.isEmpty()) {
      QTest::keyClick(form.windowHandle(), Qt::Key_Delete);
    } else if (IsAscii(text)) {
      QTest::keyClicks(focused, text);
    } else {
      // Japanese arrives from the input method as committed text.
      QInputMethodEvent composed;
      composed.setCommitString(text);
      QApplication::sendEvent(focused, &composed);
    }
  }
  void Tick() { QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection); }

  // One event of the mix; none of them touches the clock when
  // `clockSafe` is set.
  void MixedEvent(bool clockSafe) {
    switch (Below(clockSafe ? 5 : 9)) {
      case 0: {  // press and click a palette box, or press and slide off
        const QRect box = PaletteBoxInWindow(AnySlot());
        if (Below(4) == 0) {
          QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, Inside(box));
          QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, Inside(box) + QPoint(0, 60));
        } else {
          ClickAnyButton(Inside(box));
        }
        break;
      }
      case 1: {  // the stepper and the answers
        static const char* const Buttons[] = {controls::StepUpButton, controls::StepDownButton,
                                              controls::ShowAnswersButton};
        Click(Centre(Pick(Buttons, std::size(Buttons))));
        break;
      }
      case 2: {  // typing into a box that no operation reads, or the stepper's
        static const char* const Boxes[] = {controls::MistakeBox, controls::TimeBox,
                                            controls::PuzzleNumberBox};
        Type(Pick(Boxes, clockSafe ? 2 : 3), Pick(TypedTexts, std::size(TypedTexts)));
        break;
      }
      case 3: {  // anywhere: bars, the background; only labels and the picture
                 // while the clock must run on
        static const char* const Quiet[] = {
            controls::PuzzleNumberCaption, controls::PaletteCaption,
            controls::StatusLabel,         controls::MistakeCaption,
            controls::SelectionCaption,    controls::RulesLabel,
            controls::TimeCaption,         controls::GalleryBanner,
            controls::TitleLabel,          controls::IntroLabel,
            controls::SuggestionBoxLabel,  controls::FeedbackCaption,
            controls::EyeRestNote,         controls::Picture};
        ClickAnyButton(clockSafe ? Inside(Control(Pick(Quiet, std::size(Quiet)))->geometry())
                                 : QPoint(Below(form.width()), Below(form.height())));
        break;
      }
      case 4:  // a double click on a label or the picture
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                           Centre(Below(2) ? controls::RulesLabel : controls::Picture));
        break;
      case 5:
      case 6: {  // cells: the ring, the swatch, anywhere, double clicks
        const QPoint place = Inside(CellInWindow(static_cast<CellIndex>(Below(CellCount))));
        if (Below(8) == 0)
          QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, place);
        else
          ClickAnyButton(place);
        break;
      }
      case 7:  // a set-up, mostly of a puzzle
        Type(controls::PuzzleNumberBox, Below(5) ? Pick(PuzzleNumbers, std::size(PuzzleNumbers))
                                                 : Pick(TypedTexts, std::size(TypedTexts)));
        Click(Centre(controls::SetUpButton));
        break;
      case 8:  // a tick, while the clock runs
        if (clock->isActive()) Tick();
        break;
    }
  }

  void ExpectSound(const char* after) {
    const std::vector<std::string> broken = BrokenInvariants(form.Model(), form.State(), true);
    ASSERT_TRUE(broken.empty()) << after << ": " << broken.front();
    // The timer runs exactly while the clock does.
    ASSERT_EQ(clock->isActive(), form.Model().ClockInterval != 0) << after;
    if (clock->isActive()) {
      ASSERT_EQ(clock->interval(), form.Model().ClockInterval) << after;
    }
  }

  std::mt19937 random{4045};
  CountingBeep beep;
  Form1 form;
  QPointer<QTimer> clock;
};

constexpr int MixedEvents = 90'000;
constexpr int WarmUpEvents = 20'000;
constexpr int Ticks = 40'000;
constexpr int EventsBetweenTicks = 4;  // 10,000 clock-safe events among the ticks
constexpr std::size_t HeapTolerance = 1 << 20;

TEST_F(LongGame, KeepsItsInvariantsAndItsMemoryAndHoldsTheClock) {
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(BrokenInvariants(form.Model(), form.State(), false).empty());
  Type(controls::PuzzleNumberBox, QStringLiteral("1"));
  Click(Centre(controls::SetUpButton));
  ASSERT_NO_FATAL_FAILURE(ExpectSound("the first set-up"));

  std::size_t heapAfterWarmUp = 0;
  for (int event = 1; event <= MixedEvents; ++event) {
    MixedEvent(false);
    ASSERT_NO_FATAL_FAILURE(ExpectSound(("mixed event " + std::to_string(event)).c_str()));
    // Paint now and then, as the event loop does between the player's
    // clicks.
    if (event % 50 == 0) QCoreApplication::processEvents();
    if (event == WarmUpEvents) heapAfterWarmUp = HeapInUse();
  }

  // A set-up, then more than nine hours of ticks with clock-safe play in
  // between.
  Type(controls::PuzzleNumberBox, QStringLiteral("1"));
  Click(Centre(controls::SetUpButton));
  for (int tick = 1; tick <= Ticks; ++tick) {
    ASSERT_TRUE(clock->isActive()) << "tick " << tick;
    Tick();
    if (tick % EventsBetweenTicks == 0) MixedEvent(true);
    ASSERT_NO_FATAL_FAILURE(ExpectSound(("tick " + std::to_string(tick)).c_str()));
    if (tick % 200 == 0) QCoreApplication::processEvents();
    if (tick == 32'767) {
      ASSERT_EQ(form.Model().TimeText, " 9: 6: 7");
    }
  }
  QCoreApplication::processEvents();
  const std::size_t heapAtEnd = HeapInUse();

  EXPECT_EQ(form.State().ElapsedSeconds, 32'767);
  EXPECT_EQ(form.Model().TimeText, " 9: 6: 7");
  EXPECT_EQ(form.findChild<QLineEdit*>(QString::fromLatin1(controls::TimeBox))->text(),
            QStringLiteral(" 9: 6: 7"));
  EXPECT_LE(heapAtEnd, heapAfterWarmUp + HeapTolerance)
      << "heap after warm-up " << heapAfterWarmUp << " bytes, at the end " << heapAtEnd;
  std::printf("heap after warm-up %zu bytes, at the end %zu bytes; %d beeps\n", heapAfterWarmUp,
              heapAtEnd, beep.Count());
}

}  // namespace
}  // namespace irotsumi::testing

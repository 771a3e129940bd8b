// The red set-up button's caption reads well in every colour scheme: the
// window system's button text where it contrasts well with the red face,
// black or white where it does not. Read back from the painted window, by
// WCAG's contrast ratio of the caption's ink with the face beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "design/contrast.h"
#include "design/control_names.h"
#include "form1_fixture.h"
#include "harness/counting_beep.h"
#include "window/form/form1.h"
#include "window/form/qt_colour.h"

namespace irotsumi::testing {
namespace {

// Breeze Dark's colours, as KDE's platform theme hands them to the game.
QPalette BreezeDark() {
  QPalette dark(QColor(49, 54, 59), QColor(42, 46, 50));  // button, window
  const QColor text(252, 252, 252);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Base, QColor(27, 30, 32));
  return dark;
}

// A light scheme whose button text is blue-black rather than black.
QPalette BlueBlackButtonText(const QPalette& light) {
  QPalette blueBlack = light;
  blueBlack.setColor(QPalette::ButtonText, QColor(0x0A, 0x0A, 0x28));
  return blueBlack;
}

// The caption as painted: its strongest ink, and how that ink contrasts
// with the face beside the caption, on the caption's rows.
struct PaintedCaption {
  QColor ink;
  double contrast;
};

PaintedCaption ReadCaption(const QImage& shot, const QPushButton& button) {
  const QRect box = button.geometry();
  QRect caption(QPoint(), button.fontMetrics().size(0, button.text()));
  caption.moveCenter(box.center());
  QList<QColor> face;  // the colours the style shades the face with
  for (int y = caption.top(); y <= caption.bottom(); ++y) {
    for (int x = box.left() + 3; x <= box.right() - 3; ++x) {
      if (x >= caption.left() - 1 && x <= caption.right() + 1) continue;
      if (!face.contains(shot.pixelColor(x, y))) face.append(shot.pixelColor(x, y));
    }
  }
  PaintedCaption read{{}, 0.0};
  for (int y = caption.top(); y <= caption.bottom(); ++y) {
    for (int x = caption.left(); x <= caption.right(); ++x) {
      const QColor ink = shot.pixelColor(x, y);
      double contrast = 21.0;
      for (const QColor& shade : face)
        contrast = std::min(contrast, ContrastRatio(FromQColor(ink), FromQColor(shade)));
      if (contrast > read.contrast) read = {ink, contrast};
    }
  }
  return read;
}

// Each test leaves the application's colours as it found them.
class CaptionContrastTest : public ::testing::Test {
 protected:
  ~CaptionContrastTest() override { QApplication::setPalette(systemColours_); }

  // The toolkit hands a new application palette to open windows through
  // the event loop.
  static void UseScheme(const QPalette& colours) {
    QApplication::setPalette(colours);
    QCoreApplication::processEvents();
  }
  void Open() {
    form_ = std::make_unique<Form1>(beep_);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  QPushButton& SetUp() const {
    return *form_->findChild<QPushButton*>(QString::fromLatin1(controls::SetUpButton));
  }
  PaintedCaption Read() const { return ReadCaption(form_->grab().toImage(), SetUp()); }
  QColor SystemButtonText() const {
    return QApplication::palette(&SetUp()).color(QPalette::ButtonText);
  }

  const QPalette systemColours_ = QApplication::palette();
  CountingBeep beep_;
  std::unique_ptr<Form1> form_;
};

TEST_F(CaptionContrastTest, ReadsWellInEachSchemeAndKeepsAReadableSystemColour) {
  const struct {
    const char* scheme;
    QPalette colours;
    bool systemColourKept;
  } schemes[] = {
      {"the default light scheme", systemColours_, true},
      {"a light scheme with blue-black button text", BlueBlackButtonText(systemColours_), true},
      {"Breeze Dark", BreezeDark(), false},
  };
  for (const auto& [scheme, colours, systemColourKept] : schemes) {
    SCOPED_TRACE(scheme);
    UseScheme(colours);
    Open();
    const QColor caption = SetUp().palette().color(QPalette::ButtonText);
    EXPECT_EQ(caption, systemColourKept ? SystemButtonText() : QColor(Qt::black));
    const PaintedCaption painted = Read();
    EXPECT_GE(painted.contrast, ReadableContrast) << "ink " << painted.ink.name().toStdString();
  }
}

TEST_F(CaptionContrastTest, FollowsTheSystemColoursWhileTheWindowIsOpen) {
  Open();
  UseScheme(BreezeDark());
  EXPECT_EQ(SetUp().palette().color(QPalette::ButtonText), QColor(Qt::black));
  EXPECT_GE(Read().contrast, ReadableContrast);

  UseScheme(BlueBlackButtonText(systemColours_));
  EXPECT_EQ(SetUp().palette().color(QPalette::ButtonText), QColor(0x0A, 0x0A, 0x28));
  EXPECT_GE(Read().contrast, ReadableContrast);
}

TEST_F(CaptionContrastTest, LabelsKeepTheirOwnTextColoursInADarkScheme) {
  UseScheme(BreezeDark());
  Open();
  const struct {
    const char* label;
    QColor text;
  } labels[] = {
      {controls::TitleLabel, QColor(255, 0, 0)},
      {controls::IntroLabel, QColor(0, 192, 0)},
      {controls::EyeRestNote, QColor(128, 128, 0)},
  };
  for (const auto& [label, text] : labels) {
    const auto* control = form_->findChild<QWidget*>(QString::fromLatin1(label));
    ASSERT_NE(control, nullptr) << label;
    EXPECT_EQ(control->palette().color(QPalette::WindowText), text) << label;
  }
}

}  // namespace
}  // namespace irotsumi::testing

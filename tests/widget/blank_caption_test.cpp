// The captions that hold a text box in their blank read on one line: the
// words before the box, the box, and the last character after it, all
// inside the label.
#include <QTest>

#include "design/control_names.h"
#include "form1_fixture.h"
#include "window/form/blank_caption_label.h"

namespace irotsumi::testing {
namespace {

struct BlankCaption {
  const char* label;
  const char* box;
  const char* caption;  // UTF-8, exactly as the window holds it
};

const BlankCaption Captions[] = {
    {controls::PuzzleNumberCaption, controls::PuzzleNumberBox, "第\u3000\u3000\u3000\u3000問"},
    {controls::MistakeCaption, controls::MistakeBox, "お手つき回数\u3000\u3000\u3000\u3000回"},
};

bool IsInk(QColor pixel, QColor background) {
  return std::abs(pixel.lightness() - background.lightness()) > 60;
}

using BlankCaptionTest = Form1Test;

TEST_F(BlankCaptionTest, CaptionKeepsItsTextAndShowsTheLastCharacterRightOfTheBox) {
  const QImage shot = Grab();
  for (const BlankCaption& expected : Captions) {
    auto* label = Find<BlankCaptionLabel>(expected.label);
    ASSERT_NE(label, nullptr);
    const QRect box = Find(expected.box)->geometry().translated(-label->pos());
    EXPECT_EQ(label->text(), QString::fromUtf8(expected.caption));

    const QList<BlankCaptionLabel::Run> runs = label->Runs();
    ASSERT_EQ(runs.size(), 3) << expected.label;
    const auto& words = runs.front();
    const auto& last = runs.back();
    EXPECT_FALSE(words.blank);
    EXPECT_TRUE(runs[1].blank);
    EXPECT_LE(words.left + words.width, box.left() + 1)
        << expected.label << ": words before the box";
    EXPECT_GE(last.left, box.right()) << expected.label << ": last character right of the box";
    EXPECT_LE(last.left + last.width, label->width() + 0.01) << expected.label << ": not cut off";

    // On screen: ink in the first line, between the box and the label's
    // right edge, where the last character stands.
    const QRect inWindow = label->geometry();
    const QColor background = label->palette().color(QPalette::Window);
    const int lineHeight = label->fontMetrics().height();
    int ink = 0;
    for (int x = inWindow.left() + box.right() + 1; x <= inWindow.right(); ++x)
      for (int y = inWindow.top(); y < inWindow.top() + lineHeight; ++y)
        if (IsInk(shot.pixelColor(x, y), background) &&
            form->childAt(x, y) == label)  // not the stepper buttons over Label1's edge
          ++ink;
    EXPECT_GT(ink, 10) << expected.label;
    // Nothing wraps onto a second line.
    for (int x = inWindow.left(); x <= inWindow.right(); ++x)
      for (int y = inWindow.top() + lineHeight; y <= inWindow.bottom(); ++y)
        if (form->childAt(x, y) == label) {
          EXPECT_FALSE(IsInk(shot.pixelColor(x, y), background))
              << expected.label << " " << x << "," << y;
        }
  }
}

TEST(BlankCaptionLabel, LeavesTheBlankAsItIsWhereTheCaptionFits) {
  QWidget parent;
  BlankCaptionLabel label(QStringLiteral("第\u3000問"), &parent);
  label.setGeometry(0, 0, 400, 30);
  const auto runs = label.Runs();
  ASSERT_EQ(runs.size(), 3);
  EXPECT_DOUBLE_EQ(runs[1].width, label.fontMetrics().horizontalAdvance(QChar(0x3000)));
}

}  // namespace
}  // namespace irotsumi::testing

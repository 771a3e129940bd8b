// Every control stands at the place and size of the layout, drawn in
// twips (15 to a pixel), and the labels lie beneath the other controls.
#include <QLabel>

#include "design/board_geometry.h"
#include "design/control_names.h"
#include "form1_fixture.h"

namespace irotsumi::testing {
namespace {

// Integer division drops any remainder, but the measures used here are all multiples of 15: 5880,
// 120, 3255, 375 gives 392, 8, 217, 25.
QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The rectangle is already in pixels, because Twips has divided it before it is stored.
struct Placed {
  const char* name;
  QRect twips;
};

const Placed Controls[] = {
    {controls::TitleLabel, Twips(5880, 120, 3255, 375)},
    {controls::PuzzleNumberCaption, Twips(5760, 720, 1695, 495)},
    {controls::PuzzleNumberBox, Twips(6120, 720, 735, 420)},
    {controls::StepUpButton, Twips(7440, 600, 375, 375)},
    {controls::StepDownButton, Twips(7440, 960, 375, 375)},
    {controls::SetUpButton, Twips(8040, 600, 1095, 615)},
    {controls::ShowAnswersButton, Twips(8040, 1320, 1095, 615)},
    {controls::MistakeCaption, Twips(5640, 1680, 2295, 495)},
    {controls::MistakeBox, Twips(7080, 1560, 375, 375)},
    {controls::StatusLabel, Twips(5760, 2160, 3375, 735)},
    {controls::TimeCaption, Twips(5760, 3240, 855, 495)},
    {controls::TimeBox, Twips(6720, 3120, 2415, 495)},
    {controls::Picture, Twips(6840, 3840, 1455, 2055)},
    {controls::PaletteCaption, Twips(960, 5400, 2295, 255)},
    {controls::SelectionCaption, Twips(4320, 5400, 975, 375)},
    {controls::IntroLabel, Twips(120, 6240, 9135, 615)},
    {controls::GalleryBanner, Twips(1320, 6840, 6975, 375)},
    {controls::RulesLabel, Twips(240, 7320, 8895, 975)},
    {controls::FeedbackCaption, Twips(240, 8400, 2655, 375)},
    {controls::SuggestionBoxLabel, Twips(1800, 8760, 7095, 375)},
    {controls::EyeRestNote, Twips(0, 9120, 9135, 735)},
};

using GeometryTest = Form1Test;

TEST_F(GeometryTest, WindowHasItsCaptionPlaceAndClientSize) {
  // For a top-level window, size() leaves out the frame while pos() includes it.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("tesserinギャラリー\u3000イロツミＫＲ45TV"));
  EXPECT_EQ(form->size(), QSize(617, 657));
  EXPECT_EQ(form->pos(), QPoint(105, 99));
}

TEST_F(GeometryTest, EveryControlStandsAtItsPlaceAndSize) {
  for (const Placed& control : Controls) {
    QWidget* widget = Find(control.name);
    // Stops the test here, since the next lines dereference the widget.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), control.twips) << control.name;
    // geometry() is relative to the parent, so the places above are window coordinates only if the
    // parent is the form.
    EXPECT_EQ(widget->parentWidget(), form.get()) << control.name;
  }
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    // Seven cells to a row, 48 pixels apart. Cell 8 is in column 1, row 1: left and top are 960
    // twips, or pixel 64, and its swatch starts at 72, leaving 8 pixels around its 25 within the
    // cell's 41.
    const int left = 240 + 720 * (cell % 7);
    const int top = 240 + 720 * (cell / 7);
    EXPECT_EQ(CellInWindow(cell), Twips(left, top, 615, 615)) << "cell " << cell;
    EXPECT_EQ(SwatchInWindow(cell), Twips(left + 120, top + 120, 375, 375)) << "swatch " << cell;
  }
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    EXPECT_EQ(PaletteBoxInWindow(slot), Twips(360 + 480 * slot, 5760, 375, 375)) << "slot " << slot;
  // The selection box is outside the row's formula: it is larger, 41 pixels square, and stands at
  // 296, 376.
  EXPECT_EQ(PaletteBoxInWindow(SelectionSlot), Twips(4440, 5640, 615, 615));
}

TEST_F(GeometryTest, EveryControlFitsTheClientArea) {
  // A control may touch the border: EyeRestNote starts at 608 and is 49 high, so it ends exactly
  // at 657.
  for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(QRect(0, 0, 617, 657).contains(child->geometry()))
        << child->objectName().toStdString();
}

TEST_F(GeometryTest, LabelsLieBeneathEveryOtherControl) {
  // Where a label and another control overlap, the other control is the one
  // on top: Text1 and Text2 stand in the captions' blanks, the steppers
  // cover the right edge of Label1, the selection box covers Label5.
  int overlaps = 0;
  const auto children = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* label : children) {
    // Both the type and the name must match, so a QLabel with another kind of name counts as one
    // of the other controls.
    if (qobject_cast<QLabel*>(label) == nullptr || !label->objectName().startsWith(u"Label"))
      continue;
    for (QWidget* other : children) {
      if (other == label || other->objectName().startsWith(u"Label")) continue;
      // PuzzleNumberCaption spans x 384 to 496 and StepUpButton starts at 496, so they share a
      // strip one pixel wide, which still counts.
      const QRect both = label->geometry() & other->geometry();
      if (both.isEmpty()) continue;
      ++overlaps;
      // childAt gives the innermost widget, so the loop climbs to the form's direct child before
      // comparing.
      QWidget* top = form->childAt(both.center());
      while (top != nullptr && top->parentWidget() != form.get()) top = top->parentWidget();
      // The palette paints nothing between its boxes, but still lies above.
      EXPECT_EQ(top, other) << label->objectName().toStdString() << " under "
                            << other->objectName().toStdString();
    }
  }
  // Without a minimum, the test would pass even if no label overlapped anything and nothing had
  // been compared.
  EXPECT_GE(overlaps, 5);
}

}  // namespace
}  // namespace irotsumi::testing

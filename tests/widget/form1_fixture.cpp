/*
 * Turns board cells, swatches and palette slots into places in the window and sends mouse events
 * there, so a test plays through the window's own event handling. A rectangle starts in its view's
 * coordinates, the view's position shifts it into the window's, and the click helpers aim at its
 * centre.
 */
#include "form1_fixture.h"

#include <QTest>

#include "design/board_geometry.h"
#include "design/control_names.h"
#include "window/form/board_view.h"
#include "window/form/palette_view.h"
#include "window/form/qt_design.h"

namespace irotsumi::testing {

// beep is declared before form, so it exists when Form1 takes it and is destroyed after the
// window.
Form1Test::Form1Test() : form(std::make_unique<Form1>(beep)) {
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

Form1Test::~Form1Test() = default;

QRect Form1Test::CellInWindow(CellIndex cell) const {
  return ToQRect(board_geometry::CellRect(cell)).translated(Find(controls::Board)->pos());
}

QRect Form1Test::SwatchInWindow(CellIndex cell) const {
  return ToQRect(board_geometry::SwatchRect(cell)).translated(Find(controls::Board)->pos());
}

QRect Form1Test::PaletteBoxInWindow(PaletteSlot slot) const {
  return PaletteView::BoxRect(slot).translated(Find(controls::Palette)->pos());
}

// Events go to the top-level window, as the window system delivers them.
void Form1Test::ClickAt(QPoint place) {
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, place);
}

void Form1Test::PressAt(QPoint place, Qt::MouseButton button) {
  QTest::mousePress(form->windowHandle(), button, {}, place);
}

void Form1Test::ReleaseAt(QPoint place, Qt::MouseButton button) {
  QTest::mouseRelease(form->windowHandle(), button, {}, place);
}

// Without an argument, the comparison with leftEmpty holds for every cell, so none is skipped. The
// model is held by reference, so each cell's colour is read afresh just before its click.
void Form1Test::FillEmptyCellsWithTheirAnswers(std::optional<CellIndex> leftEmpty) {
  const FormModel& model = form->Model();
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot) {
    ChoosePaletteColour(slot);
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (cell != leftEmpty && model.CellColour[cell] == EmptyCellColour &&
          model.AnswerColour[cell] == StartPalette[slot])
        ClickCell(cell);
  }
}

QImage Form1Test::Grab() const {
  return form->grab().toImage();
}

QColor Rgb(ColourValue colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

const std::array<QString, PaletteColourCount> PaletteColourNames = {
    QStringLiteral("赤"),   QStringLiteral("青"), QStringLiteral("黄"), QStringLiteral("橙"),
    QStringLiteral("水色"), QStringLiteral("紫"), QStringLiteral("緑")};

}  // namespace irotsumi::testing

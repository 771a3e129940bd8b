#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <ostream>

#include "design/control_names.h"
#include "harness/counting_beep.h"
#include "model/board.h"
#include "model/colour.h"
#include "model/palette.h"
#include "window/form/form1.h"

namespace irotsumi::testing {

// The real window, shown on the offscreen platform. Mouse events go to the
// window itself, so Qt finds the control under the pointer as it does for
// the player.
class Form1Test : public ::testing::Test {
 protected:
  Form1Test();
  ~Form1Test() override;

  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = form->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Places in the window's client area.
  QRect CellInWindow(CellIndex cell) const;
  QRect SwatchInWindow(CellIndex cell) const;
  QRect PaletteBoxInWindow(PaletteSlot slot) const;

  void ClickAt(QPoint place);
  void PressAt(QPoint place, Qt::MouseButton button = Qt::LeftButton);
  void ReleaseAt(QPoint place, Qt::MouseButton button = Qt::LeftButton);
  void Click(const char* button) { ClickAt(Find(button)->geometry().center()); }
  void ClickCell(CellIndex cell) { ClickAt(CellInWindow(cell).center()); }
  void ChoosePaletteColour(PaletteSlot slot) { ClickAt(PaletteBoxInWindow(slot).center()); }
  void SetUpPuzzle() { Click(controls::SetUpButton); }
  // Fills every empty cell with its answer, each colour chosen by a click
  // on its palette box, and leaves `leftEmpty` as it is.
  void FillEmptyCellsWithTheirAnswers(std::optional<CellIndex> leftEmpty = std::nullopt);

  QString TextOf(const char* box) const { return Find<QLineEdit>(box)->text(); }
  QImage Grab() const;

  // A cell that puzzle 1 leaves empty, with its answer's palette slot, and
  // a given cell.
  static constexpr CellIndex EmptyCellOfPuzzle1 = 0;  // answer 2: blue
  static constexpr PaletteSlot AnswerSlotOfCell0 = 1;
  static constexpr CellIndex GivenCellOfPuzzle1 = 2;  // given 5: cyan

  CountingBeep beep;
  std::unique_ptr<Form1> form;
};

QColor Rgb(ColourValue colour);

// What a screen reader calls the palette's seven colours, slot by slot.
extern const std::array<QString, PaletteColourCount> PaletteColourNames;

}  // namespace irotsumi::testing

// Readable failure messages for Qt's texts and colours.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
QT_END_NAMESPACE

namespace irotsumi::testing {}  // namespace irotsumi::testing

// The floor under the game's first frame: the same pixels, drawn plainly.
// One widget paints, in one paint event, what the game's window shows when
// it opens: every text in its face, size and weight, every coloured box and
// bar, and the promotional picture. It has no controls and no
// accessibility, so what the game pays over it is what its controls cost,
// and not the cost of the text itself. The start-up probe compares the game
// against it.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "design/board_geometry.h"
#include "design/control_designs.h"
#include "model/board.h"
#include "model/palette.h"
#include "rules/beep_service.h"
#include "rules/game.h"
#include "window/form/palette_view.h"
#include "window/form/qt_colour.h"
#include "window/form/qt_design.h"
#include "window/form/window_fonts.h"
#include "window/promo/promo_picture.h"

namespace {

using namespace irotsumi;

class NoBeep final : public BeepService {
 public:
  void Beep() override {}
};

class SamePixels final : public QWidget {
 public:
  SamePixels() : game_(beep_) {
    // The first frame shows the records as Load leaves them.
    game_.Load();
    setWindowTitle(QString::fromUtf8(design::WindowCaption));
    setFixedSize(ToQSize(design::WindowSize));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (const design::Label& label : design::Labels()) PaintLabel(painter, label);
    painter.drawImage(ToQPoint(design::PictureBox.TopLeft()), PromoPicture());
    PaintBoard(painter);
    PaintPalette(painter);
    const FormModel& form = game_.Form();
    PaintText(painter, design::PuzzleNumberBox, form.PuzzleNumberText);
    PaintText(painter, design::MistakeBox, form.MistakeText);
    PaintText(painter, design::TimeBox, form.TimeText);
    for (const design::Button& button : design::Buttons) PaintButton(painter, button);
  }

 private:
  QColor Colour(ColourValue colour) const { return ToQColor(colour, palette()); }

  void PaintLabel(QPainter& painter, const design::Label& label) const {
    const QRect box = ToQRect(label.geometry);
    if (label.background) painter.fillRect(box, Colour(*label.background));
    const QString caption = label.shows == design::Shows::StatusText
                                ? QString::fromStdString(game_.Form().StatusText)
                                : QString::fromUtf8(label.caption);
    painter.setFont(fonts_[label.font]);
    painter.setPen(label.text ? Colour(*label.text) : palette().color(QPalette::WindowText));
    const int wrap = label.kind == design::Caption::Wrapped ? Qt::TextWordWrap : 0;
    painter.drawText(box, static_cast<int>(ToQtAlignment(label.alignment) | Qt::AlignTop) | wrap,
                     caption);
  }

  void PaintBoard(QPainter& painter) const {
    const FormModel& form = game_.Form();
    painter.save();
    painter.translate(ToQPoint(board_geometry::Area.TopLeft()));
    for (CellIndex cell = 0; cell < CellCount; ++cell) {
      painter.fillRect(ToQRect(board_geometry::CellRect(cell)), Colour(form.CellColour[cell]));
      if (form.AnswerVisible[cell])
        painter.fillRect(ToQRect(board_geometry::SwatchRect(cell)),
                         Colour(form.AnswerColour[cell]));
    }
    for (const board_geometry::Bar& bar : board_geometry::BarsBottomFirst())
      painter.fillRect(ToQRect(bar.rect), Colour(bar.colour));
    painter.restore();
  }

  void PaintPalette(QPainter& painter) const {
    for (PaletteSlot slot : PaletteSlots)
      painter.fillRect(PaletteView::BoxInWindowRect(slot),
                       Colour(game_.Form().PaletteColour[slot]));
  }

  void PaintText(QPainter& painter, const design::TextBox& box, const std::string& text) const {
    painter.setFont(fonts_[box.font]);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(ToQRect(box.geometry), Qt::AlignCenter, QString::fromStdString(text));
  }

  void PaintButton(QPainter& painter, const design::Button& button) const {
    const QRect box = ToQRect(button.geometry);
    if (button.background) painter.fillRect(box, Colour(*button.background));
    painter.setFont(fonts_[TextFont::WindowDefault]);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(box, Qt::AlignCenter, QString::fromUtf8(button.caption));
  }

  NoBeep beep_;
  Game game_;
  const WindowFonts fonts_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The game's default face, as the game sets it.
  QApplication::setFont(WindowDefaultFont());
  SamePixels window;
  window.show();
  return app.exec();
}

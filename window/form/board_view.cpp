#include "board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "board_geometry.h"
#include "control_names.h"
#include "pointer_pixel.h"
#include "qt_colour.h"
#include "window/accessibility/accessibility.h"

namespace irotsumi {

using board_geometry::BarsBottomFirst;
using board_geometry::CellRect;
using board_geometry::SwatchRect;

BoardView::BoardView(const FormModel& form, QWidget* parent) : RecordView(form, parent) {
  setObjectName(QString::fromLatin1(controls::Board));
  setGeometry(board_geometry::Area);
  // The bars and cells cover every pixel, so nothing beneath is painted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::ShowCells(const CellSet& changed) {
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    if (!changed[cell]) continue;
    update(CellRect(cell));
    AnnounceNameChange(this, cell);
  }
}

std::optional<CellIndex> BoardView::CellAt(QPoint point) const {
  // The bars lie above the cells' outer pixel ring and fill every gap.
  for (const auto& bar : BarsBottomFirst())
    if (bar.rect.contains(point)) return std::nullopt;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    if (!CellRect(cell).contains(point)) continue;
    // A shown swatch takes the press itself, and nothing is bound to it.
    if (form_.AnswerVisible[cell] && SwatchRect(cell).contains(point)) return std::nullopt;
    return cell;
  }
  return std::nullopt;
}

void BoardView::ClickFromAccessibility(CellIndex cell) {
  emit CellClicked(cell);
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& dirty = event->region();
  const QPalette& palette = this->palette();
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const QRect cellRect = CellRect(cell);
    if (!dirty.intersects(cellRect)) continue;
    painter.fillRect(cellRect, ToQColor(form_.CellColour[cell], palette));
    if (form_.AnswerVisible[cell])
      painter.fillRect(SwatchRect(cell), ToQColor(form_.AnswerColour[cell], palette));
  }
  for (const auto& bar : BarsBottomFirst())
    if (dirty.intersects(bar.rect)) painter.fillRect(bar.rect, ToQColor(bar.colour, palette));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedCell_ = CellAt(PixelAt(event->position()));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<CellIndex> pressed = std::exchange(pressedCell_, std::nullopt);
  // A click is a press and a release on the same cell.
  if (pressed && CellAt(PixelAt(event->position())) == pressed) emit CellClicked(*pressed);
}

}  // namespace irotsumi

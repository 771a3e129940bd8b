#include "board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "design/board_geometry.h"
#include "design/control_names.h"
#include "pointer_pixel.h"
#include "qt_colour.h"
#include "qt_design.h"

namespace irotsumi {

using board_geometry::BarsBottomFirst;

namespace {

QRect CellRect(CellIndex cell) {
  return ToQRect(board_geometry::CellRect(cell));
}

QRect SwatchRect(CellIndex cell) {
  return ToQRect(board_geometry::SwatchRect(cell));
}

}  // namespace

BoardView::BoardView(const FormModel& form, QWidget* parent) : RecordView(form, parent) {
  setObjectName(QString::fromLatin1(controls::Board));
  setGeometry(ToQRect(board_geometry::Area));
  // The bars and cells cover every pixel, so nothing beneath is painted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::ShowCells(const CellSet& changed) {
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    if (!changed[cell]) continue;
    update(CellRect(cell));
  }
}

std::optional<CellIndex> BoardView::CellPressedAt(QPoint point) const {
  // The bars lie above the cells' outer pixel ring and fill every gap.
  for (const auto& bar : BarsBottomFirst())
    if (ToQRect(bar.rect).contains(point)) return std::nullopt;
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    if (!CellRect(cell).contains(point)) continue;
    // A shown swatch takes the press itself, and nothing is bound to it.
    if (form_.AnswerVisible[cell] && SwatchRect(cell).contains(point)) return std::nullopt;
    return cell;
  }
  return std::nullopt;
}

void BoardView::Click(CellIndex cell) {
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
  for (const auto& bar : BarsBottomFirst()) {
    const QRect barRect = ToQRect(bar.rect);
    if (dirty.intersects(barRect)) painter.fillRect(barRect, ToQColor(bar.colour, palette));
  }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedCell_ = CellPressedAt(PixelAt(event->position()));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<CellIndex> pressed = std::exchange(pressedCell_, std::nullopt);
  // A click is a press and a release on the same cell.
  if (pressed && CellPressedAt(PixelAt(event->position())) == pressed) emit CellClicked(*pressed);
}

}  // namespace irotsumi

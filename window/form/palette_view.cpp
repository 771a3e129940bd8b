/*
 * Paints the palette boxes from the game's record and turns mouse presses and releases into box
 * signals. Painting and hit testing share BoxRect, so a box answers exactly where it is drawn. No
 * colour is kept here: the record must already hold the new selection when ShowSelection asks for
 * the repaint.
 */
#include "palette_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "design/control_names.h"
#include "design/palette_geometry.h"
#include "pointer_pixel.h"
#include "qt_colour.h"
#include "qt_design.h"
#include "window/accessibility/accessibility.h"

namespace irotsumi {

PaletteView::PaletteView(const FormModel& form, QWidget* parent) : RecordView(form, parent) {
  setObjectName(QString::fromLatin1(controls::Palette));
  setGeometry(ToQRect(palette_geometry::Area));
}

QRect PaletteView::BoxInWindowRect(PaletteSlot slot) {
  return ToQRect(palette_geometry::BoxInWindowRect(slot));
}

QRect PaletteView::BoxRect(PaletteSlot slot) {
  return ToQRect(palette_geometry::BoxRect(slot));
}

std::optional<PaletteSlot> PaletteView::SlotAt(QPoint point) const {
  for (PaletteSlot slot : PaletteSlots)
    if (BoxRect(slot).contains(point)) return slot;
  return std::nullopt;
}

void PaletteView::ShowSelection() {
  update(BoxRect(SelectionSlot));
  AnnounceNameChange(this, static_cast<int>(BoxOfSlot(SelectionSlot)));
}

void PaletteView::ClickFromAccessibility(PaletteSlot slot) {
  emit BoxPressed(slot);
  emit BoxClicked(slot);
}

void PaletteView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (PaletteSlot slot : PaletteSlots) {
    const QRect box = BoxRect(slot);
    if (event->region().intersects(box))
      painter.fillRect(box, ToQColor(form_.PaletteColour[slot], palette()));
  }
}

void PaletteView::mousePressEvent(QMouseEvent* event) {
  const std::optional<PaletteSlot> slot = SlotAt(PixelAt(event->position()));
  // Another button's press leaves a pending left press alone, while a left press between the boxes
  // stores none.
  if (event->button() == Qt::LeftButton) leftPressedSlot_ = slot;
  // Any button's press chooses the slot at once.
  if (slot) emit BoxPressed(*slot);
}

void PaletteView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Taking the slot out also clears it, so one press gives at most one click. The test of pressed
  // below comes first because two empty slots compare equal: a press and release both between the
  // boxes would otherwise pass as a click.
  const std::optional<PaletteSlot> pressed = std::exchange(leftPressedSlot_, std::nullopt);
  // Released anywhere but over the same box, the press brings no click.
  if (pressed && SlotAt(PixelAt(event->position())) == pressed) emit BoxClicked(*pressed);
}

}  // namespace irotsumi

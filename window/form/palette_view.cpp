#include "palette_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "control_names.h"
#include "pointer_pixel.h"
#include "qt_colour.h"
#include "twips.h"
#include "window/accessibility/accessibility.h"

namespace irotsumi {
namespace {

// The smallest rectangle around the eight boxes, in the window. Outside
// the boxes the widget paints nothing, so the labels beneath show through.
constexpr QRect Area = TwipsRect(360, 5640, 4440 + 615 - 360, 615);

QRect BoxInWindow(PaletteSlot slot) {
  if (slot == SelectionSlot) return TwipsRect(4440, 5640, 615, 615);
  return TwipsRect(360 + 480 * slot, 5760, 375, 375);
}

}  // namespace

PaletteView::PaletteView(const FormModel& form, QWidget* parent) : RecordView(form, parent) {
  setObjectName(QString::fromLatin1(controls::Palette));
  setGeometry(Area);
}

QRect PaletteView::BoxInWindowRect(PaletteSlot slot) {
  return BoxInWindow(slot);
}

QRect PaletteView::BoxRect(PaletteSlot slot) {
  return BoxInWindow(slot).translated(-Area.topLeft());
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
  if (event->button() == Qt::LeftButton) leftPressedSlot_ = slot;
  // Any button's press chooses the slot at once.
  if (slot) emit BoxPressed(*slot);
}

void PaletteView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<PaletteSlot> pressed = std::exchange(leftPressedSlot_, std::nullopt);
  // Released anywhere but over the same box, the press brings no click.
  if (pressed && SlotAt(PixelAt(event->position())) == pressed) emit BoxClicked(*pressed);
}

}  // namespace irotsumi

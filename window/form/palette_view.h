#pragma once

#include <QWidget>
#include <optional>

#include "model/form_model.h"
#include "model/palette.h"

namespace irotsumi {

// The seven palette boxes and the selection box in one painted widget.
// A press of any mouse button on a box reports the press at once; the left
// button released over the same box reports a click.
class PaletteView final : public QWidget {
  Q_OBJECT

 public:
  explicit PaletteView(const FormModel& start, QWidget* parent = nullptr);

  // Repaints only the boxes whose colour differs from what is on screen.
  void Show(const FormModel& form);

  ColourValue ColourShown(PaletteSlot slot) const { return shown_[slot]; }

  // A box, in palette coordinates, and in the window's.
  static QRect BoxRect(PaletteSlot slot);
  static QRect BoxInWindowRect(PaletteSlot slot);
  std::optional<PaletteSlot> SlotAt(QPoint point) const;

  // A press and click on `slot` (the accessible press action).
  void ClickFromAccessibility(PaletteSlot slot);

 signals:
  void BoxPressed(int slot);
  void BoxClicked(int slot);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PaletteColours shown_;
  // The box the left button went down on; none while the button is up or
  // when it went down between the boxes.
  std::optional<PaletteSlot> leftPressedSlot_;
};

}  // namespace irotsumi

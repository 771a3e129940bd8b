#pragma once

#include <QWidget>
#include <optional>

#include "model/form_model.h"
#include "model/palette.h"
#include "record_view.h"

namespace irotsumi {

// The seven palette boxes and the selection box in one painted widget.
// A press of any mouse button on a box reports the press at once; the left
// button released over the same box reports a click.
class PaletteView final : public RecordView {
  Q_OBJECT

 public:
  // The palette shows `form`, the game's record, which outlives the view.
  explicit PaletteView(const FormModel& form, QWidget* parent = nullptr);

  // Repaints the selection box, the one box whose colour changes.
  void ShowSelection();

  ColourValue ColourShown(PaletteSlot slot) const { return form_.PaletteColour[slot]; }

  // A box, in palette coordinates, and in the window's.
  static QRect BoxRect(PaletteSlot slot);
  static QRect BoxInWindowRect(PaletteSlot slot);
  std::optional<PaletteSlot> SlotAt(QPoint point) const;

  // A press and click on `slot`, for one that comes from elsewhere than
  // the pointer (a screen reader's press).
  void PressAndClick(PaletteSlot slot);

 signals:
  void BoxPressed(int slot);
  void BoxClicked(int slot);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The box the left button went down on; none while the button is up or
  // when it went down between the boxes.
  std::optional<PaletteSlot> leftPressedSlot_;
};

}  // namespace irotsumi

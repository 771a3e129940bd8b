#pragma once

#include <QWidget>
#include <optional>

#include "model/board.h"
#include "model/colour.h"
#include "model/form_model.h"
#include "record_view.h"
#include "rules/outcomes.h"

namespace irotsumi {

// The 7 × 7 board in one painted widget: the 49 cells, their answer
// swatches and the 60 bars of the decoration above them. It finds the
// control under the pointer itself, as the stacked boxes would: a bar or a
// shown swatch takes a click and calls nothing; elsewhere in a cell the
// click belongs to the cell.
class BoardView final : public RecordView {
  Q_OBJECT

 public:
  // The board shows `form`, the game's record, which outlives the view.
  explicit BoardView(const FormModel& form, QWidget* parent = nullptr);

  // Repaints the cells whose look changed.
  void ShowCells(const CellSet& changed);

  // What the board shows: the record, and whether a cell shows its answer.
  const FormModel& Record() const { return form_; }
  bool AnswerShown(CellIndex cell) const { return form_.AnswerVisible[cell]; }

  // The cell that a press at the pixel `point` (board coordinates) reaches,
  // if any: none on a bar or a shown swatch.
  std::optional<CellIndex> CellPressedAt(QPoint point) const;

  // A click on `cell` as if pressed and released on it, for a click that
  // comes from elsewhere than the pointer (a screen reader's press).
  void Click(CellIndex cell);

 signals:
  void CellClicked(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The cell the left button went down on; none while the button is up or
  // when it went down on a bar or a shown swatch, which make no click.
  std::optional<CellIndex> pressedCell_;
};

}  // namespace irotsumi

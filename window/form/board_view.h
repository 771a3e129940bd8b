#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "model/board.h"
#include "model/colour.h"
#include "model/form_model.h"

namespace irotsumi {

// The 7 × 7 board in one painted widget: the 49 cells, their answer
// swatches and the 60 bars of the decoration above them. It finds the
// control under the pointer itself, as the stacked boxes would: a bar or a
// shown swatch takes a click and calls nothing; elsewhere in a cell the
// click belongs to the cell.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(const FormModel& start, QWidget* parent = nullptr);

  // Repaints only the cells whose look differs from what is on screen.
  void Show(const FormModel& form);

  // What a cell shows now.
  ColourValue CellColourShown(CellIndex cell) const { return shown_[cell].cellColour; }
  bool AnswerShown(CellIndex cell) const { return shown_[cell].answerVisible; }
  ColourValue AnswerColourShown(CellIndex cell) const { return shown_[cell].answerColour; }

  // The cell that a press at `point` (board coordinates) reaches, if any.
  std::optional<CellIndex> CellAt(QPoint point) const;

  // A click on `cell` as if pressed and released on it (the accessible
  // press action).
  void ClickFromAccessibility(CellIndex cell);

 signals:
  void CellClicked(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct CellLook {
    ColourValue cellColour;
    ColourValue answerColour;
    bool answerVisible;
    friend bool operator==(const CellLook&, const CellLook&) = default;
  };
  static CellLook LookOf(const FormModel& form, CellIndex cell);

  std::array<CellLook, CellCount> shown_;
  // The cell the left button went down on; none while the button is up or
  // when it went down on a bar or a shown swatch, which make no click.
  std::optional<CellIndex> pressedCell_;
};

}  // namespace irotsumi

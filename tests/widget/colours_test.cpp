// What the player sees: the colours of cells, swatches, palette, selection
// box, decoration and coloured controls, read back from the painted window.
#include <QLabel>

#include "design/control_names.h"
#include "form1_fixture.h"
#include "model/form_model.h"
#include "model/puzzle_catalogue.h"

namespace irotsumi::testing {
namespace {

constexpr ColourValue DarkYellow = 0x00008080;

// The same pixel offsets as the layout: bands of 9 px every 48 px from 8.
constexpr int BandMiddle(int band) {
  return 8 + 48 * band + 4;
}
constexpr int CellMiddle(int index) {
  return 16 + 48 * index + 20;
}

// The decoration's colour rule for the piece of an inner band between two
// neighbouring cells.
ColourValue SegmentColour(CellIndex a, CellIndex b) {
  const bool centralA = InCentralRegion(a), centralB = InCentralRegion(b);
  if (centralA != centralB) return colours::Pink;
  if (centralA && centralB) return colours::Silver;
  if (IsCornerDiagonalCell(a) != IsCornerDiagonalCell(b)) return colours::LightGreen;
  return colours::Silver;
}

// … and for the square where two inner bands cross, between four cells.
ColourValue CrossingColour(std::initializer_list<CellIndex> cells) {
  for (CellIndex cell : cells)
    if (InCentralRegion(cell)) return colours::Pink;
  for (CellIndex cell : cells)
    if (IsCornerDiagonalCell(cell)) return colours::LightGreen;
  return colours::Silver;
}

using ColoursTest = Form1Test;

TEST_F(ColoursTest, StartBoardShowsTheStartColoursInCellsAndSwatches) {
  const QImage shot = Grab();
  const QColor standard = form->palette().color(QPalette::Window);
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourValue start = FormModel::StartColourOf(cell);
    const QColor expected = start == DefaultBoxColour ? standard : Rgb(start);
    const QRect rect = CellInWindow(cell);
    EXPECT_EQ(shot.pixelColor(rect.topLeft() + QPoint(2, 2)), expected) << "cell " << cell;
    EXPECT_EQ(shot.pixelColor(rect.center()), expected) << "swatch " << cell;
  }
}

TEST_F(ColoursTest, DecorationFollowsItsColourRule) {
  const QImage shot = Grab();
  for (int band = 1; band <= 6; ++band) {
    for (int k = 0; k < BoardSide; ++k) {
      // Between rows band - 1 and band, under column k; then between columns.
      EXPECT_EQ(shot.pixelColor(CellMiddle(k), BandMiddle(band)),
                Rgb(SegmentColour(CellAt(band - 1, k), CellAt(band, k))))
          << "row band " << band << " column " << k;
      EXPECT_EQ(shot.pixelColor(BandMiddle(band), CellMiddle(k)),
                Rgb(SegmentColour(CellAt(k, band - 1), CellAt(k, band))))
          << "column band " << band << " row " << k;
    }
    for (int across = 1; across <= 6; ++across) {
      EXPECT_EQ(shot.pixelColor(BandMiddle(across), BandMiddle(band)),
                Rgb(CrossingColour({CellAt(band - 1, across - 1), CellAt(band - 1, across),
                                    CellAt(band, across - 1), CellAt(band, across)})))
          << "crossing " << across << ", " << band;
    }
  }
  // The frame, all the way round.
  for (int along = 8; along < 8 + 345; ++along) {
    for (int side : {0, 7}) {
      EXPECT_EQ(shot.pixelColor(along, BandMiddle(side)), Rgb(DarkYellow)) << along;
      EXPECT_EQ(shot.pixelColor(BandMiddle(side), along), Rgb(DarkYellow)) << along;
    }
  }
}

TEST_F(ColoursTest, BarsCoverEachCellsOuterRingAndLeaveItsInsideFree) {
  SetUpPuzzle();
  const QImage shot = Grab();
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const QRect rect = CellInWindow(cell);
    const QColor cellColour = Rgb(form->Model().CellColour[cell]);
    // The outer ring shows the bar beside it, the pixel one step out.
    EXPECT_EQ(shot.pixelColor(rect.left() + 20, rect.top()),
              shot.pixelColor(rect.left() + 20, rect.top() - 1))
        << cell;
    EXPECT_EQ(shot.pixelColor(rect.right(), rect.top() + 20),
              shot.pixelColor(rect.right() + 1, rect.top() + 20))
        << cell;
    // No bar is in a palette colour, so on a given cell the ring stands out.
    if (cellColour != Rgb(EmptyCellColour)) {
      EXPECT_NE(shot.pixelColor(rect.left() + 20, rect.top()), cellColour) << cell;
    }
    // The inner 39 × 39 belong to the cell, from corner to corner.
    EXPECT_EQ(shot.pixelColor(rect.topLeft() + QPoint(1, 1)), cellColour) << cell;
    EXPECT_EQ(shot.pixelColor(rect.bottomRight() - QPoint(1, 1)), cellColour) << cell;
  }
}

TEST_F(ColoursTest, SetUpPaintsGivensAndEmptyCellsAndHidesTheAnswers) {
  SetUpPuzzle();
  const Puzzle& puzzle = PuzzleCatalogue::At(1);
  const QImage hidden = Grab();
  Click(controls::ShowAnswersButton);  // show the answers
  const QImage shown = Grab();
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourNumber given = puzzle.Givens[cell];
    const QColor cellColour =
        given == 0 ? Rgb(EmptyCellColour) : Rgb(StartPalette[SlotOfColourNumber(given)]);
    const QColor answer = Rgb(StartPalette[SlotOfColourNumber(puzzle.Answer[cell])]);
    const QRect swatch = SwatchInWindow(cell);
    EXPECT_EQ(hidden.pixelColor(swatch.center()), cellColour) << cell;
    EXPECT_EQ(shown.pixelColor(swatch.center()), answer) << cell;
    EXPECT_EQ(shown.pixelColor(swatch.topLeft()), answer) << cell;
    EXPECT_EQ(shown.pixelColor(swatch.bottomRight()), answer) << cell;
    // The 7 px ring between swatch and bars keeps the cell's colour.
    EXPECT_EQ(shown.pixelColor(swatch.topLeft() - QPoint(1, 1)), cellColour) << cell;
    EXPECT_EQ(shown.pixelColor(swatch.bottomRight() + QPoint(1, 1)), cellColour) << cell;
  }
}

TEST_F(ColoursTest, PaletteShowsSevenColoursAndTheSelectionBoxTheColourInHand) {
  const ColourValue seven[] = {0x000000FF, 0x00FF0000, 0x0000FFFF, 0x000080FF,
                               0x00FFFF00, 0x00C000C0, 0x0000FF00};
  QImage shot = Grab();
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot) {
    const QRect box = PaletteBoxInWindow(slot);
    EXPECT_EQ(shot.pixelColor(box.center()), Rgb(seven[slot])) << slot;
    EXPECT_EQ(shot.pixelColor(box.topLeft()), Rgb(seven[slot])) << slot;
    EXPECT_EQ(shot.pixelColor(box.bottomRight()), Rgb(seven[slot])) << slot;
  }
  // Red is red and blue is blue: the stored 0x00BBGGRR is not read backwards.
  EXPECT_EQ(shot.pixelColor(PaletteBoxInWindow(0).center()), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(PaletteBoxInWindow(1).center()), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(PaletteBoxInWindow(SelectionSlot).center()), QColor(192, 192, 192));

  ChoosePaletteColour(5);
  shot = Grab();
  const QRect selection = PaletteBoxInWindow(SelectionSlot);
  EXPECT_EQ(shot.pixelColor(selection.topLeft()), QColor(192, 0, 192));
  EXPECT_EQ(shot.pixelColor(selection.bottomRight()), QColor(192, 0, 192));
}

TEST_F(ColoursTest, ColouredLabelsAndTheRedSetUpButton) {
  const QImage shot = Grab();
  const struct {
    const char* label;
    QColor background;
  } labels[] = {
      {controls::TitleLabel, QColor(192, 192, 0)},
      {controls::StatusLabel, QColor(192, 192, 255)},
      {controls::GalleryBanner, QColor(192, 192, 0)},
      {controls::RulesLabel, QColor(192, 255, 192)},
      {controls::PuzzleNumberCaption, form->palette().color(QPalette::Window)},
  };
  for (const auto& [label, background] : labels) {
    const QRect box = Find(label)->geometry();
    EXPECT_EQ(shot.pixelColor(box.topLeft()), background) << label;
    EXPECT_EQ(shot.pixelColor(box.bottomLeft()), background) << label;
  }
  // The style shades the button, but it stays plainly red.
  const QRect setUp = Find(controls::SetUpButton)->geometry();
  const QColor face = shot.pixelColor(setUp.left() + 6, setUp.center().y());
  EXPECT_GE(face.red(), 230);
  EXPECT_LE(face.green(), 140);
  EXPECT_LE(face.blue(), 140);
  const QColor plain = shot.pixelColor(Find(controls::ShowAnswersButton)->geometry().left() + 6,
                                       setUp.center().y() + 48);
  EXPECT_LT(std::abs(plain.red() - plain.green()), 10)
      << "the other buttons keep the style's colour";
}

// The still life of Picture4, drawn in code: wall, tiles and table at
// pixels of the picture as first drawn.
TEST_F(ColoursTest, PictureShowsTheTileStillLife) {
  const QImage shot = Grab();
  const QPoint corner = Find(controls::Picture)->geometry().topLeft();
  const struct {
    int x, y;
    QRgb rgb;
  } pixels[] = {
      {0, 0, 0xECE2C8},     // the wall, lightest at the top left
      {94, 0, 0xD0C7B0},    // … darker to the right
      {47, 44, 0x00FF00},   // the green tile on top
      {15, 86, 0xFF0000},   // a red tile on the table
      {5, 76, 0xFF5959},    // its lit edge
      {24, 95, 0x990000},   // its shaded edge
      {50, 97, 0x765334},   // the shadow on the table
      {50, 120, 0x885D37},  // the table
      {67, 121, 0x00FF00},  // the green tile in front
      {0, 133, 0x744F2F},   // a grain line at the bottom
  };
  for (const auto& [x, y, rgb] : pixels)
    EXPECT_EQ(shot.pixelColor(corner + QPoint(x, y)), QColor(rgb)) << x << "," << y;
  // Nothing right of or below the picture's 95 × 134 pixels.
  EXPECT_EQ(shot.pixelColor(corner + QPoint(95, 10)), form->palette().color(QPalette::Window));
  EXPECT_EQ(shot.pixelColor(corner + QPoint(10, 134)), form->palette().color(QPalette::Window));
}

}  // namespace
}  // namespace irotsumi::testing

#include "draw_icon.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "design/layout_colours.h"
#include "model/colour.h"

namespace irotsumi {
namespace {

struct Rgb {
  int red, green, blue;
};

constexpr Rgb RgbOf(ColourValue colour) {
  return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// The board's frame and empty cell, and the seven colours of the palette:
// the window's own.
constexpr Rgb Frame = RgbOf(ink::DarkYellow), Empty = RgbOf(EmptyCellColour);
constexpr Rgb Red = RgbOf(colours::Red), Blue = RgbOf(colours::Blue),
              Yellow = RgbOf(colours::Yellow), Orange = RgbOf(colours::Orange),
              Cyan = RgbOf(colours::Cyan), Purple = RgbOf(colours::Purple),
              Green = RgbOf(colours::Green);

// A 3 × 3 board: the I-shaped region (the top row, the middle cell and the
// bottom row) holds each colour once; the cells beside the middle wait for
// the player.
struct Cell {
  Rgb colour;
  bool filled;
};
constexpr std::array<Cell, 9> Cells{{
    {Red, true},
    {Blue, true},
    {Yellow, true},
    {Empty, false},
    {Green, true},
    {Empty, false},
    {Orange, true},
    {Cyan, true},
    {Purple, true},
}};

Rgb Mix(const Rgb& from, const Rgb& to, double t) {
  auto mix = [t](int a, int b) { return a + static_cast<int>((b - a) * t + 0.5); };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}
Rgb Lit(const Rgb& colour) {
  return Mix(colour, {255, 255, 255}, 0.4);
}
Rgb Shaded(const Rgb& colour) {
  return Mix(colour, {0, 0, 0}, 0.4);
}

// Where everything stands at one size, in whole pixels: the frame's
// width is also the gap between cells.
struct Layout {
  int margin, gap, cell, bevel, corner;
  int BoardSize() const { return 4 * gap + 3 * cell; }
  int CellLeft(int column) const { return margin + gap + column * (cell + gap); }
};

Layout LayoutFor(int size) {
  Layout layout{};
  layout.gap = std::max(1, size / 16);
  const int padding = size / 32;  // none at the smallest sizes, where every pixel counts
  layout.cell = (size - 2 * padding - 4 * layout.gap) / 3;
  layout.margin = (size - layout.BoardSize()) / 2;
  // A bevel and rounded corners only where there are pixels to draw them.
  layout.bevel = layout.cell >= 12 ? std::max(1, layout.cell / 10) : 0;
  layout.corner = size >= 32 ? layout.gap : 0;
  return layout;
}

// The light and dark edges of a cell: raised for a tile, sunken for an
// empty cell. Each is an L-shaped polygon of six corners.
struct Bevel {
  std::array<QPoint, 6> topLeft, bottomRight;
};

Bevel BevelOf(int left, int top, int size, int width) {
  const int right = left + size, bottom = top + size;
  return {{{{left, top},
            {right, top},
            {right - width, top + width},
            {left + width, top + width},
            {left + width, bottom - width},
            {left, bottom}}},
          {{{right, bottom},
            {left, bottom},
            {left + width, bottom - width},
            {right - width, bottom - width},
            {right - width, top + width},
            {right, top}}}};
}

QColor ToQColor(const Rgb& colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

QString SvgColour(const Rgb& colour) {
  return QStringLiteral("#%1%2%3")
      .arg(colour.red, 2, 16, QLatin1Char('0'))
      .arg(colour.green, 2, 16, QLatin1Char('0'))
      .arg(colour.blue, 2, 16, QLatin1Char('0'));
}

QString SvgPolygon(const std::array<QPoint, 6>& corners, const Rgb& colour) {
  QString points;
  for (const QPoint& corner : corners)
    points += QStringLiteral("%1,%2 ").arg(corner.x()).arg(corner.y());
  return QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
      .arg(points.trimmed(), SvgColour(colour));
}

}  // namespace

QImage DrawIcon(int size) {
  const Layout layout = LayoutFor(size);
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);

  painter.setRenderHint(QPainter::Antialiasing, layout.corner > 0);
  painter.setBrush(ToQColor(Frame));
  painter.drawRoundedRect(
      QRect(layout.margin, layout.margin, layout.BoardSize(), layout.BoardSize()), layout.corner,
      layout.corner);
  painter.setRenderHint(QPainter::Antialiasing, false);

  for (int k = 0; k < 9; ++k) {
    const Cell& cell = Cells[k];
    const int left = layout.CellLeft(k % 3), top = layout.CellLeft(k / 3);
    painter.fillRect(left, top, layout.cell, layout.cell, ToQColor(cell.colour));
    if (layout.bevel == 0) continue;
    const Bevel bevel = BevelOf(left, top, layout.cell, layout.bevel);
    const Rgb lit = Lit(cell.colour), shaded = Shaded(cell.colour);
    painter.setBrush(ToQColor(cell.filled ? lit : shaded));
    painter.drawPolygon(bevel.topLeft.data(), 6);
    painter.setBrush(ToQColor(cell.filled ? shaded : lit));
    painter.drawPolygon(bevel.bottomRight.data(), 6);
  }
  return image;
}

QString IconSvg() {
  constexpr int size = 256;
  const Layout layout = LayoutFor(size);
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 %1 %1\">\n")
                    .arg(size);
  svg += QStringLiteral(
             "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n")
             .arg(layout.margin)
             .arg(layout.BoardSize())
             .arg(layout.corner)
             .arg(SvgColour(Frame));
  for (int k = 0; k < 9; ++k) {
    const Cell& cell = Cells[k];
    const int left = layout.CellLeft(k % 3), top = layout.CellLeft(k / 3);
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
               .arg(left)
               .arg(top)
               .arg(layout.cell)
               .arg(SvgColour(cell.colour));
    const Bevel bevel = BevelOf(left, top, layout.cell, layout.bevel);
    const Rgb lit = Lit(cell.colour), shaded = Shaded(cell.colour);
    svg += SvgPolygon(bevel.topLeft, cell.filled ? lit : shaded);
    svg += SvgPolygon(bevel.bottomRight, cell.filled ? shaded : lit);
  }
  svg += QStringLiteral("</svg>\n");
  return svg;
}

}  // namespace irotsumi

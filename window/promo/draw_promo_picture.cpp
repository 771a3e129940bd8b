#include "draw_promo_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/control_designs.h"
#include "model/colour.h"

namespace irotsumi {
namespace {

constexpr int Width = design::PictureSize.width;
constexpr int Height = design::PictureSize.height;
constexpr int TableTop = 96;

using Rgb = std::array<int, 3>;

constexpr Rgb RgbOf(ColourValue colour) {
  return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// The seven colours of the palette: the game's own.
constexpr Rgb Red = RgbOf(colours::Red), Blue = RgbOf(colours::Blue),
              Yellow = RgbOf(colours::Yellow), Orange = RgbOf(colours::Orange),
              Cyan = RgbOf(colours::Cyan), Purple = RgbOf(colours::Purple),
              Green = RgbOf(colours::Green);

// Halves round to even, so every pixel comes out as the picture was
// first drawn.
Rgb Mix(const Rgb& from, const Rgb& to, double t) {
  Rgb mixed;
  for (std::size_t k = 0; k < mixed.size(); ++k)
    mixed[k] = static_cast<int>(std::nearbyint(from[k] + (to[k] - from[k]) * t));
  return mixed;
}

// Above 1 towards white, below 1 towards black.
Rgb Shade(const Rgb& colour, double factor) {
  if (factor >= 1) return Mix(colour, {255, 255, 255}, factor - 1);
  return Mix({0, 0, 0}, colour, factor);
}

Rgb Background(int x, int y) {
  if (y < TableTop) {
    // A warm wall, lighter towards a window at the top left.
    const double light =
        1 - 0.25 * (y / static_cast<double>(TableTop)) - 0.12 * (x / static_cast<double>(Width));
    return Shade({236, 226, 200}, light);
  }
  // A wooden table with a few grain lines.
  const double depth = (y - TableTop) / static_cast<double>(Height - TableTop);
  Rgb wood = Shade({164, 112, 66}, 1.05 - 0.35 * depth);
  if ((y * 7 + (x / 11) * 3) % 9 == 0) wood = Shade(wood, 0.88);
  return wood;
}

// Paints straight into the image, so no second copy of the picture is
// ever held.
class Canvas {
 public:
  Canvas() : image_(Width, Height, QImage::Format_RGB32) {
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) Set(x, y, Background(x, y));
  }

  // A square tile with a bevel, lit from the top left.
  void Tile(int left, int top, int size, const Rgb& colour) {
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x) {
        const int edgeTop = y - top, edgeLeft = x - left;
        const int edgeBottom = top + size - 1 - y, edgeRight = left + size - 1 - x;
        const int nearLit = std::min(edgeTop, edgeLeft);
        const int nearDark = std::min(edgeBottom, edgeRight);
        if (nearLit < 2 && nearLit <= nearDark)
          Set(x, y, Shade(colour, 1.35));
        else if (nearDark < 2)
          Set(x, y, Shade(colour, 0.6));
        else
          Set(x, y, colour);
      }
    }
  }

  void Shadow(int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Set(x, y, Shade(Get(x, y), 0.7));
  }

  QImage Image() const { return image_; }

 private:
  Rgb Get(int x, int y) const {
    const QRgb pixel = image_.pixel(x, y);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
  }
  void Set(int x, int y, const Rgb& colour) {
    image_.setPixel(x, y, qRgb(colour[0], colour[1], colour[2]));
  }

  QImage image_;
};

}  // namespace

QImage DrawPromoPicture() {
  Canvas canvas;
  constexpr int size = 20, step = 21;
  canvas.Shadow(8, 92, TableTop, TableTop + 6);
  // A pyramid of tiles: four on the table, then two, then one.
  constexpr int base = TableTop - size;
  const Rgb bottomRow[] = {Red, Blue, Yellow, Orange};
  for (int k = 0; k < 4; ++k) canvas.Tile(5 + k * step, base, size, bottomRow[k]);
  const Rgb middleRow[] = {Cyan, Purple};
  for (int k = 0; k < 2; ++k) canvas.Tile(16 + k * step + 10, base - step, size, middleRow[k]);
  canvas.Tile(37, base - 2 * step, size, Green);
  // Two single tiles in front, on the table.
  canvas.Tile(60, TableTop + 14, 16, Green);
  canvas.Tile(18, TableTop + 18, 14, Cyan);
  return canvas.Image();
}

}  // namespace irotsumi

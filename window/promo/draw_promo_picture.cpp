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

// The picture at one pixel per unit, where it was first drawn, or finer:
// a device pixel is `scale` times smaller than a unit, and the picture is
// drawn anew at that density rather than enlarged.
//
// The shading follows the middle of each device pixel, so gradients run
// smooth at every density and the plain picture's pixels stand exactly
// where they always did; the wood's grain keeps its lines one unit wide.
Rgb Background(int x, int y, int scale) {
  const auto middle = [scale](int device) { return (device + 0.5) / scale - 0.5; };
  const double across = middle(x), down = middle(y);
  if (y < TableTop * scale) {
    // A warm wall, lighter towards a window at the top left.
    const double light = 1 - 0.25 * (down / static_cast<double>(TableTop)) -
                         0.12 * (across / static_cast<double>(Width));
    return Shade({236, 226, 200}, light);
  }
  // A wooden table with a few grain lines.
  const double depth = (down - TableTop) / static_cast<double>(Height - TableTop);
  Rgb wood = Shade({164, 112, 66}, 1.05 - 0.35 * depth);
  const int row = y / scale, column = x / scale;
  if ((row * 7 + (column / 11) * 3) % 9 == 0) wood = Shade(wood, 0.88);
  return wood;
}

// Paints straight into the image, so no second copy of the picture is
// ever held.
class Canvas {
 public:
  explicit Canvas(int scale)
      : scale_(scale), image_(Width * scale, Height * scale, QImage::Format_RGB32) {
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) Set(x, y, Background(x, y, scale_));
  }

  // A square tile with a bevel two units wide, lit from the top left; its
  // place and size in units.
  void Tile(int left, int top, int size, const Rgb& colour) {
    left *= scale_, top *= scale_, size *= scale_;
    const int bevel = 2 * scale_;
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x) {
        const int edgeTop = y - top, edgeLeft = x - left;
        const int edgeBottom = top + size - 1 - y, edgeRight = left + size - 1 - x;
        const int nearLit = std::min(edgeTop, edgeLeft);
        const int nearDark = std::min(edgeBottom, edgeRight);
        if (nearLit < bevel && nearLit <= nearDark)
          Set(x, y, Shade(colour, 1.35));
        else if (nearDark < bevel)
          Set(x, y, Shade(colour, 0.6));
        else
          Set(x, y, colour);
      }
    }
  }

  // In units, as the tiles.
  void Shadow(int left, int right, int top, int bottom) {
    for (int y = top * scale_; y < bottom * scale_; ++y)
      for (int x = left * scale_; x < right * scale_; ++x) Set(x, y, Shade(Get(x, y), 0.7));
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

  int scale_;
  QImage image_;
};

// A rectangle of the picture: from left and top up to, not including,
// right and bottom.
struct Area {
  int left, right, top, bottom;
};

constexpr bool FitsThePicture(const Area& area) {
  return 0 <= area.left && area.left <= area.right && area.right <= Width && 0 <= area.top &&
         area.top <= area.bottom && area.bottom <= Height;
}

struct PlacedTile {
  int left, top, size;
  Rgb colour;

  constexpr Area Covers() const { return {left, left + size, top, top + size}; }
};

constexpr int TileSize = 20, TileStep = 21;
constexpr int PyramidBase = TableTop - TileSize;

constexpr Area TableShadow{8, 92, TableTop, TableTop + 6};

// In the order they are painted: a pyramid of tiles, four on the table,
// then two, then one; then two single tiles in front, on the table.
constexpr std::array Tiles{
    PlacedTile{5 + 0 * TileStep, PyramidBase, TileSize, Red},
    PlacedTile{5 + 1 * TileStep, PyramidBase, TileSize, Blue},
    PlacedTile{5 + 2 * TileStep, PyramidBase, TileSize, Yellow},
    PlacedTile{5 + 3 * TileStep, PyramidBase, TileSize, Orange},
    PlacedTile{26 + 0 * TileStep, PyramidBase - TileStep, TileSize, Cyan},
    PlacedTile{26 + 1 * TileStep, PyramidBase - TileStep, TileSize, Purple},
    PlacedTile{37, PyramidBase - 2 * TileStep, TileSize, Green},
    PlacedTile{60, TableTop + 14, 16, Green},
    PlacedTile{18, TableTop + 18, 14, Cyan},
};

// The picture's size comes from the design; what is drawn must still fit
// in it, as the canvas drops what falls outside without a word.
static_assert(0 < TableTop && TableTop < Height, "the table's edge is outside the picture");
static_assert(FitsThePicture(TableShadow), "the table's shadow no longer fits the picture");
static_assert(std::ranges::all_of(Tiles,
                                  [](const PlacedTile& tile) {
                                    return FitsThePicture(tile.Covers());
                                  }),
              "a tile no longer fits the picture");

}  // namespace

QImage DrawPromoPicture(int scale) {
  Canvas canvas(scale);
  canvas.Shadow(TableShadow.left, TableShadow.right, TableShadow.top, TableShadow.bottom);
  for (const PlacedTile& tile : Tiles) canvas.Tile(tile.left, tile.top, tile.size, tile.colour);
  return canvas.Image();
}

}  // namespace irotsumi

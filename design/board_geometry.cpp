#include "board_geometry.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "layout_colours.h"

namespace irotsumi::board_geometry {
namespace {

using ink::DarkYellow;
using ink::LightGreen;
using ink::Pink;
using ink::Silver;

constexpr int CellTwips = 615;
constexpr int PitchTwips = 720;
constexpr int FirstCellTwips = 240;

// One array of bars: a colour, a size and the members' places, in twips
// from the window's corner.
struct BarArray {
  int width;
  int height;
  std::initializer_list<std::pair<int, int>> places;
  ColourValue colour;
  std::initializer_list<int> silverMembers = {};
};

design::Rect InBoard(int left, int top, int width, int height) {
  return TwipsRect(left, top, width, height).Translated(-Area.left, -Area.top);
}

std::array<Bar, BarCount> MakeBars() {
  // From the lowest array to the topmost; within an array a higher member
  // lies above a lower one.
  // clang-format off
  const BarArray arrays[] = {
      // Picture5
      {2295, 135, {{1560, 1560}, {1560, 3720}}, Pink},
      // Picture6: silver between the middle region's own cells
      {135, 615, {{1560, 1680}, {2280, 1680}, {3000, 1680}, {3720, 1680}, {2280, 2400},
                  {3000, 2400}, {1560, 3120}, {2280, 3120}, {3000, 3120}, {3720, 3120}},
       Pink, {1, 2, 7, 8}},
      // Picture7 to Picture10: around each corner cell and its diagonal neighbour
      {1455, 135, {{240, 840}, {3720, 840}, {240, 4440}, {3720, 4440}}, LightGreen},
      {135, 1455, {{4440, 240}, {840, 240}, {840, 3720}, {4440, 3720}}, LightGreen},
      {135, 615, {{1560, 960}, {3720, 960}, {3720, 3840}, {1560, 3840}}, LightGreen},
      {615, 135, {{960, 1560}, {3840, 1560}, {3840, 3720}, {960, 3720}}, LightGreen},
      // Picture12 and Picture14: the frame
      {5175, 135, {{120, 120}, {120, 5160}}, DarkYellow},
      {135, 4935, {{5160, 240}, {120, 240}}, DarkYellow},
      // Picture16 to Picture22: the silver lines
      {2055, 135, {{1680, 840}, {1680, 4440}}, Silver},
      {1335, 135, {{240, 2280}, {240, 3000}, {3840, 2280}, {3840, 3000}}, Silver},
      {135, 1335, {{2280, 240}, {3000, 240}, {2280, 3840}, {3000, 3840}}, Silver},
      {135, 2055, {{840, 1680}, {4440, 1680}}, Silver},
      {615, 135, {{240, 1560}, {240, 3720}, {4560, 1560}, {4560, 3720}}, Silver},
      {135, 615, {{1560, 240}, {3720, 240}, {1560, 2400}, {3720, 2400}, {3720, 4560},
                  {1560, 4560}}, Silver},
      // Picture24 and Picture25: the middle region's bars, topmost
      {855, 135, {{1560, 2280}, {3000, 2280}, {1560, 3000}, {3000, 3000}}, Pink},
      {615, 135, {{2400, 2280}, {2400, 3000}}, Silver},
  };
  // clang-format on

  std::array<Bar, BarCount> bars{};
  std::size_t next = 0;
  for (const BarArray& array : arrays) {
    int member = 0;
    for (const auto& [left, top] : array.places) {
      ColourValue colour = array.colour;
      for (int silver : array.silverMembers)
        if (silver == member) colour = Silver;
      bars.at(next++) = {InBoard(left, top, array.width, array.height), colour};
      ++member;
    }
  }
  return bars;
}

}  // namespace

design::Rect CellRect(CellIndex cell) {
  return InBoard(FirstCellTwips + PitchTwips * ColumnOf(cell),
                 FirstCellTwips + PitchTwips * RowOf(cell), CellTwips, CellTwips);
}

design::Rect SwatchRect(CellIndex cell) {
  return CellRect(cell).Inset(PixelsOfTwips(120));
}

const std::array<Bar, BarCount>& BarsBottomFirst() {
  static const std::array<Bar, BarCount> bars = MakeBars();
  return bars;
}

}  // namespace irotsumi::board_geometry

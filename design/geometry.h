#pragma once

namespace irotsumi::design {

// Places and sizes in the window's pixels, as the design gives them; each
// front end turns them into its own toolkit's types at its edge.

struct Point {
  int x;
  int y;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width;
  int height;
  friend constexpr bool operator==(const Size&, const Size&) = default;
};

// A box: its top-left corner and its size. The last pixel inside it is
// left + width - 1.
struct Rect {
  int left;
  int top;
  int width;
  int height;

  constexpr Point TopLeft() const { return {left, top}; }
  constexpr Rect Translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  // The same box, `by` pixels in from every edge.
  constexpr Rect Inset(int by) const {
    return {left + by, top + by, width - 2 * by, height - 2 * by};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// How a caption stands across its box.
enum class Alignment { Left, Centre };

}  // namespace irotsumi::design

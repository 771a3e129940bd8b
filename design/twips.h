#pragma once

#include "geometry.h"

namespace irotsumi {

// The layout is drawn in twips, 15 to a device-independent pixel at
// 96 dots per inch; every place and size is a whole number of pixels.
constexpr int PixelsOfTwips(int twips) {
  return twips / 15;
}

constexpr design::Rect TwipsRect(int left, int top, int width, int height) {
  return {PixelsOfTwips(left), PixelsOfTwips(top), PixelsOfTwips(width), PixelsOfTwips(height)};
}

}  // namespace irotsumi

#pragma once

#include <cstdint>
#include <vector>

#include "x_display.h"

namespace irotsumi::e2e {

// A rectangle of the screen as the X server shows it, one 0xRRGGBB value
// per pixel, read from the root window.
class ScreenPixels {
 public:
  ScreenPixels(const XDisplay& display, int x, int y, int width, int height);

  std::uint32_t At(int x, int y) const;  // screen coordinates
  std::uint64_t Fingerprint() const;

 private:
  int left_, top_, width_, height_;
  std::vector<std::uint32_t> rgb_;
};

}  // namespace irotsumi::e2e

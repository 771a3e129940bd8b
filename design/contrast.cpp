#include "contrast.h"

#include <algorithm>
#include <array>

namespace irotsumi {
namespace {

// c^2.4 for c in [0, 1]: c^2 times c^0.4, the root y of y^5 = c^2, found
// by Newton's method from above.
constexpr double PowerTwoPointFour(double c) {
  if (c <= 0.0) return 0.0;
  const double square = c * c;
  double root = 1.0;
  for (int step = 0; step < 64; ++step)
    root -= (root * root * root * root * root - square) / (5.0 * root * root * root * root);
  return square * root;
}

// sRGB's channel values on a linear scale, worked out while compiling: a
// first call of the maths library's pow costs the game about 0.25 MiB of
// memory at start-up, as the pages it touches come in.
constexpr std::array<double, 256> LinearChannel = [] {
  std::array<double, 256> linear{};
  for (int channel = 0; channel < 256; ++channel) {
    const double value = channel / 255.0;
    linear[channel] = value <= 0.04045 ? value / 12.92 : PowerTwoPointFour((value + 0.055) / 1.055);
  }
  return linear;
}();

}  // namespace

double RelativeLuminance(ColourValue colour) {
  return 0.2126 * LinearChannel[RedOf(colour)] + 0.7152 * LinearChannel[GreenOf(colour)] +
         0.0722 * LinearChannel[BlueOf(colour)];
}

double ContrastRatio(ColourValue a, ColourValue b) {
  const double luminanceA = RelativeLuminance(a), luminanceB = RelativeLuminance(b);
  const double lighter = std::max(luminanceA, luminanceB);
  const double darker = std::min(luminanceA, luminanceB);
  return (lighter + 0.05) / (darker + 0.05);
}

ColourValue ReadableText(ColourValue systemText, ColourValue background) {
  if (ContrastRatio(systemText, background) >= ReadableContrast) return systemText;
  return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}

}  // namespace irotsumi

// How well a caption reads on its background, by WCAG 2's contrast ratio,
// and the caption colour chosen by it.
#include "design/contrast.h"

#include <gtest/gtest.h>

namespace irotsumi::testing {
namespace {

TEST(Contrast, RatiosAsWcagGivesThem) {
  const struct {
    ColourValue a, b;
    double ratio;
  } pairs[] = {
      {Black, White, 21.0},
      {White, White, 1.0},
      {FromRgb(0x77, 0x77, 0x77), White, 4.48},  // the grey just short of 4.5
      {FromRgb(0xFF, 0x00, 0x00), White, 4.00},
      {FromRgb(0x00, 0x00, 0xFF), White, 8.59},
      // The set-up button's caption under Breeze Dark, as it was.
      {FromRgb(0xFC, 0xF5, 0xF5), FromRgb(0xFF, 0x85, 0x85), 2.18},
  };
  for (const auto& [a, b, ratio] : pairs) {
    EXPECT_NEAR(ContrastRatio(a, b), ratio, 0.01) << std::hex << a;
    EXPECT_NEAR(ContrastRatio(b, a), ratio, 0.01) << std::hex << a;
  }
}

TEST(Contrast, TextKeepsTheSystemColourOnlyWhereItReads) {
  const ColourValue red = FromRgb(0xFF, 0, 0), darkRed = FromRgb(0x80, 0, 0);
  const ColourValue blueBlack = FromRgb(0x0A, 0x0A, 0x28), navy = FromRgb(0x10, 0x10, 0x4A);
  const ColourValue light = FromRgb(0xFC, 0xFC, 0xFC);
  const struct {
    const char* what;
    ColourValue system, background, text;
  } cases[] = {
      {"blue-black on red", blueBlack, red, blueBlack},
      {"navy falls just short on red", navy, red, Black},
      {"light text on red", light, red, Black},
      {"light text on dark red", light, darkRed, light},
      {"navy on dark red", navy, darkRed, White},
      {"grey reads on neither", FromRgb(0x80, 0x80, 0x80), red, Black},
  };
  for (const auto& [what, system, background, text] : cases)
    EXPECT_EQ(ReadableText(system, background), text) << what;
}

}  // namespace
}  // namespace irotsumi::testing

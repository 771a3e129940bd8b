#pragma once

#include <cstdint>

namespace irotsumi {

// A colour packed as 0x00BBGGRR: red in the lowest byte. Colours are only
// ever compared whole, for exact equality; only the front ends take one
// apart, to paint it or to judge a caption's contrast on it.
using ColourValue = std::uint32_t;

namespace colours {
inline constexpr ColourValue Red = 0x000000FF;
inline constexpr ColourValue Blue = 0x00FF0000;
inline constexpr ColourValue Yellow = 0x0000FFFF;
inline constexpr ColourValue Orange = 0x000080FF;
inline constexpr ColourValue Cyan = 0x00FFFF00;
inline constexpr ColourValue Purple = 0x00C000C0;
inline constexpr ColourValue Green = 0x0000FF00;
inline constexpr ColourValue Silver = 0x00C0C0C0;
inline constexpr ColourValue LightGreen = 0x00C0FFC0;
inline constexpr ColourValue Pink = 0x00FF80FF;
}  // namespace colours

// A cell is empty exactly when it shows silver.
inline constexpr ColourValue EmptyCellColour = colours::Silver;

// The colour of a box the layout leaves uncoloured: the window paints it in
// its style's standard background. Its top byte is set, so it is no
// 0x00BBGGRR value and can never equal silver, whatever the style draws.
inline constexpr ColourValue DefaultBoxColour = 0xFF000000;

// Whether a colour is that marker, to be painted and named as the style's
// standard background rather than as a colour of its own.
constexpr bool IsStandardBackground(ColourValue colour) {
  return colour == DefaultBoxColour;
}

constexpr int RedOf(ColourValue colour) {
  return static_cast<int>(colour & 0xFFu);
}
constexpr int GreenOf(ColourValue colour) {
  return static_cast<int>((colour >> 8) & 0xFFu);
}
constexpr int BlueOf(ColourValue colour) {
  return static_cast<int>((colour >> 16) & 0xFFu);
}

// A colour from its red, green and blue: the reverse of the three above.
constexpr ColourValue FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return ColourValue{red} | ColourValue{green} << 8U | ColourValue{blue} << 16U;
}
static_assert(FromRgb(0xFF, 0x80, 0x00) == colours::Orange);

}  // namespace irotsumi

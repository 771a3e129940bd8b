#pragma once

#include "model/colour.h"

namespace irotsumi::ink {

// Every colour of the window's fixed layout: the game's own colours and the
// few the decoration and the labels add.
inline constexpr ColourValue Red = colours::Red;
inline constexpr ColourValue Orange = colours::Orange;
inline constexpr ColourValue Pink = colours::Pink;
inline constexpr ColourValue Silver = colours::Silver;
inline constexpr ColourValue LightGreen = colours::LightGreen;
inline constexpr ColourValue DarkYellow = FromRgb(0x80, 0x80, 0x00);
inline constexpr ColourValue DullYellow = FromRgb(0xC0, 0xC0, 0x00);
inline constexpr ColourValue MidGreen = FromRgb(0x00, 0xC0, 0x00);
inline constexpr ColourValue DarkGreen = FromRgb(0x00, 0x80, 0x00);
inline constexpr ColourValue DarkRed = FromRgb(0xC0, 0x00, 0x00);
inline constexpr ColourValue LightBlue = FromRgb(0xC0, 0xC0, 0xFF);
inline constexpr ColourValue SoftBlue = FromRgb(0x80, 0x80, 0xFF);

}  // namespace irotsumi::ink

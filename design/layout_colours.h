#pragma once

#include "model/colour.h"

namespace irotsumi::ink {

// Every colour of the window's fixed layout, as 0x00BBGGRR: the game's own
// colours and the few the decoration and the labels add.
inline constexpr ColourValue Red = colours::Red;
inline constexpr ColourValue Orange = colours::Orange;
inline constexpr ColourValue Pink = colours::Pink;
inline constexpr ColourValue Silver = colours::Silver;
inline constexpr ColourValue LightGreen = colours::LightGreen;
inline constexpr ColourValue DarkYellow = 0x00008080;
inline constexpr ColourValue DullYellow = 0x0000C0C0;
inline constexpr ColourValue MidGreen = 0x0000C000;
inline constexpr ColourValue DarkGreen = 0x00008000;
inline constexpr ColourValue DarkRed = 0x000000C0;
inline constexpr ColourValue LightBlue = 0x00FFC0C0;
inline constexpr ColourValue SoftBlue = 0x00FF8080;

}  // namespace irotsumi::ink

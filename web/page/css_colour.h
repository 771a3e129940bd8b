#pragma once

#include <cstdio>
#include <string>

#include "model/colour.h"

namespace irotsumi::page {

// A colour of the game's as CSS. A box the layout leaves uncoloured shows
// the page's own background beneath it, as the window shows its style's.
inline std::string CssColour(ColourValue colour) {
  if (IsStandardBackground(colour)) return "transparent";
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

}  // namespace irotsumi::page

#pragma once

#include <string>

namespace irotsumi::page {

// The page's style under forced colours (a high-contrast theme): the board,
// its bars and frame, the palette and the swatches keep the game's colours,
// which are what the player reads; each cell and box gets an edge, and the
// focus a ring, in the theme's own colours. The standard controls and the
// labels take the theme's colours as the browser gives them.
std::string ForcedColoursCss();

}  // namespace irotsumi::page

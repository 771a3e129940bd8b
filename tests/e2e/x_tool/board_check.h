#pragma once

#include <string>
#include <vector>

#include "x_display.h"

namespace irotsumi::e2e {

// Compares the board on screen with a fresh set-up of `puzzle`: the inner
// 39 × 39 pixels of every cell in its given colour or in silver, answers
// hidden. `left`, `top`: the window's client area on the screen. Returns
// one line for each cell that differs.
std::vector<std::string> BoardDifferences(const XDisplay& display, int left, int top, int puzzle);

}  // namespace irotsumi::e2e

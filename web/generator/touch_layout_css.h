#pragma once

#include <string>

namespace irotsumi::page {

// The page's style beyond the window's: the window in the middle of a
// larger viewport, and the touch layout (design/touch_layout.h) where the
// window does not fit at 1:1 or the pointer is a finger, upright and on
// its side. It follows the window's style and overrides it there.
std::string TouchLayoutCss();

}  // namespace irotsumi::page

#include "forced_colours.h"

#include "design/control_names.h"

namespace irotsumi::page {

std::string ForcedColoursCss() {
  const std::string board = "#" + std::string(controls::Board);
  const std::string palette = "#" + std::string(controls::Palette);
  const std::string boxes = board + " .cell," + palette + " .box";
  const std::string focused = board + " .cell:focus-visible," + palette + " .box:focus-visible";
  return "@media (forced-colors:active){\n"
         // The colours are the game itself: a theme must not paint them over.
         + board + "," + board + " *," + palette + "," + palette +
         " *{forced-color-adjust:none;}\n"
         // Cells of one colour would run together, and a colour may match the
         // theme's text: a line of the theme's text colour with its
         // background inside stands out on any colour. The bars cover each
         // cell's outer pixel, so the line is the second.
         + boxes +
         "{outline:1px solid CanvasText;outline-offset:-2px;"
         "box-shadow:inset 0 0 0 3px Canvas;}\n" +
         focused +
         "{outline:3px solid Highlight;outline-offset:-4px;"
         "box-shadow:inset 0 0 0 5px Canvas;}\n"
         "}\n";
}

}  // namespace irotsumi::page

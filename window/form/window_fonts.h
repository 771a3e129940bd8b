#pragma once

#include <QFont>
#include <array>

#include "design/text_fonts.h"

namespace irotsumi {

// The window's default face, which the application takes too: a control
// lays out its text once in the application's font before it gets its own,
// and a Latin default there would load a second face for nothing.
QFont WindowDefaultFont();

// The design's fonts as Qt's, built once per window and shared by the
// controls.
class WindowFonts {
 public:
  WindowFonts();
  const QFont& operator[](TextFont font) const { return fonts_[static_cast<std::size_t>(font)]; }

 private:
  std::array<QFont, TextFontCount> fonts_;
};

}  // namespace irotsumi

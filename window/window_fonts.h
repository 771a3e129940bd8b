#pragma once

#include <QFont>
#include <array>

namespace irotsumi {

// The text fonts of the labels and text boxes, in a proportional Japanese
// Gothic face. Built once per window and shared by the controls.
enum class TextFont {
  Small,         // 11.25 pt, 15 px
  SmallBold,     // 11.25 pt bold
  Medium,        // 14.25 pt, 19 px
  MediumItalic,  // 14.25 pt italic
  MediumBold,    // 14.25 pt bold
  Large,         // 15.75 pt, 21 px
  Huge,          // 18 pt, 24 px
  HugeBold,      // 18 pt bold
};

class WindowFonts {
 public:
  WindowFonts();
  const QFont& operator[](TextFont font) const { return fonts_[static_cast<int>(font)]; }

 private:
  std::array<QFont, 8> fonts_;
};

}  // namespace irotsumi

#pragma once

#include <QFont>
#include <array>

namespace irotsumi {

// The fonts of the window, in a proportional Japanese Gothic face: the
// window's default, which the buttons use, and the text fonts of the labels
// and text boxes. Built once per window and shared by the controls.
enum class TextFont {
  WindowDefault,  // 9 pt, 12 px: the window's own, which the buttons use
  Small,          // 11.25 pt, 15 px
  SmallBold,      // 11.25 pt bold
  Medium,         // 14.25 pt, 19 px
  MediumItalic,   // 14.25 pt italic
  MediumBold,     // 14.25 pt bold
  Large,          // 15.75 pt, 21 px
  Huge,           // 18 pt, 24 px
  HugeBold,       // 18 pt bold
};

// The window's default face, which the application takes too: a control
// lays out its text once in the application's font before it gets its own,
// and a Latin default there would load a second face for nothing.
QFont WindowDefaultFont();

class WindowFonts {
 public:
  WindowFonts();
  const QFont& operator[](TextFont font) const { return fonts_[static_cast<int>(font)]; }

 private:
  std::array<QFont, 9> fonts_;
};

}  // namespace irotsumi

#pragma once

#include <array>
#include <cstddef>

namespace irotsumi {

// The fonts of the window, in a proportional Japanese Gothic face: the
// window's default, which the buttons use, and the text fonts of the labels
// and text boxes.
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

namespace fonts {

// The face the layout was drawn with, and the one that stands in for it
// where it is not installed: IPA's proportional Gothic, of the same sizes.
inline constexpr const char* DesignedFamily = "ＭＳ Ｐゴシック";  // UTF-8
inline constexpr const char* ReplacementFamily = "IPAPGothic";

// Sizes in pixels keep the layout exact whatever the screen's dots per
// inch; a HiDPI screen scales them with the rest of the window.
struct FontDesign {
  int pixelSize;
  bool bold = false;
  bool italic = false;
};

// By TextFont.
inline constexpr std::array<FontDesign, 9> Fonts = {{
    {12},
    {15},
    {15, true},
    {19},
    {19, false, true},
    {19, true},
    {21},
    {24},
    {24, true},
}};
static_assert(Fonts.size() == static_cast<std::size_t>(TextFont::HugeBold) + 1);

constexpr const FontDesign& FontOf(TextFont font) {
  return Fonts[static_cast<std::size_t>(font)];
}

}  // namespace fonts
}  // namespace irotsumi

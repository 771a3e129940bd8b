#pragma once

#include <cstddef>

namespace irotsumi {

// The fonts of the window, in a proportional Japanese Gothic face: the
// window's default, which the buttons use, and the text fonts of the labels
// and text boxes.
enum class TextFont {
  WindowDefault,
  Small,
  SmallBold,
  Medium,
  MediumItalic,
  MediumBold,
  Large,
  Huge,
  HugeBold,
};
inline constexpr std::size_t TextFontCount = static_cast<std::size_t>(TextFont::HugeBold) + 1;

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

constexpr FontDesign FontOf(TextFont font) {
  switch (font) {
    case TextFont::WindowDefault:  // 9 pt: the window's own, which the buttons use
      return {12};
    case TextFont::Small:  // 11.25 pt
      return {15};
    case TextFont::SmallBold:
      return {15, true};
    case TextFont::Medium:  // 14.25 pt
      return {19};
    case TextFont::MediumItalic:
      return {19, false, true};
    case TextFont::MediumBold:
      return {19, true};
    case TextFont::Large:  // 15.75 pt
      return {21};
    case TextFont::Huge:  // 18 pt
      return {24};
    case TextFont::HugeBold:
      return {24, true};
  }
  return {12};
}

}  // namespace fonts
}  // namespace irotsumi

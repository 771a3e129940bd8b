#include "window_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace irotsumi {
namespace {

// The face the layout was drawn with where it is installed, else its
// replacement. One family, chosen once: given a list of families, Qt asks
// fontconfig to sort every installed face for fallbacks each time it loads
// a font, which costs start-up time for nothing.
const QString& JapaneseGothicFamily() {
  static const QString family = [] {
    const QString designed = QString::fromUtf8(fonts::DesignedFamily);
    return QFontDatabase::hasFamily(designed) ? designed
                                              : QString::fromUtf8(fonts::ReplacementFamily);
  }();
  return family;
}

QFont JapaneseGothic(fonts::FontDesign design) {
  QFont font(JapaneseGothicFamily());
  // Where neither face is installed, fontconfig finds a sans face.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(design.pixelSize);
  font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
  font.setItalic(design.italic);
  // Unhinted glyphs read far fewer outlines from the font file at
  // start-up; the letters look the same at these sizes.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

QFont WindowDefaultFont() {
  return JapaneseGothic(fonts::FontOf(TextFont::WindowDefault));
}

WindowFonts::WindowFonts() {
  for (std::size_t font = 0; font < TextFontCount; ++font)
    fonts_[font] = JapaneseGothic(fonts::FontOf(static_cast<TextFont>(font)));
}

}  // namespace irotsumi

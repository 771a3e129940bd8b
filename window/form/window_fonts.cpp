#include "window_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace irotsumi {
namespace {

// The face the layout was drawn with where it is installed, else IPA's
// proportional Gothic. One family, chosen once: given a list of families,
// Qt asks fontconfig to sort every installed face for fallbacks each time
// it loads a font, which costs start-up time for nothing.
const QString& JapaneseGothicFamily() {
  static const QString family = [] {
    const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
    return QFontDatabase::hasFamily(designed) ? designed : QStringLiteral("IPAPGothic");
  }();
  return family;
}

// Pixel sizes keep the layout exact whatever the screen's dots per inch;
// Qt scales them with the rest of the window on a HiDPI screen.
QFont JapaneseGothic(int pixelSize, bool bold = false, bool italic = false) {
  QFont font(JapaneseGothicFamily());
  // Where neither face is installed, fontconfig finds a sans face.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  // Unhinted glyphs read far fewer outlines from the font file at
  // start-up; the letters look the same at these sizes.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

QFont WindowDefaultFont() {
  return JapaneseGothic(12);
}

WindowFonts::WindowFonts()
    : fonts_{WindowDefaultFont(),
             JapaneseGothic(15),
             JapaneseGothic(15, true),
             JapaneseGothic(19),
             JapaneseGothic(19, false, true),
             JapaneseGothic(19, true),
             JapaneseGothic(21),
             JapaneseGothic(24),
             JapaneseGothic(24, true)} {}

}  // namespace irotsumi

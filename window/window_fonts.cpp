#include "window_fonts.h"

#include <QStringList>

namespace irotsumi {
namespace {

// Pixel sizes keep the layout exact whatever the screen's dots per inch;
// Qt scales them with the rest of the window on a HiDPI screen.
QFont JapaneseGothic(int pixelSize, bool bold = false, bool italic = false) {
  QFont font;
  // The face the layout was drawn with, then IPA's proportional Gothic;
  // the style hint lets fontconfig find any Japanese sans face after them.
  font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("ＭＳ Ｐゴシック")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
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

/*
 * Turns a colour value into the word a screen reader speaks; a value with no word of its own still
 * gets a general phrase.
 */
#include "colour_names.h"

namespace irotsumi {

QString ColourName(ColourValue colour) {
  // Tested before the switch, so a standard background colour never reaches the names below.
  if (IsStandardBackground(colour)) return QStringLiteral("地の色");
  switch (colour) {
    case colours::Red:
      return QStringLiteral("赤");
    case colours::Blue:
      return QStringLiteral("青");
    case colours::Yellow:
      return QStringLiteral("黄");
    case colours::Orange:
      return QStringLiteral("橙");
    case colours::Cyan:
      return QStringLiteral("水色");
    case colours::Purple:
      return QStringLiteral("紫");
    case colours::Green:
      return QStringLiteral("緑");
    case colours::Silver:
      return QStringLiteral("銀");
    case colours::LightGreen:
      return QStringLiteral("薄緑");
    case colours::Pink:
      return QStringLiteral("桃色");
    default:
      return QStringLiteral("その他の色");
  }
}

}  // namespace irotsumi

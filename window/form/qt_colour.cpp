/*
 * Converts stored colours for painting; the standard background follows whichever palette the
 * caller passes.
 */
#include "qt_colour.h"

namespace irotsumi {

QColor ToQColor(ColourValue colour, const QPalette& palette) {
  if (IsStandardBackground(colour)) return palette.color(QPalette::Window);
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace irotsumi

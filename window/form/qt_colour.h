#pragma once

#include <QColor>
#include <QPalette>

#include "model/colour.h"

namespace irotsumi {

// The screen colour of a stored 0x00BBGGRR value. DefaultBoxColour is the
// style's standard background, taken from `palette`.
QColor ToQColor(ColourValue colour, const QPalette& palette);

// A screen colour packed as 0x00BBGGRR; its alpha is dropped.
inline ColourValue FromQColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return FromRgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                 static_cast<std::uint8_t>(rgb.blue()));
}

}  // namespace irotsumi

#pragma once

#include <QColor>
#include <QPalette>

#include "model/colour.h"

namespace irotsumi {

// The screen colour of a stored 0x00BBGGRR value. DefaultBoxColour is the
// style's standard background, taken from `palette`.
QColor ToQColor(ColourValue colour, const QPalette& palette);

}  // namespace irotsumi

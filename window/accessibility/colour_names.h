#pragma once

#include <QString>

#include "model/colour.h"

namespace irotsumi {

// The Japanese name a screen reader says for a colour the board or the
// palette shows: 赤, 青, 黄, …
QString ColourName(ColourValue colour);

}  // namespace irotsumi

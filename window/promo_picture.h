#pragma once

#include <QImage>

namespace irotsumi {

// The promotional picture of Picture4: a still life of seven coloured tiles
// stacked on a wooden table, 95 × 134 pixels. Drawn in code at start-up,
// which costs far less than decoding an image file: no decoder library,
// no image plugins and no resource to look up.
QImage DrawPromoPicture();

}  // namespace irotsumi

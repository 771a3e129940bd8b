#pragma once

#include <QImage>

namespace irotsumi {

// The promotional picture of Picture4: a still life of seven coloured tiles
// stacked on a wooden table, of the design's PictureSize, drawn by us. The
// build runs this once and embeds the result; the game itself never draws
// it.
QImage DrawPromoPicture();

}  // namespace irotsumi

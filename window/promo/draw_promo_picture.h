#pragma once

#include <QImage>

namespace irotsumi {

// The promotional picture of Picture4: a still life of seven coloured tiles
// stacked on a wooden table, of the design's PictureSize, drawn by us. The
// build runs this and embeds the result; the game itself never draws it.
// At a scale above 1 the same picture is drawn for a screen of that many
// device pixels per pixel, scale times as wide and as high, for the page.
QImage DrawPromoPicture(int scale = 1);

}  // namespace irotsumi

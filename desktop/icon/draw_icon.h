#pragma once

#include <QImage>
#include <QString>

namespace irotsumi {

// The game's icon, drawn by us: a small board whose I-shaped region holds
// the seven colours once each, with the two cells beside it still empty.
// The build draws it at each size a desktop asks for and as SVG; the game
// itself never draws it.

// The icon at size × size pixels, every edge on a whole pixel so that it
// stays sharp down to 16 px.
QImage DrawIcon(int size);

// The same design as an SVG document, for desktops that scale it.
QString IconSvg();

}  // namespace irotsumi

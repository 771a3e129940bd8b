#pragma once

#include <QImage>

namespace irotsumi {

// The promotional picture of Picture4, from the program's resources, or a
// null image if the resource is not the picture it should be.
QImage PromoPicture();

}  // namespace irotsumi

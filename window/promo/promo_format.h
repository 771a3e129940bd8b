#pragma once

#include <QByteArray>

#include "design/control_designs.h"

namespace irotsumi {

// The promotional picture is embedded as a binary PPM: this header, then
// the picture's pixels, row by row, as red, green and blue bytes.
inline constexpr int PromoWidth = design::PictureSize.width;
inline constexpr int PromoHeight = design::PictureSize.height;

inline QByteArray PromoPpmHeader() {
  return "P6\n" + QByteArray::number(PromoWidth) + ' ' + QByteArray::number(PromoHeight) +
         "\n255\n";
}

}  // namespace irotsumi

#pragma once

#include <QPoint>
#include <QPointF>
#include <cmath>

namespace irotsumi {

// The logical pixel that holds a pointer position; on a HiDPI screen a
// position can fall between whole logical pixels.
inline QPoint PixelAt(QPointF position) {
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

}  // namespace irotsumi

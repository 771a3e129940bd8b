#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

#include "design/geometry.h"

namespace irotsumi {

// The design's plain places, alignments and UTF-8 texts as Qt's types:
// the window converts at its edge and keeps no fact of its own.

constexpr QRect ToQRect(const design::Rect& rect) {
  return QRect(rect.left, rect.top, rect.width, rect.height);
}

constexpr QSize ToQSize(const design::Size& size) {
  return QSize(size.width, size.height);
}

constexpr QPoint ToQPoint(const design::Point& point) {
  return QPoint(point.x, point.y);
}

// Across only; the caller says where the text stands down.
constexpr Qt::Alignment ToQtAlignment(design::Alignment alignment) {
  switch (alignment) {
    case design::Alignment::Left:
      return Qt::AlignLeft;
    case design::Alignment::Centre:
      return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace irotsumi

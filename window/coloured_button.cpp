#include "coloured_button.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace irotsumi {

ColouredButton::ColouredButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
  // The style paints the button colour. The caption is chosen once the
  // button has its size, which it always gets before it is first shown
  // (resizeEvent).
  following_ = true;
  QPalette own;
  own.setColor(QPalette::Button, face_);
  setPalette(own);
  following_ = false;
}

LuminanceRange ColouredButton::PaintedFace() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = {};
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  QRect caption =
      style()->itemTextRect(fontMetrics(), contents, Qt::AlignCenter, true, text()) & contents;
  if (caption.isEmpty()) caption = contents;

  LuminanceRange range{1.0, 0.0};
  QImage image(size(), QImage::Format_RGB32);
  for (const QStyle::State pushed : {QStyle::State_Raised, QStyle::State_Sunken}) {
    option.state = (option.state & ~(QStyle::State_Raised | QStyle::State_Sunken)) | pushed;
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    painter.end();
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
      for (int x = caption.left(); x <= caption.right(); ++x) {
        const double luminance = RelativeLuminance(image.pixelColor(x, y));
        range.darkest = std::min(range.darkest, luminance);
        range.lightest = std::max(range.lightest, luminance);
      }
    }
  }
  return range;
}

void ColouredButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
      if (!following_) FollowSystemColours();
      break;
    default:
      break;
  }
}

void ColouredButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  FollowSystemColours();  // the style shades the face by its size
}

void ColouredButton::FollowSystemColours() {
  following_ = true;
  // With nothing of our own but the face, the palette holds the window
  // system's current button text.
  QPalette own;
  own.setColor(QPalette::Button, face_);
  setPalette(own);
  const LuminanceRange face = PaintedFace();
  // A disabled caption keeps the system's dimmed colour.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor system = palette().color(group, QPalette::ButtonText);
    const QColor readable = ReadableCaption(system, face);
    if (readable != system) own.setColor(group, QPalette::ButtonText, readable);
  }
  setPalette(own);
  following_ = false;
}

}  // namespace irotsumi

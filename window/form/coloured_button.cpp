#include "coloured_button.h"

#include <QEvent>

#include "design/contrast.h"
#include "qt_colour.h"

namespace irotsumi {

ColouredButton::ColouredButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
  FollowSystemColours();
}

void ColouredButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  const bool systemColoursChanged =
      event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
  if (systemColoursChanged && !following_) FollowSystemColours();
}

// The caption is judged against the face colour as given, not as the style
// shades it, which keeps this free of any drawing.
void ColouredButton::FollowSystemColours() {
  following_ = true;
  // With nothing of our own but the face, the palette holds the window
  // system's current button text.
  QPalette own;
  own.setColor(QPalette::Button, face_);
  setPalette(own);
  // A disabled caption keeps the system's dimmed colour.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor system = palette().color(group, QPalette::ButtonText);
    const ColourValue systemText = FromQColor(system);
    const ColourValue readable = ReadableText(systemText, FromQColor(face_));
    if (readable != systemText) own.setColor(group, QPalette::ButtonText, ToQColor(readable, own));
  }
  setPalette(own);
  following_ = false;
}

}  // namespace irotsumi

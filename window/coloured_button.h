#pragma once

#include <QColor>
#include <QPushButton>

#include "contrast.h"

namespace irotsumi {

// A push button with a face colour of its own, whose caption stays
// readable in any colour scheme. The caption takes the window system's
// button text colour where that reads well on the face as the style paints
// it, and black or white where it does not (a dark scheme's light text on
// a light red face). It follows the system's colours while the window runs.
class ColouredButton final : public QPushButton {
  Q_OBJECT

 public:
  ColouredButton(const QString& caption, const QColor& face, QWidget* parent);

  // The luminance the style paints behind the caption, raised and pushed.
  LuminanceRange PaintedFace() const;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowSystemColours();

  const QColor face_;
  bool following_ = false;  // our own palette changes call no one back
};

}  // namespace irotsumi

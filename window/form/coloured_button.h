#pragma once

#include <QColor>
#include <QPushButton>

namespace irotsumi {

// A push button with a face colour of its own, whose caption stays
// readable in any colour scheme: the window system's button text where
// that reads well on the face colour, else black or white (a dark scheme's
// light text on a light red face turns black). It follows the system's
// colours while the window runs.
class ColouredButton final : public QPushButton {
  Q_OBJECT

 public:
  ColouredButton(const QString& caption, const QColor& face, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FollowSystemColours();

  const QColor face_;
  bool following_ = false;  // our own palette changes call no one back
};

}  // namespace irotsumi

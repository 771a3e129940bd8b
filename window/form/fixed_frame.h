#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

class QWidget;

namespace irotsumi {

// Keeps a top-level widget in a frame of fixed size: it asks for a title bar
// without a maximize button, and hands back at once any maximized or full
// screen state that the window system gives it. On Wayland, Qt draws the
// title bar itself where the compositor draws none (GNOME's): its bars
// ask the compositor to maximize on a double click or with a maximize
// button of their own, whatever the window's flags say, and compositors
// grant it to a window whose least and greatest sizes are equal. Until the
// window system answers, the window paints nothing: it would paint itself
// once at the size it hands back. Create it before the widget is shown; the
// widget owns it.
class FixedFrame final : public QObject {
  Q_OBJECT

 public:
  explicit FixedFrame(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWindow* handle);
  void Answer(QWindow& handle);
  void PauseUntilAnswered();
  void Resume();

  QWidget& window_;
  QPointer<QWindow> watched_;
  // We handed back a state that the window system gave, and it has not
  // left that state since.
  bool refused_ = false;
  // Painting stands still until the answer, or this long at most: a window
  // system that never answers must not leave the window blank.
  static constexpr int LongestPause = 1000;  // milliseconds
  QTimer pause_;
};

}  // namespace irotsumi

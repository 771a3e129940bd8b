#include "fixed_frame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace irotsumi {
namespace {

// The states in which the window system, not the window, chooses the size.
constexpr Qt::WindowStates SizedBySystem = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

FixedFrame::FixedFrame(QWidget& window) : QObject(&window), window_(window), pause_(this) {
  // X11 window managers read these flags (as Motif hints) and draw no
  // maximize button; Qt's title bars on Wayland draw theirs as they like.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.installEventFilter(this);
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this, &FixedFrame::Resume);
}

bool FixedFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    // The native window exists once the widget is shown.
    if (event->type() == QEvent::Show) Watch(window_.windowHandle());
  } else if (watched == watched_ && event->type() == QEvent::WindowStateChange) {
    Answer(*watched_);
  }
  return false;
}

void FixedFrame::Watch(QWindow* handle) {
  if (handle == watched_) return;
  if (watched_ != nullptr) watched_->removeEventFilter(this);
  watched_ = handle;
  if (watched_ != nullptr) watched_->installEventFilter(this);
}

// The native window hears of each state that the window system gives it,
// before the widget does: a size chosen by the window system is handed
// back at once, so the widget never takes the state. A window system that
// answers by maximizing again insists (a kiosk, say); asking once more
// would go back and forth for ever, so the window then keeps what it is
// given.
void FixedFrame::Answer(QWindow& handle) {
  Resume();
  const Qt::WindowStates states = handle.windowStates();
  if (!(states & SizedBySystem)) {
    refused_ = false;
    return;
  }
  if (refused_) return;
  refused_ = true;
  PauseUntilAnswered();
  handle.setWindowStates(states & ~SizedBySystem);
}

// Qt on Wayland takes the size of a maximized window before the window
// hears of the state, and would paint one frame at it.
void FixedFrame::PauseUntilAnswered() {
  window_.setUpdatesEnabled(false);
  pause_.start(LongestPause);
}

void FixedFrame::Resume() {
  if (!pause_.isActive()) return;
  pause_.stop();
  window_.setUpdatesEnabled(true);
}

}  // namespace irotsumi

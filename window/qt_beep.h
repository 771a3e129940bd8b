#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "rules/beep_service.h"

namespace irotsumi {

class WaylandBell;

// The window system's alert sound; it does not wait for the sound to end.
// On Wayland, where the toolkit has no bell of its own, the compositor's
// bell rings for the game's window. Create it after the application.
class QtBeep final : public BeepService {
 public:
  QtBeep();
  ~QtBeep() override;

  // The window the alert is about.
  void RingFor(QWidget& window) { window_ = &window; }

  void Beep() override;

 private:
  std::unique_ptr<WaylandBell> wayland_bell_;
  QPointer<QWidget> window_;
};

}  // namespace irotsumi

#pragma once

#include <QPointer>
#include <QWidget>

#include "rules/beep_service.h"

namespace irotsumi {

struct WaylandModule;
struct WaylandModuleBell;

// The window system's alert sound; it does not wait for the sound to end.
// On Wayland, where the toolkit has no bell of its own, the compositor's
// bell rings for the game's window, through the program's Wayland module;
// without the module, or where the compositor has no bell, the toolkit's
// beep sounds. Create it after the application.
class QtBeep final : public BeepService {
 public:
  QtBeep();
  ~QtBeep() override;
  QtBeep(const QtBeep&) = delete;
  QtBeep& operator=(const QtBeep&) = delete;

  // The window the alert is about.
  void RingFor(QWidget& window) { window_ = &window; }

  void Beep() override;

 private:
  const WaylandModule* wayland_ = nullptr;
  WaylandModuleBell* wayland_bell_ = nullptr;
  QPointer<QWidget> window_;
};

}  // namespace irotsumi

/*
 * Chooses the alert's route at construction, opening a bell through the Wayland module's table,
 * and falls back to QApplication::beep() when there is no bell or ringing returns false.
 */
#include "qt_beep.h"

#include <QApplication>

#include "wayland_module.h"
#include "wayland_native.h"

namespace irotsumi {

QtBeep::QtBeep() {
  // The module is loaded only where the toolkit runs on Wayland.
  wl_display* display = ToolkitWaylandDisplay();
  if (display == nullptr) return;
  wayland_ = ThisProgramsWaylandModule();
  if (wayland_ != nullptr) wayland_bell_ = wayland_->open_bell(display);
}

QtBeep::~QtBeep() {
  // A bell exists only if wayland_ was set, so this check covers both pointers, in Beep() too.
  if (wayland_bell_ != nullptr) wayland_->close_bell(wayland_bell_);
}

void QtBeep::Beep() {
  if (wayland_bell_ != nullptr) {
    wl_surface* surface = window_.isNull() ? nullptr : WaylandSurfaceOf(*window_);
    if (wayland_->ring_bell(wayland_bell_, surface)) return;
  }
  QApplication::beep();
}

}  // namespace irotsumi

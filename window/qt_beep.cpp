/*
 * Rings a Wayland bell made at construction, falling back to QApplication::beep() when there is
 * none or Ring returns false.
 */
#include "qt_beep.h"

#include <QApplication>

#include "wayland_bell.h"
#include "wayland_native.h"

namespace irotsumi {

QtBeep::QtBeep() {
  if (wl_display* display = ToolkitWaylandDisplay()) wayland_bell_ = std::make_unique<WaylandBell>(display);
}

// Defined here because unique_ptr must see WaylandBell complete to delete it.
QtBeep::~QtBeep() = default;

void QtBeep::Beep() {
  if (wayland_bell_ != nullptr) {
    wl_surface* surface = window_.isNull() ? nullptr : WaylandSurfaceOf(*window_);
    if (wayland_bell_->Ring(surface)) return;
  }
  QApplication::beep();
}

}  // namespace irotsumi

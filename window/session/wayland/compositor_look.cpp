/*
 * Opens a short-lived connection of its own and reports whether the bell's interface is among the
 * globals the compositor announces.
 */
#include "compositor_look.h"

#include <wayland-client.h>

#include <cstring>

namespace irotsumi {
namespace {

void NoteBell(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
              uint32_t /*version*/) {
  if (std::strcmp(interface, "xdg_system_bell_v1") == 0) *static_cast<bool*>(data) = true;
}

void IgnoreRemoval(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

}  // namespace

bool CompositorOffersBell() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener = {&NoteBell, &IgnoreRemoval};
  wl_registry_add_listener(registry, &listener, &offered);
  // Globals arrive as events, and the roundtrip dispatches them: NoteBell writes to offered during
  // this call, so the result is read only afterwards.
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

}  // namespace irotsumi

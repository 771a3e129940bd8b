#include "wayland_bell.h"

#include <wayland-client.h>

#include <cstring>

#include "xdg-system-bell-v1-client-protocol.h"

namespace irotsumi {

WaylandBell::WaylandBell(wl_display* display)
    : display_(display), queue_(wl_display_create_queue(display)) {
  // The registry and the sync after it live on our queue; the toolkit's
  // reading thread files their events there, and Ring takes them.
  auto* on_our_queue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(on_our_queue), queue_);
  registry_ = wl_display_get_registry(on_our_queue);
  globals_listed_ = wl_display_sync(on_our_queue);
  wl_proxy_wrapper_destroy(on_our_queue);

  static const wl_registry_listener registry_listener = {&OnGlobal, &OnGlobalRemoved};
  wl_registry_add_listener(registry_, &registry_listener, this);
  static const wl_callback_listener listed_listener = {&OnGlobalsListed};
  wl_callback_add_listener(globals_listed_, &listed_listener, this);
  wl_display_flush(display_);
}

WaylandBell::~WaylandBell() {
  if (bell_ != nullptr) xdg_system_bell_v1_destroy(bell_);
  if (globals_listed_ != nullptr) wl_callback_destroy(globals_listed_);
  wl_registry_destroy(registry_);
  wl_display_flush(display_);
  wl_event_queue_destroy(queue_);
}

void WaylandBell::OnGlobal(void* data, wl_registry* registry, unsigned name, const char* interface,
                           unsigned /*version*/) {
  auto* self = static_cast<WaylandBell*>(data);
  if (self->bell_ != nullptr || std::strcmp(interface, xdg_system_bell_v1_interface.name) != 0)
    return;
  self->bell_ = static_cast<xdg_system_bell_v1*>(
      wl_registry_bind(registry, name, &xdg_system_bell_v1_interface, 1));
  self->bell_name_ = name;
}

void WaylandBell::OnGlobalRemoved(void* data, wl_registry* /*registry*/, unsigned name) {
  auto* self = static_cast<WaylandBell*>(data);
  if (self->bell_ == nullptr || name != self->bell_name_) return;
  xdg_system_bell_v1_destroy(self->bell_);
  self->bell_ = nullptr;
}

void WaylandBell::OnGlobalsListed(void* data, wl_callback* callback, unsigned /*serial*/) {
  auto* self = static_cast<WaylandBell*>(data);
  wl_callback_destroy(callback);
  self->globals_listed_ = nullptr;
}

void WaylandBell::TakeGlobals() {
  // Events that have arrived are handled without waiting. Only a beep in
  // the first moments after start, before the compositor's answer has been
  // read, waits for it, once.
  wl_display_dispatch_queue_pending(display_, queue_);
  if (globals_listed_ != nullptr) wl_display_roundtrip_queue(display_, queue_);
}

bool WaylandBell::Ring(wl_surface* surface) {
  TakeGlobals();
  if (bell_ == nullptr) return false;
  xdg_system_bell_v1_ring(bell_, surface);
  wl_display_flush(display_);
  return true;
}

}  // namespace irotsumi

#pragma once

struct wl_callback;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_surface;
struct xdg_system_bell_v1;

namespace irotsumi {

// The compositor's alert sound (xdg_system_bell_v1), on the toolkit's own
// Wayland connection. The compositor's globals are asked for at once and
// read on a queue of our own, so neither the toolkit's events nor a beep
// waits for them.
class WaylandBell {
 public:
  explicit WaylandBell(wl_display* display);
  ~WaylandBell();
  WaylandBell(const WaylandBell&) = delete;
  WaylandBell& operator=(const WaylandBell&) = delete;

  // Rings once for `surface` (which may be null) and sends it at once;
  // false where the compositor offers no bell.
  bool Ring(wl_surface* surface);

 private:
  static void OnGlobal(void* data, wl_registry* registry, unsigned name, const char* interface,
                       unsigned version);
  static void OnGlobalRemoved(void* data, wl_registry* registry, unsigned name);
  static void OnGlobalsListed(void* data, wl_callback* callback, unsigned serial);
  void TakeGlobals();

  wl_display* display_;
  wl_event_queue* queue_;
  wl_registry* registry_ = nullptr;
  wl_callback* globals_listed_ = nullptr;  // until the first list has arrived
  xdg_system_bell_v1* bell_ = nullptr;
  unsigned bell_name_ = 0;
};

}  // namespace irotsumi

#pragma once

// What the program asks of its Wayland module, irotsumi-wayland.so. Only
// the module links libwayland-client, and the program loads it only in a
// Wayland session, so an X11 session maps no Wayland library. The two
// sides meet through one C function that hands out a table of plain
// functions.

struct wl_display;
struct wl_surface;

namespace irotsumi {

struct WaylandModuleBell;  // the module's own

struct WaylandModule {
  // One look at the compositor's globals (WAYLAND_DISPLAY): connect, one
  // roundtrip, disconnect. False also where the compositor cannot be
  // reached.
  bool (*compositor_offers_bell)();
  // The compositor's bell on the toolkit's connection; null where it
  // cannot be made. Close it before the connection ends.
  WaylandModuleBell* (*open_bell)(wl_display* display);
  // Rings once for `surface` (which may be null); false where the
  // compositor offers no bell.
  bool (*ring_bell)(WaylandModuleBell* bell, wl_surface* surface);
  void (*close_bell)(WaylandModuleBell* bell);
};

}  // namespace irotsumi

// The module's one entry. Its name carries the table's version: a module
// from another build of the game, with another table, is not found.
#define IROTSUMI_WAYLAND_MODULE_ENTRY "irotsumi_wayland_module_v1"
extern "C" const irotsumi::WaylandModule* irotsumi_wayland_module_v1();

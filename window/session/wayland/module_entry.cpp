// The table that the program reads from irotsumi-wayland.so. Everything
// else in the module is hidden.
#include <new>

#include "compositor_look.h"
#include "module_interface.h"
#include "wayland_bell.h"

namespace irotsumi {

// The bell is the module's WaylandBell; the program sees only the pointer.
struct WaylandModuleBell : WaylandBell {
  using WaylandBell::WaylandBell;
};

namespace {

WaylandModuleBell* OpenBell(wl_display* display) {
  return new (std::nothrow) WaylandModuleBell(display);
}

bool RingBell(WaylandModuleBell* bell, wl_surface* surface) {
  return bell->Ring(surface);
}

void CloseBell(WaylandModuleBell* bell) {
  delete bell;
}

const WaylandModule Module = {&CompositorOffersBell, &OpenBell, &RingBell, &CloseBell};

}  // namespace
}  // namespace irotsumi

extern "C" __attribute__((visibility("default"))) const irotsumi::WaylandModule*
irotsumi_wayland_module_v1() {
  return &irotsumi::Module;
}

/*
 * Steers a Wayland session to X11 when its compositor advertises no bell. The environment is
 * checked first, and only if it leaves the choice open is a brief connection made to ask. Qt reads
 * QT_QPA_PLATFORM while constructing the application object, so this has to run before that.
 */
#include "session_platform.h"

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

namespace irotsumi {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

void NoteBell(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
              uint32_t /*version*/) {
  if (std::strcmp(interface, "xdg_system_bell_v1") == 0) *static_cast<bool*>(data) = true;
}

void IgnoreRemoval(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

}  // namespace

SessionEnvironment ReadSessionEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("XDG_SESSION_TYPE"), Variable("WAYLAND_DISPLAY"),
          Variable("WAYLAND_SOCKET"), Variable("DISPLAY")};
}

bool BellDecidesPlatform(const SessionEnvironment& environment) {
  // An explicit platform choice wins, and without DISPLAY there is no X11 to prefer.
  // WAYLAND_SOCKET names an already open descriptor, which the probe's connection would use up
  // before the toolkit got it.
  return environment.qpa_platform.empty() && environment.session_type == "wayland" &&
         !environment.wayland_display.empty() && environment.wayland_socket.empty() &&
         !environment.x_display.empty();
}

bool CompositorOffersBell() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener = {&NoteBell, &IgnoreRemoval};
  wl_registry_add_listener(registry, &listener, &offered);
  // The compositor announces its globals before it answers the sync, so NoteBell has seen them
  // when this returns.
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

void PreferX11WhereWaylandHasNoBell() {
  if (!BellDecidesPlatform(ReadSessionEnvironment()) || CompositorOffersBell()) return;
  // The toolkit tries the platforms in this order.
  setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}

}  // namespace irotsumi

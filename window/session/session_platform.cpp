/*
 * Gathers the environment into a struct, judges it without side effects, and asks the compositor
 * about its bell only if that judgement says so, before changing the platform order.
 */
#include "session_platform.h"

#include <cstdlib>

#include "wayland_module.h"

namespace irotsumi {
namespace {

// Unset and empty variables both become an empty string, so the checks on them need no null case.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

SessionEnvironment ReadSessionEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("XDG_SESSION_TYPE"), Variable("WAYLAND_DISPLAY"),
          Variable("WAYLAND_SOCKET"), Variable("DISPLAY")};
}

bool BellDecidesPlatform(const SessionEnvironment& environment) {
  // With "wayland", "wayland-0" and ":0" as session type, Wayland display and X display, and the
  // rest empty, this is true; a non-empty wayland_socket makes it false.
  return environment.qpa_platform.empty() && environment.session_type == "wayland" &&
         !environment.wayland_display.empty() && environment.wayland_socket.empty() &&
         !environment.x_display.empty();
}

void PreferX11WhereWaylandHasNoBell() {
  if (!BellDecidesPlatform(ReadSessionEnvironment())) return;
  const WaylandModule* wayland = ThisProgramsWaylandModule();
  if (wayland != nullptr && wayland->compositor_offers_bell()) return;
  // The toolkit tries the platforms in this order.
  setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
}

}  // namespace irotsumi

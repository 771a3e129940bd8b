// When the compositor's bell decides between Wayland and X11: only where
// the toolkit would go native, the player chose nothing and an X server is
// named to fall back on.
#include "window/session/session_platform.h"

#include <gtest/gtest.h>

namespace irotsumi {
namespace {

struct Case {
  const char* what;
  SessionEnvironment environment;
  bool decides;
};

// A Wayland desktop session with XWayland, as GNOME and KDE start one.
const SessionEnvironment Desktop{"", "wayland", "wayland-0", "", ":0"};

// The desktop session with one of its variables changed.
template <auto Field>
SessionEnvironment With(SessionEnvironment environment, const char* value) {
  environment.*Field = value;
  return environment;
}

const Case Cases[] = {
    {"a Wayland session with XWayland", Desktop, true},
    {"the player's platform wins", With<&SessionEnvironment::qpa_platform>(Desktop, "wayland"),
     false},
    {"the player's X11 wins too", With<&SessionEnvironment::qpa_platform>(Desktop, "xcb"), false},
    {"an X11 session", With<&SessionEnvironment::session_type>(Desktop, "x11"), false},
    {"no session type: the toolkit takes X11 itself",
     With<&SessionEnvironment::session_type>(Desktop, ""), false},
    {"no X server to fall back on", With<&SessionEnvironment::x_display>(Desktop, ""), false},
    {"no compositor named", With<&SessionEnvironment::wayland_display>(Desktop, ""), false},
    {"a handed-over connection is the toolkit's alone",
     With<&SessionEnvironment::wayland_socket>(Desktop, "5"), false},
};

TEST(SessionPlatform, BellDecidesOnlyInAWaylandSessionWithAnXServer) {
  for (const Case& c : Cases) EXPECT_EQ(BellDecidesPlatform(c.environment), c.decides) << c.what;
}

}  // namespace
}  // namespace irotsumi

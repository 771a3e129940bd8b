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

SessionEnvironment With(SessionEnvironment environment, std::string SessionEnvironment::*field,
                        const char* value) {
  environment.*field = value;
  return environment;
}

const Case Cases[] = {
    {"a Wayland session with XWayland", Desktop, true},
    {"the player's platform wins", With(Desktop, &SessionEnvironment::qpa_platform, "wayland"),
     false},
    {"the player's X11 wins too", With(Desktop, &SessionEnvironment::qpa_platform, "xcb"), false},
    {"an X11 session", With(Desktop, &SessionEnvironment::session_type, "x11"), false},
    {"no session type: the toolkit takes X11 itself",
     With(Desktop, &SessionEnvironment::session_type, ""), false},
    {"no X server to fall back on", With(Desktop, &SessionEnvironment::x_display, ""), false},
    {"no compositor named", With(Desktop, &SessionEnvironment::wayland_display, ""), false},
    {"a handed-over connection is the toolkit's alone",
     With(Desktop, &SessionEnvironment::wayland_socket, "5"), false},
};

TEST(SessionPlatform, BellDecidesOnlyInAWaylandSessionWithAnXServer) {
  for (const Case& c : Cases) EXPECT_EQ(BellDecidesPlatform(c.environment), c.decides) << c.what;
}

}  // namespace
}  // namespace irotsumi

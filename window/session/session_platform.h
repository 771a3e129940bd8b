#pragma once

#include <string>

namespace irotsumi {

// The environment that picks the toolkit's platform.
struct SessionEnvironment {
  std::string qpa_platform;     // QT_QPA_PLATFORM, the player's own choice
  std::string session_type;     // XDG_SESSION_TYPE
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string wayland_socket;   // WAYLAND_SOCKET, a connection handed over
  std::string x_display;        // DISPLAY
};

SessionEnvironment ReadSessionEnvironment();

// Whether the compositor's bell decides the platform: the session is
// Wayland, where the toolkit would go native; the player chose no platform;
// an X server is named to fall back on; and looking at the compositor
// takes no connection meant for the toolkit.
bool BellDecidesPlatform(const SessionEnvironment& environment);

// In a Wayland session whose compositor has no bell, the game runs on X11
// (XWayland), whose bell the desktop sounds; where no X server answers, the
// toolkit still falls back to Wayland. The compositor is looked at through
// the program's Wayland module, loaded here only where the bell decides;
// without the module the game takes X11 as for a compositor with no bell.
// Call before the QApplication is created; it sets QT_QPA_PLATFORM in this
// process alone.
void PreferX11WhereWaylandHasNoBell();

}  // namespace irotsumi

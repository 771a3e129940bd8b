#pragma once

class QWidget;
struct wl_display;
struct wl_surface;

namespace irotsumi {

// The toolkit's Wayland connection, or null on any other platform.
wl_display* ToolkitWaylandDisplay();

// The Wayland surface of a shown top-level window, or null.
wl_surface* WaylandSurfaceOf(const QWidget& window);

}  // namespace irotsumi

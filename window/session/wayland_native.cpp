#include "wayland_native.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace irotsumi {

// Qt 6.4 and 6.8 both hand out the Wayland objects through the platform's
// native interface under these names (Qt 6.5's public QWaylandApplication
// gives the display alone, and no Qt gives the surface publicly).

wl_display* ToolkitWaylandDisplay() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return static_cast<wl_display*>(
      native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
}

wl_surface* WaylandSurfaceOf(const QWidget& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
  QWindow* handle = window.windowHandle();
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (handle == nullptr || handle->handle() == nullptr || native == nullptr) return nullptr;
  return static_cast<wl_surface*>(
      native->nativeResourceForWindow(QByteArrayLiteral("surface"), handle));
}

}  // namespace irotsumi

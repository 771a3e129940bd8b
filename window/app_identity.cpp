#include "app_identity.h"

#include <QApplication>
#include <QStyleFactory>

#include "accessibility.h"

// The resources live in a static library, so they are brought in by name.
static void LoadWindowResources() { Q_INIT_RESOURCE(window); }

namespace irotsumi {

void ConfigureApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("イロツミKR45TV"));
  QApplication::setApplicationDisplayName(QStringLiteral("イロツミKR45TV"));
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  QApplication::setDesktopFileName(QStringLiteral("irotsumi"));
  // Fusion paints a button's own colour, which the red set-up button needs,
  // and looks the same on every desktop.
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  LoadWindowResources();
  InstallAccessibility();
}

}  // namespace irotsumi

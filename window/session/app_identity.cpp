#include "app_identity.h"

#include <QApplication>
#include <QStyleFactory>

#include "design/control_designs.h"
#include "irotsumi_identity.h"
#include "toolkit_translation.h"
#include "window/accessibility/accessibility.h"
#include "window/form/window_fonts.h"

namespace irotsumi {

void ConfigureApplication(QApplication& application) {
  // No display name is set: Qt would append it to the window's caption.
  QApplication::setApplicationName(QString::fromUtf8(design::ProgramTitle));
  QApplication::setApplicationVersion(QStringLiteral(IROTSUMI_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(IROTSUMI_APP_ID));
  // Fusion paints a button's own colour, which the red set-up button needs,
  // and looks the same on every desktop.
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(WindowDefaultFont());
  InstallToolkitTranslation(application);
  InstallAccessibility();
}

}  // namespace irotsumi

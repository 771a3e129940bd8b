#include <QApplication>

#include "window/accessibility/accessibility.h"
#include "window/form/form1.h"
#include "window/session/app_identity.h"
#include "window/session/qt_beep.h"
#include "window/session/session_bus.h"
#include "window/session/session_platform.h"

// The program takes no arguments and reads no settings: it is its window.
// Qt reads options of its own from the command line (a caption, a style
// sheet, a geometry, the text direction), so the application gets the
// program's name alone; Qt's environment variables still choose the
// platform where the player sets one. The name is also the window's X11
// resource name, by which the desktop entry (StartupWMClass) finds it. Qt
// keeps the argument list for the application's lifetime.
int main(int /*argc*/, char* /*argv*/[]) {
  static char name[] = "irotsumi";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  irotsumi::KeepSessionBusFromAutolaunching();
  irotsumi::PreferX11WhereWaylandHasNoBell();
  QApplication application(count, arguments);
  irotsumi::ConfigureApplication(application);
  irotsumi::QtBeep beep;
  irotsumi::Form1 window(beep);
  irotsumi::FollowForScreenReader(window);
  beep.RingFor(window);
  window.show();
  return QApplication::exec();
}

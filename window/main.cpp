#include <QApplication>

#include "window/app_identity.h"
#include "window/form1.h"
#include "window/qt_beep.h"
#include "window/session_bus.h"

// The program takes no arguments and reads no settings: it is its window.
int main(int argc, char* argv[]) {
  irotsumi::KeepSessionBusFromAutolaunching();
  QApplication application(argc, argv);
  irotsumi::ConfigureApplication(application);
  irotsumi::QtBeep beep;
  irotsumi::Form1 window(beep);
  window.show();
  return QApplication::exec();
}

#include <gtest/gtest.h>

#include <QApplication>

#include "window/session/app_identity.h"
#include "window/session/session_bus.h"

// The long game runs on its own: the offscreen platform, the game's own
// application set-up.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  irotsumi::KeepSessionBusFromAutolaunching();
  QApplication application(argc, argv);
  irotsumi::ConfigureApplication(application);
  return RUN_ALL_TESTS();
}

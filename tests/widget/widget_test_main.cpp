#include <gtest/gtest.h>

#include <QApplication>

#include "window/session/app_identity.h"

// One application for all widget tests, configured as the game's own.
int main(int argc, char* argv[]) {
  // Run by hand, the tests need no display either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // ctest lists the tests before it runs each one: that needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  irotsumi::ConfigureApplication(application);
  return RUN_ALL_TESTS();
}

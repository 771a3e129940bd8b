// The floor for any Qt program: one empty top-level window of the game's
// size, nothing in it. The start-up probe compares the game against it.
#include <QApplication>
#include <QWidget>

#include "design/control_designs.h"
#include "window/form/qt_design.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(irotsumi::ToQSize(irotsumi::design::WindowSize));
  window.show();
  return app.exec();
}

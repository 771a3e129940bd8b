// The floor under the game's running clock: an empty window of the game's
// size with a one-second timer that starts at once. Built twice: as
// `timer-window` the tick does nothing at all; as `text-box-clock` it
// writes the count into one line edit, the least a visible clock can do
// with a text box the player may type into. What these cost per tick is
// what no work of ours on the game's tick can go below.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "design/control_designs.h"
#include "window/form/qt_design.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(irotsumi::ToQSize(irotsumi::design::WindowSize));
#ifdef CLOCK_IN_TEXT_BOX
  auto* box = new QLineEdit(&window);
  box->setGeometry(
      irotsumi::ToQRect(irotsumi::design::TimeBox.geometry));  // where the game's time box stands
#endif
  QTimer clock;
  int seconds = 0;
  QObject::connect(&clock, &QTimer::timeout, [&] {
    ++seconds;
#ifdef CLOCK_IN_TEXT_BOX
    box->setText(QString::number(seconds));
#endif
  });
  clock.start(1000);
  window.show();
  return QApplication::exec();
}

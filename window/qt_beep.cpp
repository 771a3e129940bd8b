#include "qt_beep.h"

#include <QApplication>

namespace irotsumi {

void QtBeep::Beep() {
  QApplication::beep();
}

}  // namespace irotsumi

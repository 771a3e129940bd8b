#pragma once

#include <QAccessible>

namespace irotsumi {

// While it lives, the window tells assistive technology nothing: every
// accessibility event is dropped. Used for the clock's tick alone.
class QuietAccessibility final {
 public:
  QuietAccessibility() : previous_(QAccessible::installUpdateHandler(&Drop)) {}
  ~QuietAccessibility() { QAccessible::installUpdateHandler(previous_); }
  QuietAccessibility(const QuietAccessibility&) = delete;
  QuietAccessibility& operator=(const QuietAccessibility&) = delete;

 private:
  static void Drop(QAccessibleEvent*) {}
  QAccessible::UpdateHandler previous_;
};

}  // namespace irotsumi

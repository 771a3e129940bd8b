#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <map>

namespace irotsumi::testing {

// Counts the paint events of every control of the window and the region
// each one repainted. An unnamed inner widget counts for the control that
// holds it.
class PaintCounter final : public QObject {
 public:
  struct Painted {
    int events = 0;
    QRegion region;
  };

  explicit PaintCounter(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) control->installEventFilter(this);
  }

  void Clear() { painted_.clear(); }
  const std::map<QString, Painted>& Counts() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      while (widget->objectName().isEmpty() && widget->parentWidget() != nullptr)
        widget = widget->parentWidget();
      Painted& entry = painted_[widget->objectName()];
      ++entry.events;
      entry.region += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }

 private:
  std::map<QString, Painted> painted_;
};

}  // namespace irotsumi::testing

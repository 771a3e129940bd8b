#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace irotsumi {

// What a screen reader sees of something drawn inside a widget that has no
// widget of its own and no children: a painted box, a notification. It
// lives as long as the widget that holds it.
class LeafAccessible : public QAccessibleInterface {
 public:
  explicit LeafAccessible(QWidget* owner) : owner_(owner) {}

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override { return {}; }

 protected:
  QWidget* owner() const { return owner_.data(); }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace irotsumi

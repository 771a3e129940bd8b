/*
 * Presents a window's controls to assistive technology in the reverse of QAccessibleWidget's
 * order, and passes spoken messages on. From Qt 6.8 a message goes out as an announcement event.
 * Before that, the window has one extra last child, a notification object that takes the message
 * as its name and is then reported as shown.
 */
#include "window_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

namespace irotsumi {
namespace {

// Qt 6.8 sends announcements as such; before it, an object of the
// notification role that becomes showing is what a screen reader speaks
// while the focus stays where it is.
constexpr bool HasAnnouncementEvent = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// A notification with no place on screen: its name is the last announcement.
class NotificationAccessible final : public QAccessibleInterface {
 public:
  explicit NotificationAccessible(QWidget* window) : window_(window) {}

  void SetMessage(const QString& message) { message_ = message; }

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? message_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  // Turns null when the window is destroyed, which makes isValid() false.
  QPointer<QWidget> window_;
  QString message_;
};

class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window) {}
  ~WindowAccessible() override {
    // The notification has no QObject whose destruction would drop it from Qt's cache, so it is
    // removed here by its id.
    if (notificationId_ != 0) QAccessible::deleteAccessibleInterface(notificationId_);
  }

  int childCount() const override {
    return QAccessibleWidget::childCount() + (HasAnnouncementEvent ? 0 : 1);
  }
  QAccessibleInterface* child(int index) const override {
    const int controls = QAccessibleWidget::childCount();
    // Mirrors the index: with 3 controls, 0 gives the base class's 2 and 2 gives its 0. Before Qt
    // 6.8, index 3 is the notification.
    if (index >= 0 && index < controls) return QAccessibleWidget::child(controls - 1 - index);
    if (index == controls && !HasAnnouncementEvent) return Notification();
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int controls = QAccessibleWidget::childCount();
    // Compares by id without creating the notification; while the id is 0, no caller can hold it.
    if (!HasAnnouncementEvent && notificationId_ != 0 &&
        child == QAccessible::accessibleInterface(notificationId_))
      return controls;
    const int stacked = QAccessibleWidget::indexOfChild(child);
    // A miss must stay -1: mirrored with 3 controls it would become 3, the notification's index.
    return stacked < 0 ? -1 : controls - 1 - stacked;
  }
  // The topmost control under the point.
  QAccessibleInterface* childAt(int x, int y) const override {
    const int controls = QAccessibleWidget::childCount();
    // Uses the mirrored child(), so later siblings, which are stacked higher, are tried first.
    for (int index = 0; index < controls; ++index) {
      QAccessibleInterface* control = child(index);
      if (control != nullptr && !control->state().invisible && control->rect().contains(x, y))
        return control;
    }
    return nullptr;
  }

  // Registers the notification on first use; Qt's cache then owns it and only the id is kept,
  // mutable because the const child() may get here first.
  NotificationAccessible* Notification() const {
    if (notificationId_ == 0)
      notificationId_ =
          QAccessible::registerAccessibleInterface(new NotificationAccessible(widget()));
    return static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(notificationId_));
  }

 private:
  mutable QAccessible::Id notificationId_ = 0;
};

}  // namespace

QAccessibleInterface* CreateWindowAccessible(QWidget* window) {
  return new WindowAccessible(window);
}

void AnnounceThroughWindow(QWidget* window, const QString& text) {
  if (QAccessible::isActive()) SendAnnouncement(window, text);
}

void SendAnnouncement(QWidget* window, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(window, text);
  QAccessible::updateAccessibility(&announcement);
#else
  // The cast gives null if the window's interface is not a WindowAccessible, and the message is
  // then dropped.
  auto* accessible = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window));
  if (accessible == nullptr) return;
  NotificationAccessible* notification = accessible->Notification();
  // The name has to be in place before the show event, since a screen reader may ask for it in
  // response.
  notification->SetMessage(text);
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace irotsumi

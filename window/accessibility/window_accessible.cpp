#include "window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <array>

#include "leaf_accessible.h"

namespace irotsumi {
namespace {

// Qt 6.8 sends announcements as such; before it, an object of the
// notification role that becomes showing is what a screen reader speaks
// while the focus stays where it is.
constexpr bool HasAnnouncementEvent = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// The screen reader reads a notification's text some time after it was
// shown; announcements that follow one another quickly each take the next
// of a few notifications, so that none is read with a later one's text.
constexpr int NotificationCount = HasAnnouncementEvent ? 0 : 4;

// A notification with no place on screen: its name is the last announcement.
class NotificationAccessible final : public LeafAccessible {
 public:
  explicit NotificationAccessible(QWidget* window) : LeafAccessible(window) {}

  void SetMessage(const QString& message) { message_ = message; }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? message_ : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }

 private:
  QString message_;
};

class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window) {}
  ~WindowAccessible() override {
    for (QAccessible::Id id : notificationIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return QAccessibleWidget::childCount() + NotificationCount; }
  QAccessibleInterface* child(int index) const override {
    const int controls = QAccessibleWidget::childCount();
    if (index >= 0 && index < controls) return QAccessibleWidget::child(controls - 1 - index);
    if (index >= controls && index < controls + NotificationCount)
      return Notification(index - controls);
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int controls = QAccessibleWidget::childCount();
    for (int k = 0; k < NotificationCount; ++k)
      if (notificationIds_[k] != 0 &&
          child == QAccessible::accessibleInterface(notificationIds_[k]))
        return controls + k;
    const int stacked = QAccessibleWidget::indexOfChild(child);
    return stacked < 0 ? -1 : controls - 1 - stacked;
  }
  // The topmost control under the point.
  QAccessibleInterface* childAt(int x, int y) const override {
    const int controls = QAccessibleWidget::childCount();
    for (int index = 0; index < controls; ++index) {
      QAccessibleInterface* control = child(index);
      if (control != nullptr && !control->state().invisible && control->rect().contains(x, y))
        return control;
    }
    return nullptr;
  }

  NotificationAccessible* Notification(int k) const {
    QAccessible::Id& id = notificationIds_[static_cast<std::size_t>(k)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new NotificationAccessible(widget()));
    return static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(id));
  }
  // The notification for the next announcement.
  NotificationAccessible* NextNotification() {
    next_ = (next_ + 1) % std::max(NotificationCount, 1);
    return Notification(next_);
  }

 private:
  mutable std::array<QAccessible::Id, NotificationCount> notificationIds_{};
  int next_ = -1;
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
  auto* accessible = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window));
  if (accessible == nullptr) return;
  NotificationAccessible* notification = accessible->NextNotification();
  notification->SetMessage(text);
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace irotsumi

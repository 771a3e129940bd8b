#include "announcement_queue.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "window_accessible.h"

namespace irotsumi {

AnnouncementQueue::AnnouncementQueue(QWidget* window) : QObject(window), window_(window) {
  due_.setSingleShot(true);
  connect(&due_, &QTimer::timeout, this, [this] { SayWhatIsDue(); });
}

void AnnouncementQueue::Add(int renamed, const QString& text) {
  if (renamed > ManyNames) sinceManyNames_.start();
  if (text.isEmpty()) return;
  waiting_.push_back(text);
  // Said once the event's own accessibility events have gone out, and
  // never before a flood of names ahead of it has.
  if (!due_.isActive()) {
    const qint64 waited =
        sinceManyNames_.isValid() ? sinceManyNames_.elapsed() : WaitAfterManyNames;
    due_.start(static_cast<int>(std::max<qint64>(0, WaitAfterManyNames - waited)));
  }
}

void AnnouncementQueue::SayWhatIsDue() {
  const qint64 waited = sinceManyNames_.isValid() ? sinceManyNames_.elapsed() : WaitAfterManyNames;
  if (waited < WaitAfterManyNames) {
    due_.start(static_cast<int>(WaitAfterManyNames - waited));
    return;
  }
  while (!waiting_.empty()) {
    const QString text = std::move(waiting_.front());
    waiting_.pop_front();
    AnnounceThroughWindow(window_, text);
    emit Said(text);
  }
}

}  // namespace irotsumi

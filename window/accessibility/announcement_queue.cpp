#include "announcement_queue.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "window_accessible.h"

namespace irotsumi {

AnnouncementQueue::AnnouncementQueue(QWidget* window) : QObject(window), window_(window) {
  clock_.start();
  due_.setSingleShot(true);
  connect(&due_, &QTimer::timeout, this, [this] { SayWhatIsDue(); });
}

void AnnouncementQueue::Add(int renamed, const QString& text) {
  const qint64 now = clock_.elapsed();
  if (renamed > ManyNames) holdUntil_ = now + WaitAfterManyNames;
  if (text.isEmpty()) return;
  // Said once the event's own accessibility events have gone out, never
  // before a flood of names ahead of it has, and never before what an
  // earlier event has still to say.
  const qint64 due = std::max(holdUntil_, waiting_.empty() ? now : waiting_.back().due);
  waiting_.push_back({text, due});
  if (!due_.isActive()) WakeForTheNext();
}

void AnnouncementQueue::SayWhatIsDue() {
  const qint64 now = clock_.elapsed();
  while (!waiting_.empty() && waiting_.front().due <= now) {
    const QString text = std::move(waiting_.front().text);
    waiting_.pop_front();
    AnnounceThroughWindow(window_, text);
    emit Said(text);
  }
  if (!waiting_.empty()) WakeForTheNext();
}

void AnnouncementQueue::WakeForTheNext() {
  due_.start(static_cast<int>(std::max<qint64>(0, waiting_.front().due - clock_.elapsed())));
}

}  // namespace irotsumi

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>

class QWidget;

namespace irotsumi {

// Hands a window's announcements to the screen reader one after another,
// in the order the events made them. A screen reader that falls more than
// 50 events behind keeps only those of the control with the focus (Orca
// drops the rest as a flood), so after an event that renamed many boxes
// at once what is said next waits until those names have gone by, and
// everything said after it waits behind it. A later flood holds back only
// what comes after it: nothing waits longer than one wait.
class AnnouncementQueue final : public QObject {
  Q_OBJECT

 public:
  // More names than this changed by one event hold back what follows.
  static constexpr int ManyNames = 8;
  static constexpr int WaitAfterManyNames = 1000;  // milliseconds

  explicit AnnouncementQueue(QWidget* window);

  // One event's changes: `renamed` boxes changed their names just now,
  // then `text` (if not empty) is to be said.
  void Add(int renamed, const QString& text);

 signals:
  // `text` has been handed to the screen reader, if one listens.
  void Said(const QString& text);

 private:
  struct Waiting {
    QString text;
    qint64 due;  // milliseconds on clock_
  };
  void SayWhatIsDue();
  void WakeForTheNext();

  QWidget* window_;
  QElapsedTimer clock_;
  qint64 holdUntil_ = 0;  // what comes before this waits, on clock_
  std::deque<Waiting> waiting_;
  QTimer due_;
};

}  // namespace irotsumi

// A check for the probes, not a model of the game: a window of the game's
// size holding 180 coloured labels with Japanese text in IPAPGothic, built
// the plain way, and a one-second clock label that a button where the
// game's set-up button sits starts. The start-up probe must see it start
// slower and use more memory than the empty window, and the CPU probe must
// see its clock tick.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "design/control_designs.h"
#include "window/form/qt_design.h"

namespace {

constexpr int LabelCount = 180;
constexpr int Columns = 12;
constexpr int LabelSide = 48;

QLabel* MakeLabel(QWidget* parent, int index) {
  static const char* const texts[] = {"赤", "青", "黄", "橙", "水", "紫", "緑", "銀"};
  auto* label = new QLabel(QString::fromUtf8(texts[index % 8]), parent);
  label->setGeometry((index % Columns) * (LabelSide + 2), (index / Columns) * (LabelSide - 5),
                     LabelSide, LabelSide - 7);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor::fromHsv((index * 37) % 360, 90, 240));
  label->setPalette(palette);
  return label;
}

// The button covers the game's set-up button, client 536..609 × 40..81.
void AddClock(QWidget* window) {
  auto* time = new QLabel(QStringLiteral("-1:-1:-1"), window);
  time->setGeometry(536, 90, 73, 24);
  time->setAutoFillBackground(true);
  auto* start = new QPushButton(QString::fromUtf8("問題セット"), window);
  start->setGeometry(536, 40, 74, 42);
  auto* timer = new QTimer(window);
  QObject::connect(timer, &QTimer::timeout, time, [time, seconds = 0]() mutable {
    ++seconds;
    time->setText(
        QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60));
  });
  QObject::connect(start, &QPushButton::clicked, timer, [timer] { timer->start(1000); });
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(irotsumi::ToQSize(irotsumi::design::WindowSize));
  window.setFont(QFont(QStringLiteral("IPAPGothic"), 9));
  for (int index = 0; index < LabelCount; ++index) MakeLabel(&window, index);
  AddClock(&window);
  window.show();
  return app.exec();
}

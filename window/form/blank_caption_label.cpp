/*
 * Splits a caption into blank and printed runs, fits them to the label's width and draws the
 * printed ones. Runs works everything out afresh from the current text, font, size and alignment,
 * and paintEvent draws from its result, so no layout is stored that could go stale.
 */
#include "blank_caption_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace irotsumi {
namespace {

constexpr QChar IdeographicSpace = QChar(0x3000);

// The caption cut into runs of ideographic spaces and runs of anything
// else, each with its natural width.
QList<BlankCaptionLabel::Run> SplitIntoRuns(const QString& caption, const QFontMetricsF& metrics) {
  QList<BlankCaptionLabel::Run> runs;
  qsizetype start = 0;
  while (start < caption.size()) {
    const bool blank = caption[start] == IdeographicSpace;
    qsizetype end = start;
    while (end < caption.size() && (caption[end] == IdeographicSpace) == blank) ++end;
    const QString text = caption.mid(start, end - start);
    // The left edge stays 0 until Runs places the run.
    runs.append({text, 0, metrics.horizontalAdvance(text), blank});
    start = end;
  }
  return runs;
}

}  // namespace

BlankCaptionLabel::BlankCaptionLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {}

QList<BlankCaptionLabel::Run> BlankCaptionLabel::Runs() const {
  QList<Run> runs = SplitIntoRuns(text(), QFontMetricsF(font()));
  qreal printed = 0;
  qreal blanks = 0;
  for (const Run& run : runs) (run.blank ? blanks : printed) += run.width;

  const qreal room = contentsRect().width();
  if (printed + blanks > room && blanks > 0) {
    // With room 100, printed 60 and blanks 80 the factor is 40 / 80 = 0.5. If the printed runs
    // alone overfill the room it is 0 and the blanks vanish.
    const qreal shrink = std::max<qreal>(0, room - printed) / blanks;
    for (Run& run : runs)
      if (run.blank) run.width *= shrink;
  }

  qreal total = 0;
  for (const Run& run : runs) total += run.width;
  qreal left = contentsRect().left();
  // The total is taken after narrowing; the floor of 0 makes an overlong caption start at the left
  // edge.
  if (alignment() & Qt::AlignHCenter)
    left += std::max<qreal>(0, (room - total) / 2);
  else if (alignment() & Qt::AlignRight)
    left += std::max<qreal>(0, room - total);
  for (Run& run : runs) {
    run.left = left;
    left += run.width;
  }
  return runs;
}

void BlankCaptionLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  // drawText places text by its baseline, so the ascent is added to the top edge.
  const qreal baseline = contentsRect().top() + QFontMetricsF(font()).ascent();
  for (const Run& run : Runs())
    if (!run.blank) painter.drawText(QPointF(run.left, baseline), run.text);
}

}  // namespace irotsumi

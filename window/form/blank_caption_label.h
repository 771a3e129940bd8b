#pragma once

#include <QLabel>
#include <QList>

namespace irotsumi {

// A label whose caption holds a blank, a run of ideographic spaces, in
// which a text box stands: "第　　　　問" around the puzzle number. The
// caption is drawn on one line. Where the face draws it wider than the box,
// only the blanks are narrowed (the text box covers them anyway) so that
// the last character stays in sight. The caption itself is untouched and
// stays the label's accessible name.
class BlankCaptionLabel final : public QLabel {
  Q_OBJECT

 public:
  BlankCaptionLabel(const QString& caption, QWidget* parent);

  // A run of the caption as it is drawn, in label coordinates.
  struct Run {
    QString text;
    qreal left;
    qreal width;
    bool blank;
  };
  QList<Run> Runs() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace irotsumi

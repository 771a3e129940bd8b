#include "spoken_texts.h"

#include "colour_names.h"

namespace irotsumi::spoken {

QString PuzzleNumberBoxName() {
  return QStringLiteral("問題番号");
}
QString MistakeBoxName() {
  return QStringLiteral("お手つき回数");
}
QString TimeBoxName() {
  return QStringLiteral("時間");
}

QString CellName(CellIndex cell, ColourValue shown) {
  const QString state = shown == EmptyCellColour ? QStringLiteral("空き") : ColourName(shown);
  const QString where = InCentralRegion(cell) ? QStringLiteral("%1行%2列、中央のエの部分のマス")
                                              : QStringLiteral("%1行%2列のマス");
  return where.arg(RowOf(cell) + 1).arg(ColumnOf(cell) + 1) + QStringLiteral("（%1）").arg(state);
}

QString CellAnswer(ColourValue answer) {
  return QStringLiteral("、答えは") + ColourName(answer);
}

QString PuzzleSetUp(int number) {
  return QStringLiteral("第%1問をセットしました。時間を計り始めます。").arg(number);
}

QString NoPuzzleSetUp(const QString& typed) {
  return QStringLiteral("「%1」の問題はありません。盤面はそのままで、時間を計り始めます。")
      .arg(typed);
}

QString ColourChosen(ColourValue colour) {
  return QStringLiteral("選択色は%1").arg(ColourName(colour));
}

QString CellFilled(CellIndex cell, ColourValue colour) {
  return QStringLiteral("%1行%2列に%3")
      .arg(RowOf(cell) + 1)
      .arg(ColumnOf(cell) + 1)
      .arg(ColourName(colour));
}

QString WrongTouch(const QString& count) {
  return QStringLiteral("お手つき、%1回").arg(count);
}

QString AnswersShown(bool shown) {
  return shown ? QStringLiteral("解答を表示しました") : QStringLiteral("解答を隠しました");
}

}  // namespace irotsumi::spoken

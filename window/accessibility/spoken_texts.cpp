/*
 * Builds the screen reader's Japanese phrases, each from its arguments alone, with no stored
 * state. Phrases that mention a colour take its word from ColourName, and those that place a cell
 * turn its index into a row and a column.
 */
#include "spoken_texts.h"

namespace irotsumi::spoken {

QString ColourName(ColourValue colour) {
  if (IsStandardBackground(colour)) return QStringLiteral("地の色");
  switch (colour) {
    case colours::Red:
      return QStringLiteral("赤");
    case colours::Blue:
      return QStringLiteral("青");
    case colours::Yellow:
      return QStringLiteral("黄");
    case colours::Orange:
      return QStringLiteral("橙");
    case colours::Cyan:
      return QStringLiteral("水色");
    case colours::Purple:
      return QStringLiteral("紫");
    case colours::Green:
      return QStringLiteral("緑");
    case colours::Silver:
      return QStringLiteral("銀");
    case colours::LightGreen:
      return QStringLiteral("薄緑");
    case colours::Pink:
      return QStringLiteral("桃色");
    default:
      return QStringLiteral("その他の色");
  }
}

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
  // The empty colour is caught here, so ColourName is asked only about a filled cell.
  const QString state = shown == EmptyCellColour ? QStringLiteral("空き") : ColourName(shown);
  const QString where = InCentralRegion(cell) ? QStringLiteral("%1行%2列、中央のエの部分のマス")
                                              : QStringLiteral("%1行%2列のマス");
  // The + 1 makes row 2, column 1 read as 3行2列.
  return where.arg(RowOf(cell) + 1).arg(ColumnOf(cell) + 1) + QStringLiteral("（%1）").arg(state);
}

QString CellAnswer(ColourValue answer) {
  // The leading 、 lets this follow straight on from the closing bracket of CellName's text.
  return QStringLiteral("、答えは") + ColourName(answer);
}

QString BoardName() {
  return QStringLiteral("盤面");
}
QString PaletteName() {
  return QStringLiteral("使用する色");
}

QString PaletteBoxName(PaletteSlot slot, ColourValue shown) {
  // Only the selection slot can say なし; for the others even EmptyCellColour goes to ColourName.
  if (slot != SelectionSlot) return ColourName(shown);
  return QStringLiteral("選択色（%1）")
      .arg(shown == EmptyCellColour ? QStringLiteral("なし") : ColourName(shown));
}

QString PictureName() {
  return QStringLiteral("色タイルの静物画");
}

QString PuzzleSetUp(int number) {
  return QStringLiteral("第%1問をセットしました。時間を計り始めます。").arg(number);
}

QString NoPuzzleSetUp(const QString& typed) {
  // A single arg call does not rescan what it inserts, so typed text containing %1 is quoted
  // unchanged.
  return QStringLiteral("「%1」の問題はありません。盤面はそのままで、時間を計り始めます。")
      .arg(typed);
}

QString ColourChosen(ColourValue colour) {
  return QStringLiteral("選択色は%1").arg(ColourName(colour));
}

QString CellFilled(CellIndex cell, ColourValue colour) {
  // Each arg call fills the lowest-numbered marker left, so the order must stay row, column,
  // colour: row 0, column 4 and red give 1行5列に赤.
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

/*
 * Builds the Japanese phrases from fixed words, numbers and colour names. ColourName supplies the
 * colour word to cell names, palette names and announcements alike, and RowAndColumn words a
 * cell's position the same way in its name and when it is filled. Each call returns a new string,
 * so an earlier one doesn't follow later changes to the record.
 */
#include "spoken_texts.h"

namespace irotsumi::spoken {
namespace {

// "3行2列", counted from 1 as the player counts.
std::string RowAndColumn(CellIndex cell) {
  // Rows and columns count from 0 in the model: row 2, column 1 gives "3行2列".
  return std::to_string(RowOf(cell) + 1) + "行" + std::to_string(ColumnOf(cell) + 1) + "列";
}

}  // namespace

std::string ColourName(ColourValue colour) {
  if (IsStandardBackground(colour)) return "地の色";
  switch (colour) {
    case colours::Red:
      return "赤";
    case colours::Blue:
      return "青";
    case colours::Yellow:
      return "黄";
    case colours::Orange:
      return "橙";
    case colours::Cyan:
      return "水色";
    case colours::Purple:
      return "紫";
    case colours::Green:
      return "緑";
    case colours::Silver:
      return "銀";
    case colours::LightGreen:
      return "薄緑";
    case colours::Pink:
      return "桃色";
    // A colour without a name here still yields a word, so no sentence built from it has a gap.
    default:
      return "その他の色";
  }
}

std::string PuzzleNumberBoxName() {
  return "問題番号";
}
std::string MistakeBoxName() {
  return "お手つき回数";
}
std::string TimeBoxName() {
  return "時間";
}

std::string CellName(const FormModel& form, CellIndex cell) {
  const ColourValue shown = form.CellColour[cell];
  // Emptiness is tested first, so an empty cell reads 空き and is not named as a colour.
  const std::string state = shown == EmptyCellColour ? "空き" : ColourName(shown);
  const char* const where = InCentralRegion(cell) ? "、中央のエの部分のマス" : "のマス";
  std::string name = RowAndColumn(cell) + where + "（" + state + "）";
  if (form.AnswerVisible[cell]) name += "、答えは" + ColourName(form.AnswerColour[cell]);
  return name;
}

std::string BoardName() {
  return "盤面";
}
std::string PaletteName() {
  return "使用する色";
}

std::string PaletteBoxName(PaletteSlot slot, ColourValue shown) {
  // Only the selection box can read なし; the other boxes are named by their colour alone.
  if (slot != SelectionSlot) return ColourName(shown);
  return "選択色（" + (shown == EmptyCellColour ? std::string("なし") : ColourName(shown)) + "）";
}

std::string PictureName() {
  return "色タイルの静物画";
}

std::string PuzzleSetUp(int number) {
  return "第" + std::to_string(number) + "問をセットしました。時間を計り始めます。";
}

// The typed text is said as it stands, whatever it holds.
std::string NoPuzzleSetUp(std::string_view typed) {
  return "「" + std::string(typed) + "」の問題はありません。盤面はそのままで、時間を計り始めます。";
}

std::string ColourChosen(ColourValue colour) {
  return "選択色は" + ColourName(colour);
}

std::string CellFilled(CellIndex cell, ColourValue colour) {
  return RowAndColumn(cell) + "に" + ColourName(colour);
}

std::string WrongTouch(int count) {
  return "お手つき、" + std::to_string(count) + "回";
}

std::string AnswersShown(bool shown) {
  return shown ? "解答を表示しました" : "解答を隠しました";
}

std::string PuzzleNumberStepped(std::string_view number) {
  // Reuses the box's own name, so the announcement and the box agree in wording.
  return PuzzleNumberBoxName() + "は" + std::string(number);
}

}  // namespace irotsumi::spoken

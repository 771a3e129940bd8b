#pragma once

#include <string>
#include <string_view>

#include "model/board.h"
#include "model/colour.h"
#include "model/form_model.h"
#include "model/palette.h"

namespace irotsumi::spoken {

// Every text that the game gives a screen reader and shows nowhere, in one
// place, in UTF-8: the colours' names, the names of the text boxes, the
// board, the palette, their boxes and the picture, and what is announced
// after the player's actions. Built from the window's own words.

// The name of a colour the board or the palette shows: 赤, 青, 黄, …
std::string ColourName(ColourValue colour);

// The text boxes' names: the words of the captions they stand in.
std::string PuzzleNumberBoxName();  // 問題番号
std::string MistakeBoxName();       // お手つき回数
std::string TimeBoxName();          // 時間

// A cell as `form` shows it: "3行2列のマス（空き）"; a cell of the
// I-shaped middle region says so: "3行3列、中央のエの部分のマス（空き）";
// while the answers show, its answer follows: "…（空き）、答えは青".
std::string CellName(const FormModel& form, CellIndex cell);

// The painted board and palette, each a group of its boxes.
std::string BoardName();    // 盤面
std::string PaletteName();  // 使用する色
// A palette box: its colour; the selection box says which colour is in
// hand: "選択色（赤）", or "選択色（なし）" while it is empty.
std::string PaletteBoxName(PaletteSlot slot, ColourValue shown);

// The promotional picture.
std::string PictureName();  // 色タイルの静物画

// What is announced after an operation.
std::string PuzzleSetUp(int number);                // a puzzle was laid out; the clock runs
std::string NoPuzzleSetUp(std::string_view typed);  // the number named none; the clock runs
std::string ColourChosen(ColourValue colour);
std::string CellFilled(CellIndex cell, ColourValue colour);
std::string WrongTouch(int count);
std::string AnswersShown(bool shown);
// Said on the page after ▲ or ▼ has stepped the number, which the player
// hears nowhere else while the focus stays on the button: "問題番号は2".
std::string PuzzleNumberStepped(std::string_view number);

}  // namespace irotsumi::spoken

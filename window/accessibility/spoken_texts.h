#pragma once

#include <QString>

#include "model/board.h"
#include "model/colour.h"
#include "model/palette.h"

namespace irotsumi::spoken {

// Every text that the game gives a screen reader and shows nowhere, in one
// place: the colours' names, the names of the text boxes, the board, the
// palette, their boxes and the picture, and what is announced after the
// player's actions. Built from the window's own words.

// The name of a colour the board or the palette shows: 赤, 青, 黄, …
QString ColourName(ColourValue colour);

// The text boxes' names: the words of the captions they stand in.
QString PuzzleNumberBoxName();  // 問題番号
QString MistakeBoxName();       // お手つき回数
QString TimeBoxName();          // 時間

// A cell: "3行2列のマス（空き）"; a cell of the I-shaped middle region says
// so: "3行3列、中央のエの部分のマス（空き）".
QString CellName(CellIndex cell, ColourValue shown);
// Added to a cell's name while the answers show: "、答えは青".
QString CellAnswer(ColourValue answer);

// The painted board and palette, each a group of its boxes.
QString BoardName();    // 盤面
QString PaletteName();  // 使用する色
// A palette box: its colour; the selection box says which colour is in
// hand: "選択色（赤）", or "選択色（なし）" while it is empty.
QString PaletteBoxName(PaletteSlot slot, ColourValue shown);

// The promotional picture.
QString PictureName();  // 色タイルの静物画

// What is announced after an operation.
QString PuzzleSetUp(int number);              // a puzzle was laid out; the clock runs
QString NoPuzzleSetUp(const QString& typed);  // the number named none; the clock runs
QString ColourChosen(ColourValue colour);
QString CellFilled(CellIndex cell, ColourValue colour);
QString WrongTouch(const QString& count);
QString AnswersShown(bool shown);

}  // namespace irotsumi::spoken

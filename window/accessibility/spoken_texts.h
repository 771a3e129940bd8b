#pragma once

#include <QString>

#include "model/board.h"
#include "model/colour.h"

namespace irotsumi::spoken {

// Every text that the game gives a screen reader and shows nowhere, in one
// place: the names of the text boxes and the cells, and what is announced
// after the player's actions. Built from the window's own words.

// The text boxes' names: the words of the captions they stand in.
QString PuzzleNumberBoxName();  // 問題番号
QString MistakeBoxName();       // お手つき回数
QString TimeBoxName();          // 時間

// A cell: "3行2列のマス（空き）"; a cell of the I-shaped middle region says
// so: "3行3列、中央のエの部分のマス（空き）".
QString CellName(CellIndex cell, ColourValue shown);
// Added to a cell's name while the answers show: "、答えは青".
QString CellAnswer(ColourValue answer);

// What is announced after an operation.
QString PuzzleSetUp(int number);              // a puzzle was laid out; the clock runs
QString NoPuzzleSetUp(const QString& typed);  // the number named none; the clock runs
QString ColourChosen(ColourValue colour);
QString CellFilled(CellIndex cell, ColourValue colour);
QString WrongTouch(const QString& count);
QString AnswersShown(bool shown);

}  // namespace irotsumi::spoken

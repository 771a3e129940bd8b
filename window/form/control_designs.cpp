/*
 * Holds the window's labels as one constant table and hands it out as a span. Form1::CreateLabels
 * walks it in order and makes one child widget per row, so row order is also stacking order: the
 * status label starts at 2160 twips, 15 above the mistake caption's lower edge (1680 + 495 =
 * 2175), and covers that strip because its row comes later. A row with empty colours leaves the
 * widget's palette as it is. Form1::CreateTextBoxes then finds the puzzle number, mistake and time
 * captions by name to tie each to its text box, so those rows must stay.
 */
#include "control_designs.h"

#include "layout_colours.h"

namespace irotsumi::design {
namespace {

// The status label starts empty and shows StatusText.
// clang-format off
const Label LabelTable[] = {
    {controls::TitleLabel, TwipsRect(5880, 120, 3255, 375), "イロツミＫＲ45TV",
     ink::Red, ink::DullYellow, TextFont::MediumItalic, Qt::AlignHCenter},
    {controls::PuzzleNumberCaption, TwipsRect(5760, 720, 1695, 495), "第\u3000\u3000\u3000\u3000問",
     {}, {}, TextFont::Large, Qt::AlignLeft, Caption::WithBlank},
    {controls::MistakeCaption, TwipsRect(5640, 1680, 2295, 495), "お手つき回数\u3000\u3000\u3000\u3000回",
     {}, {}, TextFont::Small, Qt::AlignLeft, Caption::WithBlank},
    {controls::StatusLabel, TwipsRect(5760, 2160, 3375, 735), "",
     ink::DarkRed, ink::LightBlue, TextFont::SmallBold, Qt::AlignHCenter, Caption::Wrapped,
     Shows::StatusText},
    {controls::TimeCaption, TwipsRect(5760, 3240, 855, 495), "時間",
     {}, {}, TextFont::Large, Qt::AlignHCenter},
    {controls::PaletteCaption, TwipsRect(960, 5400, 2295, 255), "使用する色（7色）",
     {}, {}, TextFont::Small, Qt::AlignHCenter},
    {controls::SelectionCaption, TwipsRect(4320, 5400, 975, 375), "\u3000選択色",
     {}, {}, TextFont::Small, Qt::AlignLeft},
    {controls::IntroLabel, TwipsRect(120, 6240, 9135, 615),
     "七色のタイルを並べて遊ぶ頭の体操。一日一問、のんびり挑戦してみてください。",
     ink::MidGreen, {}, TextFont::Small, Qt::AlignLeft},
    {controls::GalleryBanner, TwipsRect(1320, 6840, 6975, 375), "tesserinギャラリー\u3000パズルコーナー",
     ink::MidGreen, ink::DullYellow, TextFont::Huge, Qt::AlignHCenter},
    {controls::RulesLabel, TwipsRect(240, 7320, 8895, 975),
     "\u3000イロツミＫＲ45TV\u3000（全10問）       "
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
     "ルール\u3000\u30007Ｘ7の枠に７色の色が縦・横・対角線・および中央のエの部分に"
     "重複しないように１色ずつ入ります。",
     ink::SoftBlue, ink::LightGreen, TextFont::MediumBold, Qt::AlignLeft},
    {controls::FeedbackCaption, TwipsRect(240, 8400, 2655, 375), "ご意見ご感想はこちらまで",
     ink::Orange, {}, TextFont::Small, Qt::AlignLeft},
    {controls::SuggestionBoxLabel, TwipsRect(1800, 8760, 7095, 375),
     "ギャラリー受付の「いろつみ投書箱」に一言どうぞ。",
     ink::DarkGreen, {}, TextFont::Small, Qt::AlignLeft},
    {controls::EyeRestNote, TwipsRect(0, 9120, 9135, 735),
     "長く遊ぶときは、ときどき遠くを見て目を休めてください。",
     ink::DarkYellow, {}, TextFont::Small, Qt::AlignLeft},
};
// clang-format on

}  // namespace

// The span refers to the table itself, which has static storage, so it stays valid for the whole
// run and no caller needs a copy.
std::span<const Label> Labels() {
  return LabelTable;
}

}  // namespace irotsumi::design

/*
 * Holds the window's labels as one constant table and hands it out as a read-only view. Each row
 * is filled by position, so a row that sets its last field must also spell out the ones before it,
 * as the status label does with its caption kind. Row order is stacking order and matters where
 * boxes meet: the mistake caption covers pixel rows 112 to 144 and the status label starts at 144,
 * so the later row wins there. Measures are in twips and should stay multiples of 15, since the
 * conversion drops any remainder: 5760 becomes 384.
 */
#include "control_designs.h"

namespace irotsumi::design {
namespace {

// The status label starts empty and shows StatusText.
// clang-format off
const Label LabelTable[] = {
    {controls::TitleLabel, TwipsRect(5880, 120, 3255, 375), "イロツミＫＲ45TV",
     ink::Red, ink::DullYellow, TextFont::MediumItalic, Alignment::Centre},
    {controls::PuzzleNumberCaption, TwipsRect(5760, 720, 1695, 495), "第\u3000\u3000\u3000\u3000問",
     {}, {}, TextFont::Large, Alignment::Left, Caption::WithBlank},
    {controls::MistakeCaption, TwipsRect(5640, 1680, 2295, 495), "お手つき回数\u3000\u3000\u3000\u3000回",
     {}, {}, TextFont::Small, Alignment::Left, Caption::WithBlank},
    {controls::StatusLabel, TwipsRect(5760, 2160, 3375, 735), "",
     ink::DarkRed, ink::LightBlue, TextFont::SmallBold, Alignment::Centre, Caption::Wrapped,
     Shows::StatusText},
    {controls::TimeCaption, TwipsRect(5760, 3240, 855, 495), "時間",
     {}, {}, TextFont::Large, Alignment::Centre},
    {controls::PaletteCaption, TwipsRect(960, 5400, 2295, 255), "使用する色（7色）",
     {}, {}, TextFont::Small, Alignment::Centre},
    {controls::SelectionCaption, TwipsRect(4320, 5400, 975, 375), "\u3000選択色",
     {}, {}, TextFont::Small, Alignment::Left},
    {controls::IntroLabel, TwipsRect(120, 6240, 9135, 615),
     "七色のタイルを並べて遊ぶ頭の体操。一日一問、のんびり挑戦してみてください。",
     ink::MidGreen, {}, TextFont::Small, Alignment::Left},
    {controls::GalleryBanner, TwipsRect(1320, 6840, 6975, 375), "tesserinギャラリー\u3000パズルコーナー",
     ink::MidGreen, ink::DullYellow, TextFont::Huge, Alignment::Centre},
    {controls::RulesLabel, TwipsRect(240, 7320, 8895, 975),
     "\u3000イロツミＫＲ45TV\u3000（全10問）       "
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
     "ルール\u3000\u30007Ｘ7の枠に７色の色が縦・横・対角線・および中央のエの部分に"
     "重複しないように１色ずつ入ります。",
     ink::SoftBlue, ink::LightGreen, TextFont::MediumBold, Alignment::Left},
    {controls::FeedbackCaption, TwipsRect(240, 8400, 2655, 375), "ご意見ご感想はこちらまで",
     ink::Orange, {}, TextFont::Small, Alignment::Left},
    {controls::SuggestionBoxLabel, TwipsRect(1800, 8760, 7095, 375),
     "ギャラリー受付の「いろつみ投書箱」に一言どうぞ。",
     ink::DarkGreen, {}, TextFont::Small, Alignment::Left},
    {controls::EyeRestNote, TwipsRect(0, 9120, 9135, 735),
     "長く遊ぶときは、ときどき遠くを見て目を休めてください。",
     ink::DarkYellow, {}, TextFont::Small, Alignment::Left},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere. It
// refers to static storage, so callers may keep it.
std::span<const Label> Labels() {
  return LabelTable;
}

}  // namespace irotsumi::design

// The controls of the window, each at its place and size, with its
// caption, colours and font. Created once; none moves afterwards.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <optional>

#include "blank_caption_label.h"
#include "board_view.h"
#include "coloured_button.h"
#include "control_names.h"
#include "form1.h"
#include "layout_colours.h"
#include "palette_view.h"
#include "promo_picture.h"
#include "qt_colour.h"
#include "spoken_texts.h"
#include "twips.h"

namespace irotsumi {
namespace {

enum class Caption { Wrapped, WithBlank };
// What a label shows: its caption for good, or the game's status text.
enum class Shows { Caption, StatusText };

struct LabelDesign {
  const char* name;
  QRect geometry;
  const char* caption;                    // UTF-8
  std::optional<ColourValue> text;        // none: the standard text colour
  std::optional<ColourValue> background;  // none: the standard background
  TextFont font;
  Qt::Alignment alignment;
  Caption kind = Caption::Wrapped;
  Shows shows = Shows::Caption;
};

// The status label starts empty and shows StatusText.
// clang-format off
const LabelDesign Labels[] = {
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

// The labels are created before every other control, so all of them lie
// beneath; among themselves a later one lies above an earlier one, which
// keeps the coloured status label and gallery banner whole where a neighbour's box
// touches them.
void Form1::CreateLabels() {
  for (const LabelDesign& design : Labels) {
    const QString caption = QString::fromUtf8(design.caption);
    QLabel* label = design.kind == Caption::WithBlank ? new BlankCaptionLabel(caption, this)
                                                      : new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(design.geometry);
    label->setTextFormat(Qt::PlainText);
    label->setFont(fonts_[design.font]);
    // Top-aligned, wrapped at the box's width, cut at its height.
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setWordWrap(design.kind == Caption::Wrapped);
    QPalette colours = label->palette();
    if (design.text) colours.setColor(QPalette::WindowText, ToQColor(*design.text, colours));
    if (design.background)
      colours.setColor(QPalette::Window, ToQColor(*design.background, colours));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    if (design.shows == Shows::StatusText) status_ = label;
  }
}

QLineEdit* Form1::CreateTextBox(const char* name, QRect geometry, TextFont font,
                                BoundText& binding) {
  // The text comes after the font: a box given its text first lays it out
  // in the application's default face, which costs a second face loaded.
  auto* box = new QLineEdit(this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  box->setFont(fonts_[font]);
  box->setText(QString::fromStdString(game_.Form().*binding.field));
  box->setAlignment(Qt::AlignCenter);
  // The box fills its own corners with the standard background, which the
  // label beneath shows there anyway: then a new text repaints the box
  // alone and not the label it sits in.
  box->setBackgroundRole(QPalette::Window);
  box->setAutoFillBackground(true);
  // The player may type any amount.
  box->setMaxLength(std::numeric_limits<int>::max());
  binding.box = box;
  binding.shown = game_.Form().*binding.field;
  return box;
}

void Form1::CreateTextBoxes() {
  texts_[0].field = &FormModel::PuzzleNumberText;
  texts_[1].field = &FormModel::MistakeText;
  texts_[2].field = &FormModel::TimeText;
  QLineEdit* text1 = CreateTextBox(controls::PuzzleNumberBox, TwipsRect(6120, 720, 735, 420),
                                   TextFont::Medium, texts_[0]);
  QLineEdit* text2 = CreateTextBox(controls::MistakeBox, TwipsRect(7080, 1560, 375, 375),
                                   TextFont::Small, texts_[1]);
  QLineEdit* text3 = CreateTextBox(controls::TimeBox, TwipsRect(6720, 3120, 2415, 495),
                                   TextFont::HugeBold, texts_[2]);
  // A screen reader names each box and reads it with the caption it stands
  // in (the label's buddy gives both relations, labelled-by and label-for).
  // The captions have no mnemonic, so the labels look and act as before.
  const auto nameBox = [this](QLineEdit* box, const QString& name, const char* caption) {
    box->setAccessibleName(name);
    findChild<QLabel*>(QString::fromLatin1(caption))->setBuddy(box);
  };
  nameBox(text1, spoken::PuzzleNumberBoxName(), controls::PuzzleNumberCaption);
  nameBox(text2, spoken::MistakeBoxName(), controls::MistakeCaption);
  nameBox(text3, spoken::TimeBoxName(), controls::TimeCaption);
}

void Form1::CreateButtons() {
  // The buttons keep the window's default font.
  const auto place = [](QPushButton* button, const char* name, QRect geometry) {
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
  };
  const auto button = [this, place](const char* name, const char* caption, QRect geometry) {
    return place(new QPushButton(QString::fromUtf8(caption), this), name, geometry);
  };
  stepUp_ = button(controls::StepUpButton, "▲", TwipsRect(7440, 600, 375, 375));
  stepDown_ = button(controls::StepDownButton, "▼", TwipsRect(7440, 960, 375, 375));
  // The set-up button is red, with a caption that reads well on it. Only a
  // dark caption does, and Fusion paints the red lighter, which helps it.
  setUp_ = place(
      new ColouredButton(QStringLiteral("問題セット"), ToQColor(colours::Red, palette()), this),
      controls::SetUpButton, TwipsRect(8040, 600, 1095, 615));
  showAnswers_ =
      button(controls::ShowAnswersButton, "解答を見る", TwipsRect(8040, 1320, 1095, 615));
}

void Form1::CreatePicture() {
  // The promotional picture, drawn at the box's top-left corner on the
  // standard background.
  auto* picture = new QLabel(this);
  picture->setObjectName(QString::fromLatin1(controls::Picture));
  picture->setGeometry(TwipsRect(6840, 3840, 1455, 2055));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(QPixmap::fromImage(PromoPicture()));
  picture->setAccessibleName(QStringLiteral("色タイルの静物画"));
}

}  // namespace irotsumi

// The controls of the window, each at its place and size, with its
// caption, colours and font. Created once; none moves afterwards.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "blank_caption_label.h"
#include "board_view.h"
#include "coloured_button.h"
#include "design/control_designs.h"
#include "design/control_names.h"
#include "design/spoken_texts.h"
#include "form1.h"
#include "palette_view.h"
#include "qt_colour.h"
#include "qt_design.h"
#include "window/promo/promo_picture.h"

namespace irotsumi {

// The labels are created before every other control, so all of them lie
// beneath; among themselves a later one lies above an earlier one, which
// keeps the coloured status label and gallery banner whole where a neighbour's box
// touches them.
void Form1::CreateLabels() {
  for (const design::Label& design : design::Labels()) {
    const QString caption = QString::fromUtf8(design.caption);
    QLabel* label = design.kind == design::Caption::WithBlank ? new BlankCaptionLabel(caption, this)
                                                              : new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(ToQRect(design.geometry));
    label->setTextFormat(Qt::PlainText);
    label->setFont(fonts_[design.font]);
    // Top-aligned, wrapped at the box's width, cut at its height.
    label->setAlignment(ToQtAlignment(design.alignment) | Qt::AlignTop);
    label->setWordWrap(design.kind == design::Caption::Wrapped);
    QPalette colours = label->palette();
    if (design.text) colours.setColor(QPalette::WindowText, ToQColor(*design.text, colours));
    if (design.background)
      colours.setColor(QPalette::Window, ToQColor(*design.background, colours));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    if (design.shows == design::Shows::StatusText) status_ = label;
  }
}

QLineEdit* Form1::CreateTextBox(const design::TextBox& design) {
  // The text comes after the font: a box given its text first lays it out
  // in the application's default face, which costs a second face loaded.
  auto* box = new QLineEdit(this);
  box->setObjectName(QString::fromLatin1(design.name));
  box->setGeometry(ToQRect(design.geometry));
  box->setFont(fonts_[design.font]);
  box->setText(QString::fromStdString(show_.TextShown(design.shows)));
  box->setAlignment(Qt::AlignCenter);
  // The box fills its own corners with the standard background, which the
  // label beneath shows there anyway: then a new text repaints the box
  // alone and not the label it sits in.
  box->setBackgroundRole(QPalette::Window);
  box->setAutoFillBackground(true);
  // The player may type any amount.
  box->setMaxLength(std::numeric_limits<int>::max());
  texts_[design::IndexOf(design.shows)] = box;
  return box;
}

void Form1::CreateTextBoxes() {
  // A screen reader names each box and reads it with the caption it stands
  // in (the label's buddy gives both relations, labelled-by and label-for).
  // The captions have no mnemonic, so the labels look and act as before.
  for (const design::TextBox& design : design::TextBoxes) {
    QLineEdit* box = CreateTextBox(design);
    box->setAccessibleName(ToQString(design.spokenName()));
    findChild<QLabel*>(QString::fromLatin1(design.caption))->setBuddy(box);
  }
}

void Form1::CreateButtons() {
  // The buttons keep the window's default font. A button with a colour of
  // its own (the red set-up button) takes a caption that reads well on it:
  // only a dark caption does on the red, and Fusion paints the red
  // lighter, which helps it.
  const auto button = [this](const design::Button& design) -> QPushButton* {
    const QString caption = QString::fromUtf8(design.caption);
    QPushButton* button =
        design.background
            ? new ColouredButton(caption, ToQColor(*design.background, palette()), this)
            : new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(ToQRect(design.geometry));
    return button;
  };
  stepUp_ = button(design::StepUpButton);
  stepDown_ = button(design::StepDownButton);
  setUp_ = button(design::SetUpButton);
  showAnswers_ = button(design::ShowAnswersButton);
}

void Form1::CreatePicture() {
  // The promotional picture, drawn at the box's top-left corner on the
  // standard background.
  auto* picture = new QLabel(this);
  picture->setObjectName(QString::fromLatin1(controls::Picture));
  picture->setGeometry(ToQRect(design::PictureBox));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(QPixmap::fromImage(PromoPicture()));
  picture->setAccessibleName(ToQString(spoken::PictureName()));
}

}  // namespace irotsumi

#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board_view.h"
#include "design/control_designs.h"
#include "design/control_names.h"
#include "design/screen_change.h"
#include "design/show_step.h"
#include "fixed_frame.h"
#include "palette_view.h"
#include "qt_design.h"
#include "quiet_accessibility.h"

namespace irotsumi {

Form1::Form1(BeepService& beep, QWidget* parent) : QWidget(parent), game_(beep), clock_(this) {
  setObjectName(QString::fromLatin1(controls::Window));
  setWindowTitle(QString::fromUtf8(design::WindowCaption));
  // Every control keeps its place, so the window keeps its size, in every
  // session: no maximize button, and no maximized state.
  new FixedFrame(*this);
  setFixedSize(ToQSize(design::WindowSize));
  move(ToQPoint(design::WindowOrigin));
  // The window keeps the keyboard focus itself until the player clicks
  // into a box: a box with the focus blinks its cursor, which would cost
  // CPU every half second while the game stands still.
  setFocus();
  // The window's default font is the same Japanese face as the texts, so
  // the buttons need no second face loaded.
  setFont(fonts_[TextFont::WindowDefault]);

  // Created bottom first: the labels lie beneath everything else.
  CreateLabels();
  CreatePicture();
  board_ = new BoardView(game_.Form(), this);
  palette_ = new PaletteView(game_.Form(), this);
  CreateTextBoxes();
  CreateButtons();

  clock_.setObjectName(QString::fromLatin1(controls::Clock));
  // A precise timer keeps a long game from drifting.
  clock_.setTimerType(Qt::PreciseTimer);
  BindEvents();

  // Load: the clock stands still until the first set-up.
  Apply(game_.Load());
}

Form1::~Form1() = default;

void Form1::BindEvents() {
  connect(setUp_, &QPushButton::clicked, this, [this] { Apply(game_.ClickSetUp()); });
  connect(showAnswers_, &QPushButton::clicked, this, [this] { Apply(game_.ClickShowAnswers()); });
  connect(stepUp_, &QPushButton::clicked, this, [this] { Apply(game_.ClickStepUp()); });
  connect(stepDown_, &QPushButton::clicked, this, [this] { Apply(game_.ClickStepDown()); });
  // A screen reader reads every new text of the box with the focus: with
  // the time box focused, it would say the time each second and drown
  // everything else. The tick tells no one; the player hears the time when
  // moving to the box or reading it again, and in the solved message.
  connect(&clock_, &QTimer::timeout, this, [this] {
    const QuietAccessibility quiet;
    Apply(game_.Tick());
  });

  // A press chooses nothing visible yet: the click shows the choice.
  connect(palette_, &PaletteView::BoxPressed, this,
          [this](int slot) { game_.PressPaletteBox(static_cast<PaletteSlot>(slot)); });
  connect(palette_, &PaletteView::BoxClicked, this,
          [this](int slot) { Apply(game_.ClickPaletteBox(static_cast<PaletteSlot>(slot))); });
  connect(board_, &BoardView::CellClicked, this,
          [this](int cell) { Apply(game_.ClickCell(static_cast<CellIndex>(cell))); });

  // Whatever the player types is in its field at once; the box shows it
  // already.
  for (const design::TextBox& design : design::TextBoxes) {
    const TextBox box = design.shows;
    connect(texts_[design::IndexOf(box)], &QLineEdit::textEdited, this,
            [this, box](const QString& typed) {
              game_.Type(box, typed.toStdString());
              show_.Typed(box);
            });
  }
}

template <typename Outcome>
void Form1::Apply(const Outcome& outcome) {
  const ScreenChange change = show_.ChangeAfter(outcome);
  board_->ShowCells(change.cells);
  if (change.selection) palette_->ShowSelection();
  for (std::size_t box = 0; box < design::TextBoxCount; ++box) {
    if (!change.texts[box]) continue;
    // A box that shows the text already keeps the player's cursor.
    const QString text = QString::fromStdString(*change.texts[box]);
    if (texts_[box]->text() != text) texts_[box]->setText(text);
  }
  if (change.status) status_->setText(QString::fromStdString(*change.status));
  if (change.timer) {
    if (*change.timer > 0)
      clock_.start(*change.timer);
    else
      clock_.stop();
  }
  emit Changed(change);
}

}  // namespace irotsumi

#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board_view.h"
#include "design/announcement.h"
#include "design/control_designs.h"
#include "design/control_names.h"
#include "fixed_frame.h"
#include "palette_view.h"
#include "qt_design.h"
#include "window/accessibility/quiet_accessibility.h"
#include "window/accessibility/window_accessible.h"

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
  FollowClock(game_.Load().Clock);
  ShowText(TextBox::Time);
}

Form1::~Form1() = default;

void Form1::BindEvents() {
  connect(setUp_, &QPushButton::clicked, this, [this] { SetUp(); });
  connect(showAnswers_, &QPushButton::clicked, this, [this] { ShowAnswers(); });
  connect(stepUp_, &QPushButton::clicked, this, [this] { Step(game_.ClickStepUp()); });
  connect(stepDown_, &QPushButton::clicked, this, [this] { Step(game_.ClickStepDown()); });
  connect(&clock_, &QTimer::timeout, this, [this] { Tick(); });

  // A press chooses nothing visible yet: the click shows the choice.
  connect(palette_, &PaletteView::BoxPressed, this,
          [this](int slot) { game_.PressPaletteBox(static_cast<PaletteSlot>(slot)); });
  connect(palette_, &PaletteView::BoxClicked, this,
          [this](int slot) { ChooseColour(static_cast<PaletteSlot>(slot)); });
  connect(board_, &BoardView::CellClicked, this,
          [this](int cell) { ClickCell(static_cast<CellIndex>(cell)); });

  // Whatever the player types is in its field at once; the box shows it
  // already.
  for (const TextBox box : {TextBox::PuzzleNumber, TextBox::WrongTouches, TextBox::Time}) {
    connect(texts_[static_cast<std::size_t>(box)], &QLineEdit::textEdited, this,
            [this, box](const QString& typed) { game_.Type(box, typed.toStdString()); });
  }
}

void Form1::SetUp() {
  const SetUpOutcome outcome = game_.ClickSetUp();
  board_->ShowCells(outcome.CellsChanged);
  ShowText(TextBox::WrongTouches);
  ShowText(TextBox::Time);
  ShowMessage(outcome);
  FollowClock(outcome.Clock);
  Announce(ToQString(Announcement(outcome, game_.Form())), Names::Many);
}

void Form1::ShowAnswers() {
  const AnswersOutcome outcome = game_.ClickShowAnswers();
  board_->ShowCells(CellSet().set());
  Announce(ToQString(Announcement(outcome, game_.Form())), Names::Many);
}

void Form1::Step(StepOutcome outcome) {
  if (outcome.Stepped) ShowText(TextBox::PuzzleNumber);
}

void Form1::ChooseColour(PaletteSlot slot) {
  const ColourChoiceOutcome outcome = game_.ClickPaletteBox(slot);
  if (outcome.SelectionChanged) palette_->ShowSelection();
  Announce(ToQString(Announcement(outcome, game_.Form())));
}

void Form1::ClickCell(CellIndex cell) {
  const CellClickOutcome outcome = game_.ClickCell(cell);
  if (outcome.What == CellClickOutcome::Touch::Placed) board_->ShowCells(CellSet().set(cell));
  ShowText(TextBox::WrongTouches);
  ShowText(TextBox::Time);
  ShowMessage(outcome);
  FollowClock(outcome.Clock);
  Announce(ToQString(Announcement(outcome, game_.Form())));
}

// A screen reader reads every new text of the box with the focus: with
// the time box focused, it would say the time each second and drown
// everything else. The tick changes nothing but the time box, and tells
// no one; the player hears the time when moving to the box or reading it
// again, and in the solved message.
void Form1::Tick() {
  const QuietAccessibility quiet;
  game_.Tick();
  ShowText(TextBox::Time);
}

// A box whose text is already the record's is left alone, so the player's
// cursor and selection survive.
void Form1::ShowText(TextBox box) {
  QLineEdit* shown = texts_[static_cast<std::size_t>(box)];
  const QString text = QString::fromStdString(TextIn(game_.Form(), box));
  if (shown->text() != text) shown->setText(text);
}

void Form1::ShowMessage(const EventOutcome& outcome) {
  if (outcome.NewMessage) status_->setText(QString::fromStdString(game_.Form().StatusText));
}

void Form1::Announce(const QString& text, Names renamed) {
  if (text.isEmpty()) return;
  emit Announced(text);
  // A screen reader that falls more than 50 events behind keeps only those
  // of the control with the focus (Orca drops the rest as a flood), so
  // after many names changed the announcement waits until they have gone by.
  QTimer::singleShot(renamed == Names::Many ? AnnouncementDelayAfterManyNames : 0, this,
                     [this, text] { AnnounceThroughWindow(this, text); });
}

// The timer follows the game's clock; the first tick comes a whole
// interval after a start, and a set-up's start afresh counts from zero.
void Form1::FollowClock(ClockChange change) {
  switch (change) {
    case ClockChange::Unchanged:
      return;
    case ClockChange::Started:
    case ClockChange::StartedAfresh:
      clock_.start(game_.Form().ClockInterval);
      return;
    case ClockChange::Stopped:
      clock_.stop();
      return;
  }
}

}  // namespace irotsumi

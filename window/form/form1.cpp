#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board_view.h"
#include "control_designs.h"
#include "control_names.h"
#include "fixed_frame.h"
#include "palette_view.h"
#include "window/accessibility/quiet_accessibility.h"
#include "window/accessibility/window_accessible.h"

namespace irotsumi {

Form1::Form1(BeepService& beep, QWidget* parent) : QWidget(parent), game_(beep), clock_(this) {
  setObjectName(QString::fromLatin1(controls::Window));
  setWindowTitle(QString::fromUtf8(design::WindowCaption));
  // Every control keeps its place, so the window keeps its size, in every
  // session: no maximize button, and no maximized state.
  new FixedFrame(*this);
  setFixedSize(design::WindowSize);
  move(design::WindowOrigin);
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
  Run([this] { game_.Load(); });
}

Form1::~Form1() = default;

void Form1::BindEvents() {
  connect(setUp_, &QPushButton::clicked, this,
          [this] { Run([this] { game_.ClickSetUp(); }, After::SetUp, Outcome::SetUp); });
  connect(showAnswers_, &QPushButton::clicked, this, [this] {
    Run([this] { game_.ClickShowAnswers(); }, After::Operation, Outcome::AnswerToggle);
  });
  connect(stepUp_, &QPushButton::clicked, this, [this] { Run([this] { game_.ClickStepUp(); }); });
  connect(stepDown_, &QPushButton::clicked, this,
          [this] { Run([this] { game_.ClickStepDown(); }); });
  // A screen reader reads every new text of the box with the focus: with
  // the time box focused, it would say the time each second and drown
  // everything else. The tick changes nothing but the time box, and tells
  // no one; the player hears the time when moving to the box or reading it
  // again, and in the solved message.
  connect(&clock_, &QTimer::timeout, this, [this] {
    const QuietAccessibility quiet;
    Run([this] { game_.Tick(); });
  });

  connect(palette_, &PaletteView::BoxPressed, this, [this](int slot) {
    Run([&] { game_.PressPaletteBox(static_cast<PaletteSlot>(slot)); });
  });
  connect(palette_, &PaletteView::BoxClicked, this, [this](int slot) {
    Run([&] { game_.ClickPaletteBox(static_cast<PaletteSlot>(slot)); }, After::Operation,
        Outcome::ColourChoice);
  });
  connect(board_, &BoardView::CellClicked, this, [this](int cell) {
    Run([&] { game_.ClickCell(static_cast<CellIndex>(cell)); }, After::Operation,
        Outcome::CellClick);
  });

  // Whatever the player types is in its field at once; the edits call no
  // operation.
  for (BoundText& text : texts_) {
    connect(text.box, &QLineEdit::textEdited, this, [this, &text](const QString& typed) {
      text.shown = typed.toStdString();
      game_.Form().*text.field = text.shown;
    });
  }
}

void Form1::ShowModel() {
  const FormModel& form = game_.Form();
  board_->Show(form);
  palette_->Show(form);
  // A box whose field did not change is left alone, so the player's cursor
  // and selection survive.
  for (BoundText& text : texts_) {
    const std::string& field = form.*text.field;
    if (field == text.shown) continue;
    text.shown = field;
    text.box->setText(QString::fromStdString(field));
  }
  if (form.StatusText != shownStatus_) {
    shownStatus_ = form.StatusText;
    status_->setText(QString::fromStdString(shownStatus_));
  }
}

void Form1::Announce(Outcome outcome, const QString& text) {
  if (text.isEmpty()) return;
  emit Announced(text);
  // A set-up or a toggle of the answers renames all 49 cells at once. A
  // screen reader that falls more than 50 events behind keeps only those of
  // the control with the focus (Orca drops the rest as a flood), so after
  // such a change the announcement waits until the names have gone by.
  const bool afterManyNames = outcome == Outcome::SetUp || outcome == Outcome::AnswerToggle;
  QTimer::singleShot(afterManyNames ? AnnouncementDelayAfterManyNames : 0, this,
                     [this, text] { AnnounceThroughWindow(this, text); });
}

// The timer runs at ClockInterval, or stands still at 0; an operation
// that leaves the interval as it is leaves the timer alone. A set-up
// counts from zero, so it starts the clock afresh even when it was already
// running at that interval: the new game's first second is a whole one.
void Form1::FollowClockInterval(After after) {
  const int running = clock_.isActive() ? clock_.interval() : 0;
  const std::int32_t interval = game_.Form().ClockInterval;
  if (interval == running && after != After::SetUp) return;
  if (interval == 0) {
    clock_.stop();
  } else {
    // The first tick comes a whole interval after the change.
    clock_.start(interval);
  }
}

}  // namespace irotsumi

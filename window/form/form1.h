#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "window/accessibility/announcement.h"
#include "rules/game.h"
#include "window_fonts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace irotsumi {

namespace design {
struct TextBox;
}
class BoardView;
class PaletteView;

// The game's one window. It owns a game, passes each bound event to it and
// then brings on screen what the event changed, and nothing else.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(BeepService& beep, QWidget* parent = nullptr);
  ~Form1() override;

  const FormModel& Model() const { return game_.Form(); }
  const GameState& State() const { return game_.State(); }

 signals:
  // What a screen reader is told after an action of the player's.
  void Announced(const QString& text);

 private:
  // A text box bound both ways to its field.
  struct BoundText {
    QLineEdit* box = nullptr;
    std::string FormModel::*field = nullptr;
    // The box's text, as the field last saw it. Our own setText writes
    // this too, and every edit of the player's (paste and undo included)
    // comes here through textEdited: so it equals the box's text, without
    // a copy of the whole text back from the box after each operation.
    std::string shown;
  };

  void CreateLabels();
  void CreateTextBoxes();
  void CreateButtons();
  void CreatePicture();
  void BindEvents();
  QLineEdit* CreateTextBox(const design::TextBox& design, BoundText& binding);

  // Which kind of operation has run, as far as the clock cares.
  enum class After { Operation, SetUp };

  // Passes an event to the game, then shows what it changed and sets the
  // clock. The outcome of an action of the player's is announced to a
  // screen reader.
  template <typename Event>
  void Run(Event&& event, After after = After::Operation, Outcome outcome = Outcome::None) {
    Records before;
    if (outcome != Outcome::None) before = Current();
    event();
    ShowModel();
    FollowClockInterval(after);
    if (outcome != Outcome::None) Announce(outcome, Announcement(outcome, before, Current()));
  }
  Records Current() const { return {game_.Form(), game_.State()}; }
  void Announce(Outcome outcome, const QString& text);
  static constexpr int AnnouncementDelayAfterManyNames = 1000;  // milliseconds
  void ShowModel();
  void FollowClockInterval(After after);

  Game game_;
  const WindowFonts fonts_;

  BoardView* board_ = nullptr;
  PaletteView* palette_ = nullptr;
  std::array<BoundText, 3> texts_;  // puzzle number, wrong touches, time
  QLabel* status_ = nullptr;
  std::string shownStatus_;
  QPushButton* setUp_ = nullptr;
  QPushButton* showAnswers_ = nullptr;
  QPushButton* stepUp_ = nullptr;
  QPushButton* stepDown_ = nullptr;

  QTimer clock_;  // a child of the window
};

}  // namespace irotsumi

#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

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
  void CreateLabels();
  void CreateTextBoxes();
  void CreateButtons();
  void CreatePicture();
  void BindEvents();
  QLineEdit* CreateTextBox(const design::TextBox& design, TextBox shows);

  // Each bound event: passes it to the game, then brings on screen what
  // its outcome names, sets the clock and tells a screen reader.
  void SetUp();
  void ShowAnswers();
  void Step(StepOutcome outcome);
  void ChooseColour(PaletteSlot slot);
  void ClickCell(CellIndex cell);
  void Tick();

  // Brings the record's text of one box, or the status message, on screen.
  void ShowText(TextBox box);
  void ShowMessage(const EventOutcome& outcome);
  void FollowClock(ClockChange change);
  // A set-up or a toggle of the answers renames all 49 cells at once.
  enum class Names { Few, Many };
  void Announce(const QString& text, Names renamed = Names::Few);
  static constexpr int AnnouncementDelayAfterManyNames = 1000;  // milliseconds

  Game game_;
  const WindowFonts fonts_;

  BoardView* board_ = nullptr;
  PaletteView* palette_ = nullptr;
  std::array<QLineEdit*, 3> texts_{};  // by TextBox: puzzle number, wrong touches, time
  QLabel* status_ = nullptr;
  QPushButton* setUp_ = nullptr;
  QPushButton* showAnswers_ = nullptr;
  QPushButton* stepUp_ = nullptr;
  QPushButton* stepDown_ = nullptr;

  QTimer clock_;  // a child of the window
};

}  // namespace irotsumi

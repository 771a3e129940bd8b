#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "design/control_designs.h"
#include "design/screen_change.h"
#include "design/show_step.h"
#include "rules/game.h"
#include "window_fonts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace irotsumi {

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
  // After every event, once its outcome is on screen: what it changed and
  // what a screen reader should say, in the order the events came.
  void Changed(const ScreenChange& change);

 private:
  void CreateLabels();
  void CreateTextBoxes();
  void CreateButtons();
  void CreatePicture();
  QLineEdit* CreateTextBox(const design::TextBox& design);

  // Each bound event passes to the game, and its outcome to Apply.
  void BindEvents();

  // Brings on screen what one event's outcome changed, whatever the
  // event, as the show step gives it: the cells and the selection box, the
  // boxes' new texts, a new message and the clock; then tells Changed.
  // Every event goes through it, the tick too.
  template <typename Outcome>
  void Apply(const Outcome& outcome);

  Game game_;
  // What the boxes show, and each event's change on screen.
  ShowStep show_{game_.Form()};
  const WindowFonts fonts_;

  BoardView* board_ = nullptr;
  PaletteView* palette_ = nullptr;
  std::array<QLineEdit*, design::TextBoxCount> texts_{};  // by TextBox
  QLabel* status_ = nullptr;
  QPushButton* setUp_ = nullptr;
  QPushButton* showAnswers_ = nullptr;
  QPushButton* stepUp_ = nullptr;
  QPushButton* stepDown_ = nullptr;

  QTimer clock_;  // a child of the window
};

}  // namespace irotsumi

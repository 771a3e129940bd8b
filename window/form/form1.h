#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "design/screen_change.h"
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
  // After every event, once its outcome is on screen: what it changed and
  // what a screen reader should say, in the order the events came.
  void Changed(const ScreenChange& change);

 private:
  void CreateLabels();
  void CreateTextBoxes();
  void CreateButtons();
  void CreatePicture();
  QLineEdit* CreateTextBox(const design::TextBox& design, TextBox shows);

  // Each bound event passes to the game, and its outcome to Apply.
  void BindEvents();

  // Brings on screen what one event's outcome says changed, whatever the
  // event: the cells and the selection box it names, the texts the record
  // now holds, a new message and the clock; then tells Changed. Every
  // event goes through it, the tick too.
  template <typename Outcome>
  void Apply(const Outcome& outcome);
  void ShowText(TextBox box);

  Game game_;
  const WindowFonts fonts_;

  BoardView* board_ = nullptr;
  PaletteView* palette_ = nullptr;
  std::array<QLineEdit*, 3> texts_{};  // by TextBox: puzzle number, wrong touches, time
  // The record's text that each box last showed, typed or written: a box
  // is written again only when the record's text differs.
  std::array<std::string, 3> textsShown_{};
  QLabel* status_ = nullptr;
  QPushButton* setUp_ = nullptr;
  QPushButton* showAnswers_ = nullptr;
  QPushButton* stepUp_ = nullptr;
  QPushButton* stepDown_ = nullptr;

  QTimer clock_;  // a child of the window
};

}  // namespace irotsumi

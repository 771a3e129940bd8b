#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <span>

#include "control_names.h"
#include "model/colour.h"
#include "twips.h"
#include "window_fonts.h"

// The window's fixed look as the design gives it: the place, size, caption,
// colours and font of every label, text box and button, and the picture's
// box. The window builds its controls from these, and the benchmarks'
// same-pixels floor paints them. The shell scripts of the tests and
// benchmarks read the window's size and origin from
// tests/e2e/control_places.sh, which the end-to-end tests check against
// the running window.
namespace irotsumi::design {

// The caption, the gallery's name and the game's title.
inline constexpr const char* WindowCaption = "tesserinギャラリー\u3000イロツミＫＲ45TV";
// The client area that holds every control, and where the window places
// its top-left corner on the screen; a window manager may move it.
inline constexpr QSize WindowSize(617, 657);
inline constexpr QPoint WindowOrigin(105, 99);

// How a label's caption is laid out: wrapped at the box's width, or kept on
// one line with a text box standing in its blank of ideographic spaces.
enum class Caption { Wrapped, WithBlank };
// What a label shows: its caption for good, or the game's status text.
enum class Shows { Caption, StatusText };

struct Label {
  const char* name;
  QRect geometry;
  const char* caption;                    // UTF-8
  std::optional<ColourValue> text;        // none: the standard text colour
  std::optional<ColourValue> background;  // none: the standard background
  TextFont font;
  Qt::Alignment alignment;  // across; every caption stands at the top
  Caption kind = Caption::Wrapped;
  Shows shows = Shows::Caption;
};

// From the bottom up: a later label lies above an earlier one.
std::span<const Label> Labels();

struct TextBox {
  const char* name;
  QRect geometry;
  TextFont font;
};

inline constexpr TextBox PuzzleNumberBox{controls::PuzzleNumberBox, TwipsRect(6120, 720, 735, 420),
                                         TextFont::Medium};
inline constexpr TextBox MistakeBox{controls::MistakeBox, TwipsRect(7080, 1560, 375, 375),
                                    TextFont::Small};
inline constexpr TextBox TimeBox{controls::TimeBox, TwipsRect(6720, 3120, 2415, 495),
                                 TextFont::HugeBold};

// The buttons keep the window's default font.
struct Button {
  const char* name;
  const char* caption;  // UTF-8
  QRect geometry;
};

inline constexpr Button StepUpButton{controls::StepUpButton, "▲", TwipsRect(7440, 600, 375, 375)};
inline constexpr Button StepDownButton{controls::StepDownButton, "▼",
                                       TwipsRect(7440, 960, 375, 375)};
inline constexpr Button SetUpButton{controls::SetUpButton, "問題セット",
                                    TwipsRect(8040, 600, 1095, 615)};
inline constexpr Button ShowAnswersButton{controls::ShowAnswersButton, "解答を見る",
                                          TwipsRect(8040, 1320, 1095, 615)};
inline constexpr std::array<Button, 4> Buttons = {StepUpButton, StepDownButton, SetUpButton,
                                                  ShowAnswersButton};

// The promotional picture stands at the top-left corner of this box, a
// little smaller than the box.
inline constexpr QRect PictureBox = TwipsRect(6840, 3840, 1455, 2055);
inline constexpr QSize PictureSize(95, 134);
static_assert(PictureSize.width() <= PictureBox.width() &&
              PictureSize.height() <= PictureBox.height());

}  // namespace irotsumi::design

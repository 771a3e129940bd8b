#pragma once

#include <array>
#include <optional>
#include <span>

#include "control_names.h"
#include "geometry.h"
#include "layout_colours.h"
#include "model/colour.h"
#include "text_fonts.h"
#include "twips.h"

// The window's fixed look as the design gives it: the place, size, caption,
// colours and font of every label, text box and button, and the picture's
// box, in plain data. The Qt window builds its controls from these, the web
// page is generated from them, and the benchmarks' same-pixels floor
// paints them. The shell scripts of the tests and
// benchmarks read the window's size and origin from
// tests/e2e/control_places.sh, which the end-to-end tests check against
// the running window.
namespace irotsumi::design {

// The title by which the window system knows the program.
inline constexpr const char* ProgramTitle = "イロツミKR45TV";
// The caption, the gallery's name and the game's title.
inline constexpr const char* WindowCaption = "tesserinギャラリー\u3000イロツミＫＲ45TV";
// The client area that holds every control, and where the window places
// its top-left corner on the screen; a window manager may move it.
inline constexpr Size WindowSize{617, 657};
inline constexpr Point WindowOrigin{105, 99};

// How a label's caption is laid out: wrapped at the box's width, or kept on
// one line with a text box standing in its blank of ideographic spaces.
enum class Caption { Wrapped, WithBlank };
// What a label shows: its caption for good, or the game's status text.
enum class Shows { Caption, StatusText };

struct Label {
  const char* name;
  Rect geometry;
  const char* caption;                    // UTF-8
  std::optional<ColourValue> text;        // none: the standard text colour
  std::optional<ColourValue> background;  // none: the standard background
  TextFont font;
  Alignment alignment;  // across; every caption stands at the top
  Caption kind = Caption::Wrapped;
  Shows shows = Shows::Caption;
};

// From the bottom up: a later label lies above an earlier one.
std::span<const Label> Labels();

// A text box centres its text, across and down.
struct TextBox {
  const char* name;
  Rect geometry;
  TextFont font;
};

inline constexpr TextBox PuzzleNumberBox{controls::PuzzleNumberBox, TwipsRect(6120, 720, 735, 420),
                                         TextFont::Medium};
inline constexpr TextBox MistakeBox{controls::MistakeBox, TwipsRect(7080, 1560, 375, 375),
                                    TextFont::Small};
inline constexpr TextBox TimeBox{controls::TimeBox, TwipsRect(6720, 3120, 2415, 495),
                                 TextFont::HugeBold};

// The buttons keep the window's default font and centre their captions.
struct Button {
  const char* name;
  const char* caption;  // UTF-8
  Rect geometry;
  std::optional<ColourValue> background = {};  // none: the standard button colour
};

inline constexpr Button StepUpButton{controls::StepUpButton, "▲", TwipsRect(7440, 600, 375, 375)};
inline constexpr Button StepDownButton{controls::StepDownButton, "▼",
                                       TwipsRect(7440, 960, 375, 375)};
inline constexpr Button SetUpButton{controls::SetUpButton, "問題セット",
                                    TwipsRect(8040, 600, 1095, 615), ink::Red};
inline constexpr Button ShowAnswersButton{controls::ShowAnswersButton, "解答を見る",
                                          TwipsRect(8040, 1320, 1095, 615)};
inline constexpr std::array<Button, 4> Buttons = {StepUpButton, StepDownButton, SetUpButton,
                                                  ShowAnswersButton};

// The promotional picture stands at the top-left corner of this box, a
// little smaller than the box.
inline constexpr Rect PictureBox = TwipsRect(6840, 3840, 1455, 2055);
inline constexpr Size PictureSize{95, 134};
static_assert(PictureSize.width <= PictureBox.width && PictureSize.height <= PictureBox.height);

}  // namespace irotsumi::design

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "control_names.h"
#include "geometry.h"
#include "layout_colours.h"
#include "model/colour.h"
#include "model/form_model.h"
#include "spoken_texts.h"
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
// The program's own title, the display name, comes from the build:
// design/program_title.h.
namespace irotsumi::design {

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

// A text box centres its text, across and down. It stands in the blank of
// a caption, whose words name it to a screen reader.
struct TextBox {
  const char* name;
  Rect geometry;
  TextFont font;
  ::irotsumi::TextBox shows;    // the record's text it shows: TextIn(form, shows)
  const char* caption;          // the label it stands in
  std::string (*spokenName)();  // the name a screen reader reads
};

// clang-format off
inline constexpr TextBox PuzzleNumberBox{controls::PuzzleNumberBox, TwipsRect(6120, 720, 735, 420),
    TextFont::Medium, ::irotsumi::TextBox::PuzzleNumber, controls::PuzzleNumberCaption,
    spoken::PuzzleNumberBoxName};
inline constexpr TextBox MistakeBox{controls::MistakeBox, TwipsRect(7080, 1560, 375, 375),
    TextFont::Small, ::irotsumi::TextBox::WrongTouches, controls::MistakeCaption,
    spoken::MistakeBoxName};
inline constexpr TextBox TimeBox{controls::TimeBox, TwipsRect(6720, 3120, 2415, 495),
    TextFont::HugeBold, ::irotsumi::TextBox::Time, controls::TimeCaption, spoken::TimeBoxName};
// clang-format on

// Every text box, in the order of the record's TextBox, which counts them.
inline constexpr auto TextBoxes = std::to_array<TextBox>({PuzzleNumberBox, MistakeBox, TimeBox});
inline constexpr std::size_t TextBoxCount = TextBoxes.size();

constexpr std::size_t IndexOf(::irotsumi::TextBox box) {
  return static_cast<std::size_t>(box);
}
constexpr const TextBox& TextBoxOf(::irotsumi::TextBox box) {
  return TextBoxes[IndexOf(box)];
}
static_assert([] {
  for (std::size_t k = 0; k < TextBoxCount; ++k)
    if (IndexOf(TextBoxes[k].shows) != k) return false;
  return true;
}());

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
// The picture as it stands: at the box's top-left corner, in its own size.
inline constexpr Rect PictureRect{PictureBox.left, PictureBox.top, PictureSize.width,
                                  PictureSize.height};

}  // namespace irotsumi::design

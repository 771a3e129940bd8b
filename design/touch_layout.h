#pragma once

#include <array>
#include <optional>

#include "geometry.h"
#include "model/palette.h"

// The page's layout for a finger, and for a screen smaller than the window:
// the same controls laid out anew around a larger board, in layout units.
// The page makes a unit as many CSS pixels as lets the first screen fill
// the screen's width or height; on a 360 x 640 phone held upright, and on
// a 640 x 360 one on its side, a unit is one CSS pixel. The first screen
// holds everything a player plays with; the other labels and the picture
// follow beneath it, as wide as the first screen inside its margins.
// Every place is computed here from the window's design: the board keeps
// its frame, bars and swatches in proportion, a text box stands in the
// blank of its caption, and every caption, box and button keeps its font.
namespace irotsumi::touch_layout {

enum class Orientation { Portrait, Landscape };

// The smallest side of anything a finger touches.
inline constexpr int FingerTarget = 44;
// The smallest text in a text box or on a button: a phone zooms in on a
// box whose text is smaller when it takes the focus.
inline constexpr int SmallestText = 16;

struct Layout {
  // What shows without scrolling.
  design::Size firstScreen;
  design::Rect board;
  // The boxes by box number (BoxOfSlot), and the rectangle around them.
  std::array<design::Rect, PaletteBoxCount> paletteBoxes;
  design::Rect palette;
  // Above the palette where the screen has room for it, else beneath the
  // first screen with the other labels.
  std::optional<design::Rect> paletteCaption;
  design::Rect selectionCaption;
  design::Rect puzzleNumberCaption;
  design::Rect puzzleNumberBox;
  design::Rect stepUp;
  design::Rect stepDown;
  design::Rect setUp;
  design::Rect showAnswers;
  design::Rect mistakeCaption;
  design::Rect mistakeBox;
  design::Rect timeCaption;
  design::Rect timeBox;
  design::Rect status;
  // Where the labels beneath the first screen start across, and their width.
  int lowerLeft;
  int lowerWidth;
};

Layout LayoutFor(Orientation orientation);

// Between two controls side by side or one above the other: the gap
// between two cells of the board.
int Gap();
// Around the first screen: the window's own margin around the board.
int Margin();
// A caption's text in the layout: the window's font, no smaller than
// SmallestText in a text box or on a button.
int TextBoxFontSize(int window_size);

}  // namespace irotsumi::touch_layout

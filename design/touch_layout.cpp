#include "touch_layout.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "board_geometry.h"
#include "control_designs.h"
#include "control_names.h"
#include "text_fonts.h"

namespace irotsumi::touch_layout {
namespace {

using design::Rect;

// The first screens: a phone's screen upright and on its side.
constexpr design::Size PortraitScreen{360, 640};
constexpr design::Size LandscapeScreen{640, 360};

const design::Label& LabelNamed(std::string_view name) {
  for (const design::Label& label : design::Labels())
    if (name == label.name) return label;
  return design::Labels().front();
}

int CharactersIn(std::string_view text) {
  int count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

int FontSizeOf(TextFont font) {
  return fonts::FontOf(font).pixelSize;
}

// A caption on one line, each character a full em of the face.
int TextWidth(const design::Label& label) {
  return CharactersIn(label.caption) * FontSizeOf(label.font);
}

// A finger's target: the window's size, no smaller than FingerTarget.
int Touchable(int window_size) {
  return std::max(FingerTarget, window_size);
}

// A button wide enough for its caption in SmallestText, with a gap on
// either side, and never narrower than in the window.
int ButtonWidth(const design::Button& button) {
  return std::max(Touchable(button.geometry.width),
                  CharactersIn(button.caption) * SmallestText + 2 * Gap());
}

// A caption whose blank of ideographic spaces holds a text box, laid out
// at its font's full width, and the box centred in the blank.
struct CaptionWithBox {
  int width;
  int boxOffset;
};

CaptionWithBox WithBox(const design::Label& label, int box_width) {
  constexpr std::string_view Space = "\u3000";
  std::string_view caption = label.caption;
  const std::size_t blank = caption.find(Space);
  std::size_t after = blank;
  while (caption.substr(after).starts_with(Space)) after += Space.size();
  const int em = FontSizeOf(label.font);
  const int before_width = CharactersIn(caption.substr(0, blank)) * em;
  const int blank_width =
      std::max(CharactersIn(caption.substr(blank, after - blank)) * em, box_width);
  const int after_width = CharactersIn(caption.substr(after)) * em;
  return {before_width + blank_width + after_width, before_width + (blank_width - box_width) / 2};
}

// A label beside finger targets in a row: its text's top where the text
// stands in the middle of the row, its bottom at the row's.
Rect CaptionInRow(int left, int row_top, int width, TextFont font) {
  const int above = (FingerTarget - FontSizeOf(font)) / 2;
  return {left, row_top + above, width, FingerTarget - above};
}

// Places boxes of the given widths in a row of FingerTarget's height, a
// gap apart, from `left`.
std::vector<Rect> Row(int left, int top, std::initializer_list<int> widths) {
  std::vector<Rect> row;
  for (const int width : widths) {
    row.push_back({left, top, width, FingerTarget});
    left += width + Gap();
  }
  return row;
}

int NextRow(int top) {
  return top + FingerTarget + Gap();
}

int Bottom(const Rect& rect) {
  return rect.top + rect.height;
}

// The boxes of the window's palette in one row or two, `per_row` to a row,
// a finger's width each; the gaps spread the colours across `width`, and
// the selection box follows the last colour.
void PlacePalette(Layout& layout, int left, int top, int width, int per_row) {
  const int spread = per_row > 1 ? (width - per_row * FingerTarget) / (per_row - 1) : 0;
  const int pitch = FingerTarget + std::min(spread, FingerTarget);
  for (std::size_t box = 0; box < PaletteBoxCount; ++box) {
    const int column = static_cast<int>(box) % per_row;
    const int row = static_cast<int>(box) / per_row;
    layout.paletteBoxes[box] = {left + column * pitch, top + row * (FingerTarget + Gap()),
                                FingerTarget, FingerTarget};
  }
  Rect around = layout.paletteBoxes[0];
  for (const Rect& box : layout.paletteBoxes) {
    const int right = std::max(around.left + around.width, box.left + box.width);
    const int bottom = std::max(Bottom(around), Bottom(box));
    around.left = std::min(around.left, box.left);
    around.top = std::min(around.top, box.top);
    around.width = right - around.left;
    around.height = bottom - around.top;
  }
  layout.palette = around;
}

// The controls beside and beneath the number box, from the row at `top`:
// the number's row with the steppers, the two buttons, the wrong touches,
// the time; the status message takes what is left of the first screen.
// Upright, the selection box and 解答を見る share the wrong touches' row.
struct Controls {
  int numberBoxWidth = Touchable(design::PuzzleNumberBox.geometry.width);
  int mistakeBoxWidth = Touchable(design::MistakeBox.geometry.width);
  int timeBoxWidth = Touchable(design::TimeBox.geometry.width);
  CaptionWithBox number = WithBox(LabelNamed(controls::PuzzleNumberCaption), numberBoxWidth);
  CaptionWithBox mistake = WithBox(LabelNamed(controls::MistakeCaption), mistakeBoxWidth);
  int timeCaptionWidth = TextWidth(LabelNamed(controls::TimeCaption));
  int selectionCaptionWidth = TextWidth(LabelNamed(controls::SelectionCaption));
};

void PlaceNumberRow(Layout& layout, const Controls& controls, int left, int top, bool with_set_up) {
  const auto row =
      with_set_up
          ? Row(left, top,
                {controls.number.width, layout.stepUp.width, layout.stepDown.width,
                 ButtonWidth(design::SetUpButton)})
          : Row(left, top, {controls.number.width, layout.stepUp.width, layout.stepDown.width});
  layout.puzzleNumberCaption =
      CaptionInRow(row[0].left, top, row[0].width, LabelNamed(controls::PuzzleNumberCaption).font);
  layout.puzzleNumberBox = {row[0].left + controls.number.boxOffset, top, controls.numberBoxWidth,
                            FingerTarget};
  layout.stepUp = row[1];
  layout.stepDown = row[2];
  if (with_set_up) layout.setUp = row[3];
}

void PlaceMistakes(Layout& layout, const Controls& controls, const Rect& caption_row) {
  layout.mistakeCaption = CaptionInRow(caption_row.left, caption_row.top, caption_row.width,
                                       LabelNamed(controls::MistakeCaption).font);
  layout.mistakeBox = {caption_row.left + controls.mistake.boxOffset, caption_row.top,
                       controls.mistakeBoxWidth, FingerTarget};
}

void PlaceTime(Layout& layout, const Controls& controls, int left, int top) {
  const auto row = Row(left, top, {controls.timeCaptionWidth, controls.timeBoxWidth});
  layout.timeCaption =
      CaptionInRow(row[0].left, top, row[0].width, LabelNamed(controls::TimeCaption).font);
  layout.timeBox = row[1];
}

// The selection box's caption in a row, on the given side of the box.
void PlaceSelection(Layout& layout, const Controls& controls, const Rect& box, bool caption_first) {
  const int width = controls.selectionCaptionWidth;
  const int caption_left = caption_first ? box.left - Gap() - width : box.left + box.width + Gap();
  layout.selectionCaption =
      CaptionInRow(caption_left, box.top, width, LabelNamed(controls::SelectionCaption).font);
  layout.paletteBoxes[BoxOfSlot(SelectionSlot)] = box;
}

void PlaceStatus(Layout& layout, int left, int top, int width) {
  layout.status = {left, top, width, layout.firstScreen.height - Margin() - top};
}

Layout Empty(design::Size screen) {
  Layout layout{};
  layout.firstScreen = screen;
  // The board as large as the screen's short side allows, inside the margin.
  const int side = std::min(screen.width, screen.height) - 2 * Margin();
  layout.board = {Margin(), Margin(), side, side};
  layout.stepUp = {0, 0, Touchable(design::StepUpButton.geometry.width), FingerTarget};
  layout.stepDown = {0, 0, Touchable(design::StepDownButton.geometry.width), FingerTarget};
  return layout;
}

// Upright: the board across the screen, the palette's caption and its
// colours in a row beneath it, then the other controls in rows; the
// selection box ends the time's row.
Layout Portrait() {
  Layout layout = Empty(PortraitScreen);
  const Controls controls;
  const int left = layout.board.left;
  const int width = layout.board.width;
  const design::Label& palette_caption = LabelNamed(controls::PaletteCaption);
  const int caption_height = FontSizeOf(palette_caption.font) + Gap();
  layout.paletteCaption = {left, Bottom(layout.board) + Gap(), width, caption_height};
  int top = Bottom(*layout.paletteCaption);
  PlacePalette(layout, left, top, width, PaletteColourCount);
  top = NextRow(top);
  PlaceNumberRow(layout, controls, left, top, true);
  top = NextRow(top);
  const auto row = Row(left, top, {ButtonWidth(design::ShowAnswersButton), controls.mistake.width});
  layout.showAnswers = row[0];
  PlaceMistakes(layout, controls, row[1]);
  top = NextRow(top);
  PlaceTime(layout, controls, left, top);
  PlaceSelection(layout, controls, {left + width - FingerTarget, top, FingerTarget, FingerTarget},
                 true);
  PlaceStatus(layout, left, NextRow(top), width);
  // The palette's rectangle holds the selection box too.
  layout.palette.height =
      Bottom(layout.paletteBoxes[BoxOfSlot(SelectionSlot)]) - layout.palette.top;
  layout.lowerLeft = left;
  layout.lowerWidth = width;
  return layout;
}

// On its side: the board down the screen's left, the other controls in a
// column beside it, the palette in two rows at its top with the selection
// box last and its caption after it; the palette's caption goes beneath
// the first screen.
Layout Landscape() {
  Layout layout = Empty(LandscapeScreen);
  const Controls controls;
  const int left = layout.board.left + layout.board.width + Margin();
  const int width = layout.firstScreen.width - Margin() - left;
  int top = layout.board.top;
  constexpr int PerRow = (PaletteBoxCount + 1) / 2;
  PlacePalette(layout, left, top, PerRow * FingerTarget + (PerRow - 1) * Gap(), PerRow);
  PlaceSelection(layout, controls, layout.paletteBoxes[BoxOfSlot(SelectionSlot)], false);
  top = NextRow(NextRow(top));
  PlaceNumberRow(layout, controls, left, top, false);
  top = NextRow(top);
  const auto buttons =
      Row(left, top, {ButtonWidth(design::SetUpButton), ButtonWidth(design::ShowAnswersButton)});
  layout.setUp = buttons[0];
  layout.showAnswers = buttons[1];
  top = NextRow(top);
  PlaceMistakes(layout, controls, Row(left, top, {controls.mistake.width})[0]);
  top = NextRow(top);
  PlaceTime(layout, controls, left, top);
  PlaceStatus(layout, left, NextRow(top), width);
  layout.lowerLeft = Margin();
  layout.lowerWidth = layout.firstScreen.width - 2 * Margin();
  return layout;
}

}  // namespace

int Gap() {
  const Rect first = board_geometry::CellRect(0);
  return board_geometry::CellRect(1).left - first.left - first.width;
}

int Margin() {
  return board_geometry::Area.left;
}

int TextBoxFontSize(int window_size) {
  return std::max(SmallestText, window_size);
}

Layout LayoutFor(Orientation orientation) {
  return orientation == Orientation::Portrait ? Portrait() : Landscape();
}

}  // namespace irotsumi::touch_layout

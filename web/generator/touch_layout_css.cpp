#include "touch_layout_css.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "design/board_geometry.h"
#include "design/control_designs.h"
#include "design/touch_layout.h"
#include "model/board.h"
#include "model/palette.h"
#include "web/page/page_elements.h"

namespace irotsumi::page {
namespace {

using touch_layout::Layout;
using touch_layout::Orientation;

// Where the page is the window, it stands in the middle of the viewport,
// on a whole CSS pixel so that it draws as at the corner.
std::string Centred() {
  const design::Size window = design::WindowSize;
  return "#window{left:round(down,calc((100vw - " + std::to_string(window.width) +
         "px) / 2),1px);top:round(down,calc((100vh - " + std::to_string(window.height) +
         "px) / 2),1px);}\n";
}

// The touch layout where the window does not fit at 1:1, or where the
// player's finger is the pointer.
std::string TouchMedia() {
  const design::Size window = design::WindowSize;
  return "@media (width < " + std::to_string(window.width) + "px), (height < " +
         std::to_string(window.height) + "px), (pointer: coarse)";
}

std::string Units(int units) {
  return "calc(var(--u) * " + std::to_string(units) + ")";
}

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

std::string UnitPlace(const design::Rect& rect) {
  return "left:" + Units(rect.left) + ";top:" + Units(rect.top) + ";width:" + Units(rect.width) +
         ";height:" + Units(rect.height) + ";";
}

std::string Percent(int part, int whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f%%", 100.0 * part / whole);
  return text;
}

// A box of the board as a share of the board's side, so that the frame,
// the bars, the cells and the swatches keep the window's proportions at
// any size of the board.
std::string BoardPlace(const design::Rect& rect) {
  const design::Rect board = board_geometry::Area;
  return "left:" + Percent(rect.left, board.width) + ";top:" + Percent(rect.top, board.height) +
         ";width:" + Percent(rect.width, board.width) +
         ";height:" + Percent(rect.height, board.height) + ";";
}

std::string Rule(const std::string& id, const std::string& declarations) {
  return "#" + id + "{" + declarations + "}\n";
}

// A text box's text: the layout's size, and never smaller than a phone
// lets a box's text be before it zooms in on it.
std::string TouchFontSize(int units) {
  return "font-size:max(" + std::to_string(touch_layout::SmallestText) + "px," + Units(units) +
         ");";
}

bool InFirstScreen(const Layout& layout, std::string_view label) {
  return label == controls::PuzzleNumberCaption || label == controls::MistakeCaption ||
         label == controls::StatusLabel || label == controls::TimeCaption ||
         label == controls::SelectionCaption ||
         (label == controls::PaletteCaption && layout.paletteCaption);
}

std::string LabelId(const design::Label& label) {
  return label.shows == design::Shows::StatusText ? StatusId : label.name;
}

// The rules of one orientation: the unit, the first screen's places, the
// width of what follows it. The unit fills the screen's width or its height
// with the browser's bars shown (svh), so that the game neither leaves the
// first screen nor moves when they hide, nor when an on-screen keyboard
// covers part of the page.
std::string OrientationRules(Orientation orientation) {
  const Layout layout = touch_layout::LayoutFor(orientation);
  const design::Size screen = layout.firstScreen;
  std::string css = "#window{--u:min(calc(100cqw / " + std::to_string(screen.width) +
                    "),calc(100svh / " + std::to_string(screen.height) +
                    "));width:" + Units(screen.width) + ";padding-top:" + Units(screen.height) +
                    ";}\n";
  css += Rule(controls::Board, UnitPlace(layout.board));
  css += Rule(controls::Palette, UnitPlace(layout.palette));
  for (const PaletteSlot slot : PaletteSlots) {
    const design::Rect box = layout.paletteBoxes[BoxOfSlot(slot)];
    css += Rule(PaletteBoxId(slot),
                UnitPlace(box.Translated(-layout.palette.left, -layout.palette.top)));
  }
  css += Rule(controls::PuzzleNumberCaption, UnitPlace(layout.puzzleNumberCaption));
  css += Rule(controls::MistakeCaption, UnitPlace(layout.mistakeCaption));
  css += Rule(controls::TimeCaption, UnitPlace(layout.timeCaption));
  css += Rule(controls::SelectionCaption, UnitPlace(layout.selectionCaption));
  if (layout.paletteCaption)
    css += Rule(controls::PaletteCaption, UnitPlace(*layout.paletteCaption));
  css += Rule(StatusId, UnitPlace(layout.status));
  css += Rule(TextBoxId(TextBox::PuzzleNumber), UnitPlace(layout.puzzleNumberBox));
  css += Rule(TextBoxId(TextBox::WrongTouches), UnitPlace(layout.mistakeBox));
  css += Rule(TextBoxId(TextBox::Time), UnitPlace(layout.timeBox));
  css += Rule(design::StepUpButton.name, UnitPlace(layout.stepUp));
  css += Rule(design::StepDownButton.name, UnitPlace(layout.stepDown));
  css += Rule(design::SetUpButton.name, UnitPlace(layout.setUp));
  css += Rule(design::ShowAnswersButton.name, UnitPlace(layout.showAnswers));
  // Beneath the first screen, the other labels one under another at their
  // text's height, each as wide as in the window where it can be, in the
  // middle of the screen, which is the middle of the room the layout
  // leaves them; then the picture. They may scroll.
  std::string lower;
  for (const design::Label& label : design::Labels()) {
    if (InFirstScreen(layout, label.name)) continue;
    lower += std::string(lower.empty() ? "" : ",") + "#" + LabelId(label);
    const int width = std::min(label.geometry.width, layout.lowerWidth);
    // Their text never smaller than in the window, nor their width where
    // the first screen leaves room, so that they grow with the browser's
    // zoom once the first screen has filled the screen.
    const int size = fonts::FontOf(label.font).pixelSize;
    css += Rule(LabelId(label), "margin-left:auto;margin-right:auto;width:min(" +
                                    Units(layout.lowerWidth) + ",max(" + Px(width) + "," +
                                    Units(width) + "));font-size:max(" + Px(size) + "," +
                                    Units(size) + ");");
  }
  css += lower + "{position:relative;left:auto;top:auto;height:auto;margin-bottom:" +
         Units(touch_layout::Gap()) + ";}\n";
  const std::string name =
      orientation == Orientation::Portrait ? "(orientation: portrait)" : "(orientation: landscape)";
  return "@media " + name + "{\n" + css + "}\n";
}

}  // namespace

std::string TouchLayoutCss() {
  std::string css = Centred() + TouchMedia() + "{\n";
  // The page scrolls down to the labels and the picture, never across.
  css +=
      "body{overflow-x:hidden;overflow-y:auto;container-type:inline-size;}\n"
      "#window{position:relative;left:auto;top:auto;height:auto;margin:0 auto;"
      "overflow:visible;}\n";
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    css += Rule(CellId(cell), BoardPlace(board_geometry::CellRect(cell)));
    css += Rule(SwatchId(cell), BoardPlace(board_geometry::SwatchRect(cell)));
  }
  int bar_number = 0;
  for (const board_geometry::Bar& bar : board_geometry::BarsBottomFirst())
    css += Rule("bar" + std::to_string(bar_number++), BoardPlace(bar.rect));

  for (std::size_t font = 0; font < TextFontCount; ++font)
    css += ".font" + std::to_string(font) +
           "{font-size:" + Units(fonts::FontOf(static_cast<TextFont>(font)).pixelSize) + ";}\n";
  for (const design::TextBox* box :
       {&design::PuzzleNumberBox, &design::MistakeBox, &design::TimeBox}) {
    const int size = touch_layout::TextBoxFontSize(fonts::FontOf(box->font).pixelSize);
    const TextBox which = box == &design::PuzzleNumberBox ? TextBox::PuzzleNumber
                          : box == &design::MistakeBox    ? TextBox::WrongTouches
                                                          : TextBox::Time;
    css += Rule(TextBoxId(which), TouchFontSize(size));
  }
  // A button's caption scales with its button.
  css += "button{font-size:" + Units(touch_layout::SmallestText) + ";}\n";
  css += Rule(controls::Picture, "position:relative;display:block;left:auto;top:auto;width:" +
                                     Units(design::PictureSize.width) +
                                     ";height:" + Units(design::PictureSize.height) +
                                     ";margin:0 auto " + Units(touch_layout::Margin()) + ";");
  css += OrientationRules(Orientation::Portrait) + OrientationRules(Orientation::Landscape);
  return css + "}\n";
}

}  // namespace irotsumi::page

// The page's touch layout against the window's design it comes from: every
// target big enough for a finger at each phone's and tablet's size, all of
// the first screen inside it with nothing over anything else, each text box
// in its caption's blank, and every text with room for it.
#include "design/touch_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/board_geometry.h"
#include "design/control_designs.h"
#include "design/text_fonts.h"
#include "model/board.h"
#include "model/palette.h"
#include "rules/messages.h"

namespace irotsumi {
namespace {

using design::Rect;
using touch_layout::FingerTarget;
using touch_layout::Layout;
using touch_layout::LayoutFor;
using touch_layout::Orientation;

// Whether `inner` lies wholly inside `outer`.
bool Holds(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

constexpr Orientation Orientations[] = {Orientation::Portrait, Orientation::Landscape};

std::string NameOf(Orientation orientation) {
  return orientation == Orientation::Portrait ? "upright" : "on its side";
}

const design::Label& LabelNamed(std::string_view name) {
  for (const design::Label& label : design::Labels())
    if (name == label.name) return label;
  ADD_FAILURE() << "no label " << name;
  return design::Labels().front();
}

int Characters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

int EmOf(std::string_view label) {
  return fonts::FontOf(LabelNamed(label).font).pixelSize;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Every control a finger touches but the cells, by name.
std::vector<std::pair<std::string, Rect>> Targets(const Layout& layout) {
  std::vector<std::pair<std::string, Rect>> targets = {{"number box", layout.puzzleNumberBox},
                                                       {"▲", layout.stepUp},
                                                       {"▼", layout.stepDown},
                                                       {"問題セット", layout.setUp},
                                                       {"解答を見る", layout.showAnswers},
                                                       {"wrong touches", layout.mistakeBox},
                                                       {"time", layout.timeBox}};
  for (const PaletteSlot slot : PaletteSlots)
    targets.push_back({"palette " + std::to_string(slot), layout.paletteBoxes[BoxOfSlot(slot)]});
  return targets;
}

// The side of a cell and the pitch of the cells on the layout's board.
double CellSide(const Layout& layout) {
  return 1.0 * layout.board.width * board_geometry::CellRect(0).width / board_geometry::Area.width;
}
double CellPitch(const Layout& layout) {
  return 1.0 * layout.board.width *
         (board_geometry::CellRect(1).left - board_geometry::CellRect(0).left) /
         board_geometry::Area.width;
}

TEST(TouchLayout, EveryTargetBigEnoughForAFingerAtEachScreenSize) {
  // A screen's CSS size and the smallest target it must show: the page makes
  // a unit as many pixels as lets the first screen fill the width or height
  // of the screen, upright where the screen is taller than wide.
  struct Screen {
    int width;
    int height;
    double target;
    double cell;
  };
  const Screen screens[] = {{360, 640, 44, 40},
                            {390, 844, 44, 40},
                            {768, 1024, 44, 40},
                            {1024, 768, 44, 40},
                            {640, 360, 40, 40}};
  for (const Screen& screen : screens) {
    const Orientation orientation =
        screen.width > screen.height ? Orientation::Landscape : Orientation::Portrait;
    const Layout layout = LayoutFor(orientation);
    const double unit = std::min(1.0 * screen.width / layout.firstScreen.width,
                                 1.0 * screen.height / layout.firstScreen.height);
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    for (const auto& [name, rect] : Targets(layout)) {
      EXPECT_GE(rect.width * unit, screen.target) << name;
      EXPECT_GE(rect.height * unit, screen.target) << name;
    }
    EXPECT_GE(CellSide(layout) * unit, screen.cell);
    EXPECT_GE(CellPitch(layout) * unit, 44);
  }
}

TEST(TouchLayout, FirstScreenHoldsEveryControlWithNothingOverAnother) {
  for (const Orientation orientation : Orientations) {
    SCOPED_TRACE(NameOf(orientation));
    const Layout layout = LayoutFor(orientation);
    const Rect screen{0, 0, layout.firstScreen.width, layout.firstScreen.height};
    std::vector<std::pair<std::string, Rect>> shown = Targets(layout);
    // A caption holds its own text box, so they are not set against each
    // other.
    shown.push_back({"board", layout.board});
    shown.push_back({"status", layout.status});
    shown.push_back({"time caption", layout.timeCaption});
    shown.push_back({"selection caption", layout.selectionCaption});
    if (layout.paletteCaption) shown.push_back({"palette caption", *layout.paletteCaption});
    const std::vector<std::pair<std::string, Rect>> captions_with_boxes = {
        {"number caption", layout.puzzleNumberCaption},
        {"wrong touches caption", layout.mistakeCaption}};
    for (const auto& [name, rect] : shown) EXPECT_TRUE(Holds(screen, rect)) << name;
    for (const auto& [name, rect] : captions_with_boxes) EXPECT_TRUE(Holds(screen, rect)) << name;
    for (std::size_t a = 0; a < shown.size(); ++a)
      for (std::size_t b = a + 1; b < shown.size(); ++b)
        EXPECT_FALSE(Overlap(shown[a].second, shown[b].second))
            << shown[a].first << " and " << shown[b].first;
    for (const auto& [caption, rect] : captions_with_boxes)
      for (const auto& [name, other] : shown) {
        const bool own_box = (caption == "number caption" && name == "number box") ||
                             (caption == "wrong touches caption" && name == "wrong touches");
        if (!own_box) {
          EXPECT_FALSE(Overlap(rect, other)) << caption << " and " << name;
        }
      }
    EXPECT_TRUE(Holds(layout.palette, layout.paletteBoxes[BoxOfSlot(SelectionSlot)]));
    for (const PaletteSlot slot : PaletteSlots)
      EXPECT_TRUE(Holds(layout.palette, layout.paletteBoxes[BoxOfSlot(slot)])) << slot;
    // The labels beneath stand in the middle of the screen's width.
    EXPECT_GE(layout.lowerLeft, 0);
    EXPECT_EQ(2 * layout.lowerLeft + layout.lowerWidth, layout.firstScreen.width);
  }
}

TEST(TouchLayout, TheBoardIsTheWindowsScaledAsLargeAsTheScreenAllows) {
  for (const Orientation orientation : Orientations) {
    SCOPED_TRACE(NameOf(orientation));
    const Layout layout = LayoutFor(orientation);
    EXPECT_EQ(layout.board.width, layout.board.height);
    // Inside the window's own margin around its board, on the short side.
    const int short_side = std::min(layout.firstScreen.width, layout.firstScreen.height);
    EXPECT_EQ(layout.board.width, short_side - 2 * board_geometry::Area.left);
    EXPECT_GT(layout.board.width, board_geometry::Area.width * 0.97);
  }
}

TEST(TouchLayout, PaletteBoxesInTheWindowsOrderWithTheSelectionLast) {
  for (const Orientation orientation : Orientations) {
    SCOPED_TRACE(NameOf(orientation));
    const Layout layout = LayoutFor(orientation);
    // Reading order: along a row, then the next row down.
    for (int slot = 1; slot < PaletteColourCount; ++slot) {
      const Rect before = layout.paletteBoxes[BoxOfSlot(static_cast<PaletteSlot>(slot - 1))];
      const Rect box = layout.paletteBoxes[BoxOfSlot(static_cast<PaletteSlot>(slot))];
      EXPECT_TRUE(box.top > before.top || (box.top == before.top && box.left > before.left))
          << slot;
    }
    const Rect last = layout.paletteBoxes[BoxOfSlot(PaletteColourCount - 1)];
    const Rect selection = layout.paletteBoxes[BoxOfSlot(SelectionSlot)];
    EXPECT_TRUE(selection.top > last.top || selection.left > last.left);
  }
}

// A text box in its caption's blank of ideographic spaces: the caption laid
// out at its font's full width, the box off the characters either side.
void ExpectInBlank(const Rect& caption, const Rect& box, std::string_view label_name) {
  const design::Label& label = LabelNamed(label_name);
  const std::string_view text = label.caption;
  const std::size_t blank = text.find("\u3000");
  std::size_t after = blank;
  while (text.substr(after).starts_with("\u3000")) after += 3;
  const int em = EmOf(label_name);
  const int before_width = Characters(text.substr(0, blank)) * em;
  const int after_width = Characters(text.substr(after)) * em;
  EXPECT_GE(caption.width, Characters(text) * em) << label_name;
  EXPECT_GE(box.left, caption.left + before_width) << label_name;
  EXPECT_LE(box.left + box.width, caption.left + caption.width - after_width) << label_name;
  // The text stands in the middle of the box's height.
  EXPECT_LE(caption.top, box.top + (box.height - em) / 2 + 1) << label_name;
  EXPECT_GE(caption.top, box.top + (box.height - em) / 2 - 1) << label_name;
}

TEST(TouchLayout, EachTextBoxStandsInItsCaptionsBlank) {
  for (const Orientation orientation : Orientations) {
    SCOPED_TRACE(NameOf(orientation));
    const Layout layout = LayoutFor(orientation);
    ExpectInBlank(layout.puzzleNumberCaption, layout.puzzleNumberBox,
                  controls::PuzzleNumberCaption);
    ExpectInBlank(layout.mistakeCaption, layout.mistakeBox, controls::MistakeCaption);
  }
}

TEST(TouchLayout, EveryTextHasRoomAtItsFont) {
  for (const Orientation orientation : Orientations) {
    SCOPED_TRACE(NameOf(orientation));
    const Layout layout = LayoutFor(orientation);
    // No control smaller than in the window.
    const std::pair<Rect, Rect> grown[] = {
        {layout.puzzleNumberBox, design::PuzzleNumberBox.geometry},
        {layout.mistakeBox, design::MistakeBox.geometry},
        {layout.timeBox, design::TimeBox.geometry},
        {layout.stepUp, design::StepUpButton.geometry},
        {layout.stepDown, design::StepDownButton.geometry},
        {layout.setUp, design::SetUpButton.geometry},
        {layout.showAnswers, design::ShowAnswersButton.geometry}};
    for (const auto& [touch, window] : grown) {
      EXPECT_GE(touch.width, window.width);
      EXPECT_GE(touch.height, window.height);
    }
    for (const auto& [rect, button] : {std::pair{layout.setUp, design::SetUpButton},
                                       std::pair{layout.showAnswers, design::ShowAnswersButton}})
      EXPECT_GE(rect.width, Characters(button.caption) * touch_layout::SmallestText)
          << button.caption;
    EXPECT_GE(layout.timeCaption.width,
              Characters(LabelNamed(controls::TimeCaption).caption) * EmOf(controls::TimeCaption));
    EXPECT_GE(layout.selectionCaption.width,
              Characters(LabelNamed(controls::SelectionCaption).caption) *
                  EmOf(controls::SelectionCaption));
    if (layout.paletteCaption) {
      EXPECT_GE(layout.paletteCaption->height, EmOf(controls::PaletteCaption));
    }
    // The longest message on two lines, each line a little over its font.
    const int em = EmOf(controls::StatusLabel);
    const int longest =
        std::max({Characters(messages::MistakeRule), Characters(messages::TooManyMistakes),
                  Characters(messages::SolvedBefore) + Characters(" 9: 6: 7") +
                      Characters(messages::SolvedAfter)});
    EXPECT_GE(2 * layout.status.width, longest * em);
    EXPECT_GE(layout.status.height, 2 * em * 6 / 5);
    // A phone zooms in on a text box whose text is smaller than this.
    for (const design::TextBox& box :
         {design::PuzzleNumberBox, design::MistakeBox, design::TimeBox}) {
      const int window_size = fonts::FontOf(box.font).pixelSize;
      EXPECT_GE(touch_layout::TextBoxFontSize(window_size), touch_layout::SmallestText);
      EXPECT_GE(touch_layout::TextBoxFontSize(window_size), window_size);
    }
  }
}

}  // namespace
}  // namespace irotsumi

/*
 * Gathers the page's expected state into one JSON text. A list of elements is filled from the
 * design's rectangles and an untouched form, with the board's parts moved from the board's
 * coordinates to the window's. A separate game is then loaded and set up once, only for its
 * announcement, so the colours and names in the list stay those of the start. Last, Json writes
 * each element under its id, and Quoted escapes every text that goes in.
 */
#include "page_facts.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "design/announcement.h"
#include "design/board_geometry.h"
#include "design/control_designs.h"
#include "design/palette_geometry.h"
#include "design/spoken_texts.h"
#include "rules/game.h"
#include "rules/messages.h"
#include "web/page/css_colour.h"
#include "web/page/page_elements.h"

namespace irotsumi::page {
namespace {

// Bytes are tested as unsigned: where char is signed, the bytes of a UTF-8 character beyond ASCII
// are negative and would otherwise pass for control characters. They are copied unchanged.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// One element: its box in the window, its colour, its name; an empty
// colour or name is left out.
struct Element {
  std::string id;
  design::Rect box;
  std::string colour;
  std::string name;
};

// Gives a member of an object, key first, not a JSON value by itself: a box at 8, 16 of 100 by 20
// ends in "box":[8,16,100,20].
std::string Json(const Element& element) {
  const design::Rect& box = element.box;
  std::string json = Quoted(element.id) + ":{\"box\":[" + std::to_string(box.left) + "," +
                     std::to_string(box.top) + "," + std::to_string(box.width) + "," +
                     std::to_string(box.height) + "]";
  if (!element.colour.empty()) json += ",\"colour\":" + Quoted(element.colour);
  if (!element.name.empty()) json += ",\"name\":" + Quoted(element.name);
  return json + "}";
}

class NoBeep final : public BeepService {
  void Beep() override {}
};

}  // namespace

std::string PageFacts() {
  const FormModel start;
  const design::Rect board = board_geometry::Area;
  // Cells, swatches and bars are placed from the board's corner: with the board at 10, 20, a cell
  // at 3, 4 is listed at 13, 24.
  const auto in_board = [&](const design::Rect& rect) {
    return rect.Translated(board.left, board.top);
  };
  std::vector<Element> elements;
  // The status label is listed under the id the page's module writes to, not under its design
  // name.
  for (const design::Label& label : design::Labels())
    elements.push_back(
        {label.shows == design::Shows::StatusText ? StatusId : label.name, label.geometry, "", ""});
  elements.push_back({controls::Picture, design::PictureRect, "", spoken::PictureName()});
  elements.push_back({controls::Board, board, "", spoken::BoardName()});
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    elements.push_back({CellId(cell), in_board(board_geometry::CellRect(cell)),
                        CssColour(start.CellColour[cell]), spoken::CellName(start, cell)});
    elements.push_back({SwatchId(cell), in_board(board_geometry::SwatchRect(cell)),
                        CssColour(start.AnswerColour[cell]), ""});
  }
  // Bars have no names of their own, so their ids count from 0 in the order drawn, bottom first.
  int bar = 0;
  for (const board_geometry::Bar& each : board_geometry::BarsBottomFirst())
    elements.push_back({BarId(bar++), in_board(each.rect), CssColour(each.colour), ""});
  elements.push_back({controls::Palette, palette_geometry::Area, "", spoken::PaletteName()});
  for (const PaletteSlot slot : PaletteSlots)
    elements.push_back({PaletteBoxId(slot), palette_geometry::BoxInWindowRect(slot),
                        CssColour(start.PaletteColour[slot]),
                        spoken::PaletteBoxName(slot, start.PaletteColour[slot])});
  for (const design::TextBox& box : design::TextBoxes)
    elements.push_back({TextBoxId(box.shows), box.geometry, "", box.spokenName()});
  for (const design::Button& button : design::Buttons)
    elements.push_back({button.name, button.geometry, "", button.caption});

  // Declared before the game that is given it, so that it outlives that game.
  NoBeep beep;
  Game game(beep);
  game.Load();
  const std::string set_up = Announcement(game.ClickSetUp(), game.Form());

  std::string json = "{\"window\":[" + std::to_string(design::WindowSize.width) + "," +
                     std::to_string(design::WindowSize.height) +
                     "],\"caption\":" + Quoted(design::WindowCaption) + ",\"elements\":{";
  // The comma goes before each element but the first, since JSON allows none after the last.
  for (std::size_t k = 0; k < elements.size(); ++k) json += (k ? ",\n" : "\n") + Json(elements[k]);
  json += "},\n\"messages\":{\"rule\":" + Quoted(messages::MistakeRule) +
          ",\"stopped\":" + Quoted(messages::TooManyMistakes) +
          ",\"solved_before\":" + Quoted(messages::SolvedBefore) +
          ",\"solved_after\":" + Quoted(messages::SolvedAfter) +
          "},\n\"buttons\":{\"set_up\":" + Quoted(design::SetUpButton.name) +
          ",\"show_answers\":" + Quoted(design::ShowAnswersButton.name) +
          ",\"step_up\":" + Quoted(design::StepUpButton.name) +
          ",\"step_down\":" + Quoted(design::StepDownButton.name) +
          "},\n\"first_set_up_announcement\":" + Quoted(set_up) + "}\n";
  return json;
}

}  // namespace irotsumi::page

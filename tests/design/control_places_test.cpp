// The shell scripts' copy of the window's places, tests/e2e/control_places.sh,
// agrees with the design: where the design moves a control, this fails and
// names it, before an end-to-end test clicks beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design/board_geometry.h"
#include "design/control_designs.h"
#include "design/palette_geometry.h"
#include "model/board.h"
#include "model/palette.h"

namespace irotsumi {
namespace {

using design::Rect;

// What control_places.sh sets, NAME to value, as the shell reads it.
std::map<std::string, std::string> ReadControlPlaces() {
  // Runs the printing script through bash, with the places file and the cell and palette counts as
  // its arguments. The single quotes keep a path that holds spaces in one argument.
  const std::string command = std::string("bash '") + IROTSUMI_PRINT_CONTROL_PLACES + "' '" +
                              IROTSUMI_CONTROL_PLACES + "' " + std::to_string(CellCount) + " " +
                              std::to_string(PaletteColourCount);
  std::map<std::string, std::string> values;
  FILE* output = popen(command.c_str(), "r");
  // An empty map stands for a failed read, here and after a failed exit below.
  if (output == nullptr) return values;
  char line[1024];
  while (std::fgets(line, sizeof line, output) != nullptr) {
    std::string text(line);
    // fgets keeps the line's newline, which would otherwise become part of the value and make the
    // comparison fail.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Splits at the first equals sign, so a value may hold more of them: "cell_place 3=40 60"
    // gives the key "cell_place 3" and the value "40 60". Lines without one are passed over.
    const auto equals = text.find('=');
    if (equals != std::string::npos) values[text.substr(0, equals)] = text.substr(equals + 1);
  }
  // The exit status is known only at the close. A script that failed midway may have printed some
  // values already, so these are dropped rather than compared.
  if (pclose(output) != 0) values.clear();
  return values;
}

// The point as "x y". Halves are cut to whole pixels: left 10 and width 41 give 10 + 20 = 30.
std::string Middle(const Rect& rect) {
  return std::to_string(rect.left + rect.width / 2) + " " +
         std::to_string(rect.top + rect.height / 2);
}

// Despite the name, this is left, top, width and height, not two opposite corners.
std::string Corners(const Rect& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
         std::to_string(rect.width) + " " + std::to_string(rect.height);
}

// Cell rectangles count from the board area's corner, so they are shifted by that corner to match
// the window-based places.
Rect CellInWindow(CellIndex cell) {
  return board_geometry::CellRect(cell).Translated(board_geometry::Area.left,
                                                   board_geometry::Area.top);
}

// One value of the script against the design: its variable, the control it
// speaks of, and what the design makes of it.
struct Fact {
  // Must match the key that ReadControlPlaces makes from the printed line, including the space and
  // index in "cell_place 3".
  std::string variable;
  std::string control;
  std::string design;
};

std::vector<Fact> Facts() {
  std::vector<Fact> facts = {
      {"CLIENT_WIDTH", "the client area", std::to_string(design::WindowSize.width)},
      {"CLIENT_HEIGHT", "the client area", std::to_string(design::WindowSize.height)},
      {"CLIENT_X", "the window's place", std::to_string(design::WindowOrigin.x)},
      {"CLIENT_Y", "the window's place", std::to_string(design::WindowOrigin.y)},
      {"CAPTION", "the window's caption", design::WindowCaption},
  };
  for (const design::TextBox& box :
       {design::PuzzleNumberBox, design::MistakeBox, design::TimeBox}) {
    // Drops as many characters as "Text" has, so a box named "Text1" gives TEXT1_RECT and
    // TEXT1_PLACE. A name shorter than four characters would make substr throw.
    const std::string number = std::string(box.name).substr(std::string("Text").size());
    facts.push_back({"TEXT" + number + "_RECT", box.name, Corners(box.geometry)});
    facts.push_back({"TEXT" + number + "_PLACE", box.name, Middle(box.geometry)});
  }
  const std::pair<const char*, design::Button> buttons[] = {
      {"STEP_UP_PLACE", design::StepUpButton},
      {"STEP_DOWN_PLACE", design::StepDownButton},
      {"SET_UP_PLACE", design::SetUpButton},
      {"SHOW_ANSWERS_PLACE", design::ShowAnswersButton},
  };
  for (const auto& [variable, button] : buttons)
    facts.push_back({variable, button.name, Middle(button.geometry)});
  facts.push_back({"SELECTION_BOX_PLACE", "the selection box",
                   Middle(palette_geometry::BoxInWindowRect(SelectionSlot))});
  // The keys run from 0 without gaps, up to the same count that was passed to the script.
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    facts.push_back({"cell_place " + std::to_string(cell), "cell " + std::to_string(cell),
                     Middle(CellInWindow(cell))});
  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    facts.push_back({"palette_place " + std::to_string(slot), "palette box " + std::to_string(slot),
                     Middle(palette_geometry::BoxInWindowRect(slot))});
  return facts;
}

TEST(ControlPlaces, EveryPlaceIsTheDesigns) {
  const std::map<std::string, std::string> script = ReadControlPlaces();
  // Stops the test here, since with an empty map each fact would be reported as missing and hide
  // the real cause.
  ASSERT_FALSE(script.empty()) << "could not read " << IROTSUMI_CONTROL_PLACES;
  for (const Fact& fact : Facts()) {
    const auto found = script.find(fact.variable);
    if (found == script.end()) {
      ADD_FAILURE() << IROTSUMI_CONTROL_PLACES << " no longer gives " << fact.variable << " ("
                    << fact.control << ")";
      // Goes on to the next fact, so one run reports every missing or moved place; found must not
      // be read past this point.
      continue;
    }
    EXPECT_EQ(found->second, fact.design)
        << fact.control << " moved: " << fact.variable << " is \"" << found->second
        << "\" in tests/e2e/control_places.sh, \"" << fact.design << "\" in the design";
  }
}

// A value added to the script is checked here too, or this fails.
TEST(ControlPlaces, EveryValueOfTheScriptIsChecked) {
  std::set<std::string> checked;
  // Only the names matter here; the first test compares the values.
  for (const Fact& fact : Facts()) checked.insert(fact.variable);
  // Goes the other way from the first test, from the script's values to the facts. An empty read
  // gives this loop nothing to check, and the first test reports that case.
  for (const auto& [variable, value] : ReadControlPlaces())
    EXPECT_TRUE(checked.contains(variable))
        << "tests/e2e/control_places.sh sets " << variable << "=\"" << value
        << "\", which this test does not check against the design";
}

}  // namespace
}  // namespace irotsumi

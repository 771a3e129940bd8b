#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "board.h"
#include "colour.h"
#include "palette.h"

namespace irotsumi {

// Every property of the window's controls that the game reads or writes.
// The window shows these fields; they are the only record of the values.
struct FormModel {
  std::array<ColourValue, CellCount> CellColour = StartCellColours();
  std::array<ColourValue, CellCount> AnswerColour = StartCellColours();
  std::array<bool, CellCount> AnswerVisible = AllShown();
  PaletteColours PaletteColour = StartPalette;
  std::string PuzzleNumberText = "1";
  std::string MistakeText;
  std::string TimeText;
  std::string StatusText;
  std::int32_t ClockInterval = 100;  // milliseconds; 0 = stopped

  // Light green on the corner-diagonal cells, pink on the middle region,
  // the standard background everywhere else.
  static constexpr ColourValue StartColourOf(CellIndex cell) {
    if (IsCornerDiagonalCell(cell)) return colours::LightGreen;
    if (InCentralRegion(cell)) return colours::Pink;
    return DefaultBoxColour;
  }

  static constexpr std::array<ColourValue, CellCount> StartCellColours() {
    std::array<ColourValue, CellCount> start{};
    for (CellIndex cell = 0; cell < CellCount; ++cell) start[cell] = StartColourOf(cell);
    return start;
  }

  static constexpr std::array<bool, CellCount> AllShown() {
    std::array<bool, CellCount> shown{};
    shown.fill(true);
    return shown;
  }

  friend bool operator==(const FormModel&, const FormModel&) = default;
};

// The three text boxes the player can type into.
enum class TextBox : std::uint8_t { PuzzleNumber, WrongTouches, Time };

// The field behind a text box, of a form or of a read-only one.
template <typename Form>
requires std::same_as<std::remove_const_t<Form>, FormModel>
constexpr auto& TextIn(Form& form, TextBox box) {
  switch (box) {
    case TextBox::PuzzleNumber:
      return form.PuzzleNumberText;
    case TextBox::WrongTouches:
      return form.MistakeText;
    case TextBox::Time:
      break;
  }
  return form.TimeText;
}

// The swatch whose visibility stands for the whole answer layer: the
// show-answer button has always asked cell 1's. Every write sets all 49
// swatches together, so any one would answer the same.
inline constexpr CellIndex SwatchAskedForTheLayer = 1;

// Whether the answer layer shows.
constexpr bool AnswersShown(const FormModel& form) {
  return form.AnswerVisible[SwatchAskedForTheLayer];
}

}  // namespace irotsumi

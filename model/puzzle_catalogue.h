#pragma once

#include <array>

#include "board.h"
#include "palette.h"

namespace irotsumi {

// One built-in puzzle: its solved board and the cells it starts with, both
// as colour numbers by cell. A given of 0 is a cell that starts empty.
struct Puzzle {
  std::array<ColourNumber, CellCount> Answer;
  std::array<ColourNumber, CellCount> Givens;
};

inline constexpr int PuzzleCount = 10;

class PuzzleCatalogue {
 public:
  // The puzzle whose number equals `number` exactly (1 to 10), or null.
  static const Puzzle* Find(double number);

  // Puzzle `number` (1 to 10).
  static const Puzzle& At(int number);
};

}  // namespace irotsumi

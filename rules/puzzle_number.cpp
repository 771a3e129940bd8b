/*
 * Reads the text as a number, then casts it to int only once the catalogue has found it.
 */
#include "puzzle_number.h"

#include "model/puzzle_catalogue.h"
#include "number_text.h"

namespace irotsumi {

std::optional<int> PuzzleNamedBy(std::string_view text) {
  const std::optional<double> number = ReadNumberText(text);
  if (!number || PuzzleCatalogue::Find(*number) == nullptr) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace irotsumi

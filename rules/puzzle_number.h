#pragma once

#include <optional>
#include <string_view>

namespace irotsumi {

// The built-in puzzle that a puzzle-number text names: a number that
// equals 1 to 10 exactly. Anything else names none.
std::optional<int> PuzzleNamedBy(std::string_view text);

}  // namespace irotsumi

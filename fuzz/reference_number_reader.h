#pragma once

#include <optional>
#include <string_view>

namespace irotsumi::fuzzing {

// A second reader of the puzzle-number text, built another way than the
// game's: UTF-8 is decoded to code points, a table-driven state machine
// checks the numeral, and strtod gives the value. The fuzzer reports any
// text on which the two readers disagree.
std::optional<double> ReferenceReadNumber(std::string_view text);

}  // namespace irotsumi::fuzzing

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace irotsumi {

// Reads the puzzle-number text as a double. Accepts a plain decimal numeral
// (optional sign, digits with an optional fraction, an optional exponent)
// with optional surrounding spaces, in ASCII or in the full-width forms a
// Japanese input method types (０-９, ＋, －, ．, the ideographic space).
// Anything else, including a value beyond the range of a double, is no
// number.
std::optional<double> ReadNumberText(std::string_view text);

// Writes a stepped value: a whole number as plain digits ("100", "-2"),
// any other value as the shortest decimal that reads back to the same
// double ("3.5").
std::string WriteNumberText(double value);

}  // namespace irotsumi

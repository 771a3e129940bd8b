#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace irotsumi {

// The two conversions of a double that the number text needs, apart from
// its grammar. Two builds of them give the same results: one on the
// standard library's <charconv>, one on the C library's strtod and printf
// for libraries whose <charconv> has no double (Emscripten's libc++).

// The value of an ASCII decimal numeral that the grammar has checked
// (digits with an optional point and fraction, an optional exponent, an
// optional minus sign, no plus sign), or nullopt when it lies beyond the
// largest double or is non-zero and below the smallest one.
std::optional<double> ReadDecimal(std::string_view numeral);

// A whole value in plain digits, any other in the fewest significant
// digits that read back to the same double, in fixed or exponent form,
// whichever is shorter (fixed when both are as long).
std::string WriteDecimal(double value);

}  // namespace irotsumi

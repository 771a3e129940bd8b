// Fuzzes the reading and writing of the puzzle-number text: the game's
// reader must agree with an independent reference reader on every byte
// string, and every stepped value must be written so that it reads back
// as the same double.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "reference_number_reader.h"
#include "rules/number_text.h"

namespace {

using irotsumi::ReadNumberText;
using irotsumi::WriteNumberText;

[[noreturn]] void Fail(std::string_view text, const std::string& what) {
  std::fprintf(stderr, "number_text_fuzzer: %s\n  text (%zu bytes): \"", what.c_str(), text.size());
  for (const char c : text.substr(0, 200)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F)
      std::fputc(byte, stderr);
    else
      std::fprintf(stderr, "\\x%02X", byte);
  }
  std::fprintf(stderr, "%s\"\n", text.size() > 200 ? "..." : "");
  std::abort();
}

std::string Show(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool IsPlainWholeNumeral(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The fewest significant digits that read back to `value`, by trying
// printf's correctly rounded forms of growing precision.
int FewestRoundTripDigits(double value) {
  char buffer[64];
  for (int digits = 1; digits < 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (std::strtod(buffer, nullptr) == value) return digits;
  }
  return 17;
}

// The significant digits a written number shows: those of its mantissa
// without leading zeros.
int SignificantDigits(std::string_view text) {
  text = text.substr(0, text.find_first_of("eE"));
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits.push_back(c);
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

// A stepped value written as text must read back as the same double: a
// whole value in plain digits (its exact decimal expansion), any other
// value in its shortest form.
void CheckWritten(std::string_view input, double value) {
  const std::string written = WriteNumberText(value);
  const std::optional<double> back = ReadNumberText(written);
  if (!back || !(*back == value))
    Fail(input, "\"" + written + "\" written for " + Show(value) + " does not read back");
  if (value == 0 && written != "0") Fail(input, "zero written as \"" + written + "\"");

  if (std::trunc(value) == value) {
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.0f", value == 0 ? 0.0 : value);
    if (!IsPlainWholeNumeral(written) || written != exact)
      Fail(input,
           "whole " + Show(value) + " written as \"" + written + "\", not \"" + exact + "\"");
  } else if (SignificantDigits(written) != FewestRoundTripDigits(value)) {
    Fail(input, Show(value) + " written as \"" + written + "\", which is not its shortest form");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> game = ReadNumberText(text);
  const std::optional<double> reference = irotsumi::fuzzing::ReferenceReadNumber(text);

  if (game.has_value() != reference.has_value())
    Fail(text, game ? "the game reads " + Show(*game) + ", the reference reads no number"
                    : "the reference reads " + Show(*reference) + ", the game reads no number");
  if (!game) return 0;
  if (!SameDouble(*game, *reference))
    Fail(text, "the game reads " + Show(*game) + ", the reference " + Show(*reference));

  // The steppers write v + 1 and v - 1; the same rule must hold for v.
  CheckWritten(text, *game - 1);
  CheckWritten(text, *game);
  CheckWritten(text, *game + 1);
  return 0;
}

// The double conversions on the C library's strtod and printf, for
// standard libraries whose <charconv> has no double. Emscripten's C
// library reads and writes correctly rounded, and always in the "C"
// locale, as the page never sets another.

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "double_text.h"

namespace irotsumi {
namespace {

// A decimal of a few significant digits: digits × 10^(exponent - digit count + 1),
// so that its first digit stands at 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

double ValueOf(bool negative, const Decimal& decimal) {
  const std::string text =
      (negative ? "-" : "") + decimal.digits + "e" +
      std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
  return std::strtod(text.c_str(), nullptr);
}

// `value` correctly rounded to `count` significant digits, as printf's %e writes it.
Decimal Rounded(double value, int count) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, std::fabs(value));
  Decimal decimal;
  const char* at = buffer;
  for (; *at != 'e'; ++at)
    if (*at != '.') decimal.digits.push_back(*at);
  decimal.exponent = std::atoi(at + 1);
  return decimal;
}

// The same digits one unit higher or lower in the last place, or nothing
// when that changes how many digits there are (a shorter decimal has been
// tried already).
std::optional<Decimal> Neighbour(const Decimal& decimal, int step) {
  const std::uint64_t digits = std::strtoull(decimal.digits.c_str(), nullptr, 10);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%" PRIu64, digits + static_cast<std::uint64_t>(step));
  if (std::string(buffer).size() != decimal.digits.size()) return std::nullopt;
  return Decimal{buffer, decimal.exponent};
}

// The fewest significant digits that read back to `value`; among decimals
// of that length, the one nearest the value. The nearest decimal of a
// length reads back whenever any of that length does, except beside a
// power of two, where the doubles below lie twice as close as those above:
// there the one on the far side may read back while the nearest does not.
Decimal Shortest(double value) {
  const bool negative = std::signbit(value);
  for (int count = 1; count < 17; ++count) {
    const Decimal nearest = Rounded(value, count);
    if (ValueOf(negative, nearest) == value) return nearest;
    for (const int step : {+1, -1}) {
      const std::optional<Decimal> other = Neighbour(nearest, step);
      if (other && ValueOf(negative, *other) == value) return *other;
    }
  }
  return Rounded(value, 17);  // seventeen digits always read back
}

std::string FixedForm(const Decimal& decimal) {
  const int count = static_cast<int>(decimal.digits.size());
  if (decimal.exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') +
           decimal.digits;
  if (decimal.exponent >= count - 1)
    return decimal.digits +
           std::string(static_cast<std::size_t>(decimal.exponent - count + 1), '0');
  const auto point = static_cast<std::size_t>(decimal.exponent + 1);
  return decimal.digits.substr(0, point) + "." + decimal.digits.substr(point);
}

// As printf's %e: at least two digits of exponent, with its sign.
std::string ExponentForm(const Decimal& decimal) {
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+',
                std::abs(decimal.exponent));
  return text + exponent;
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view numeral) {
  bool nonzero = false;
  for (const char c : numeral) {
    if (c == 'e' || c == 'E') break;
    nonzero = nonzero || (c >= '1' && c <= '9');
  }
  const double value = std::strtod(std::string(numeral).c_str(), nullptr);
  if (std::isinf(value) || (value == 0 && nonzero)) return std::nullopt;
  return value;
}

std::string WriteDecimal(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  if (std::trunc(value) == value) {
    // Room for the longest whole double in plain digits (309 digits and a sign).
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  const Decimal shortest = Shortest(value);
  const std::string fixed = FixedForm(shortest);
  const std::string exponent = ExponentForm(shortest);
  const std::string& shorter = exponent.size() < fixed.size() ? exponent : fixed;
  return (std::signbit(value) ? "-" : "") + shorter;
}

}  // namespace irotsumi

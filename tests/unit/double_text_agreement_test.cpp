// The strtod-and-printf build of the double conversions, which the browser
// build uses, must give the texts and values that <charconv> gives here.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/double_text.h"

namespace irotsumi {
namespace {

// Whole values are written in fixed notation, so 1e21 comes out as a 1 with 21 zeros and not as an
// exponent; fractions take the shortest form that reads back. Infinities and NaN fail isfinite and
// go the second way.
std::string CharconvText(double value) {
  // The greatest double has 309 digits before the point, so 400 characters hold even its negative
  // in fixed notation and the result code goes unread.
  std::array<char, 400> buffer{};
  const bool whole = std::isfinite(value) && std::trunc(value) == value;
  const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> CharconvValue(const std::string& numeral) {
  double value = 0;
  const auto result = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
  // from_chars stops at the first character it cannot use: "12x" would give 12 with the pointer
  // left on the x. Only a numeral used up to its end counts, and one out of a double's range gives
  // nothing.
  if (result.ec != std::errc{} || result.ptr != numeral.data() + numeral.size())
    return std::nullopt;
  return value;
}

// Doubles of every kind the steppers can meet: any bit pattern, those
// beside a power of two (where the doubles below lie closer than those
// above), fractions with few binary digits, and short decimals.
std::vector<double> Values() {
  // The fixed seed makes each run meet the same values, so a failure can be repeated.
  std::mt19937_64 random(20261214);
  std::vector<double> values = {0.5,
                                -0.5,
                                0.1,
                                0.3,
                                1e-7,
                                1.5e-7,
                                1e21 + 0.5,
                                123456.789,
                                5e-324,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max()};
  for (int k = 0; k < 20000; ++k) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  // The exponents run from the smallest subnormal, 2^-1074, to the greatest power of two a double
  // holds. At -1074 the neighbour towards zero is 0 itself, so its negation puts -0.0 among the
  // values.
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308),
                                 -std::nextafter(power, 0.0)});
  }
  for (int k = 0; k < 20000; ++k) {
    // Multiples of 1/1024, from -1000 to just below 953.125, are exact in binary.
    values.push_back(static_cast<double>(random() % 2000000) / 1024 - 1000);
    values.push_back(static_cast<double>(random() % 100000) / 1000);
    values.push_back(static_cast<double>(random() % 100000) * std::pow(10.0, k % 40 - 20));
  }
  return values;
}

TEST(DoubleText, WritesAsCharconvDoes) {
  for (const double value : Values()) {
    // ASSERT ends the test at the first mismatch instead of printing tens of thousands.
    ASSERT_EQ(WriteDecimal(value), CharconvText(value)) << CharconvText(value);
  }
}

TEST(DoubleText, ReadsAsCharconvDoes) {
  // Two of these lie just either side of half the smallest double, and others just within and
  // beyond the greatest.
  std::vector<std::string> numerals = {"1e-400",
                                       "4e-320",
                                       "2.4703282292062327e-324",
                                       "2.4703282292062328e-324",
                                       "1.8e308",
                                       "1.7976931348623159e308",
                                       "1.7976931348623157e308",
                                       "0e999999",
                                       "0.000",
                                       "-0",
                                       "1.",
                                       ".5",
                                       "-.5e-3",
                                       std::string(400, '9'),
                                       "0." + std::string(400, '0') + "1"};
  for (const double value : Values()) numerals.push_back(CharconvText(value));
  for (const std::string& numeral : numerals) {
    const std::optional<double> read = ReadDecimal(numeral);
    const std::optional<double> expected = CharconvValue(numeral);
    ASSERT_EQ(read.has_value(), expected.has_value()) << numeral.substr(0, 60);
    if (read) {
      // Comparing bytes tells -0 from 0, which == would call equal.
      ASSERT_EQ(std::memcmp(&*read, &*expected, sizeof(double)), 0) << numeral.substr(0, 60);
    }
  }
}

}  // namespace
}  // namespace irotsumi

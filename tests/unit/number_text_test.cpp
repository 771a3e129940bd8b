/*
 * Checks the two directions between a number and its text: ReadNumberText gives a double, or
 * nothing when the text as a whole is no decimal numeral, and WriteNumberText gives the text for a
 * double. Tables of cases fix each direction by itself, and the last test joins them by reading
 * back what was written. The traces name the failing row, since the checks sit in shared loops.
 */
#include "rules/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace irotsumi {
namespace {

struct ReadCase {
  const char* text;
  double value;
};

// Spaces, ASCII or ideographic, may stand around the numeral, and digits, signs and the point may
// be full-width. Leading zeros do not change the base: "0010" is ten.
TEST(ReadNumberText, AcceptsDecimalNumeralsInAsciiAndFullWidth) {
  const ReadCase cases[] = {
      {"1", 1},
      {"10", 10},
      {"0010", 10},
      {"100", 100},
      {"+3", 3},
      {"-3", -3},
      {"2.5", 2.5},
      {"-2.5", -2.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"3.", 3},
      {"1e1", 10},
      {"1E+1", 10},
      {"25e-1", 2.5},
      {"0.1", 0.1},
      {" 7", 7},
      {"7  ", 7},
      {"\u3000"
       "7"
       "\u3000",
       7},  // ideographic spaces
      {"\u3000 8 \u3000", 8},
      {"\uFF11\uFF10", 10},         // １０
      {"\uFF0D\uFF13", -3},         // －３
      {"\uFF0B\uFF11", 1},          // ＋１
      {"\uFF12\uFF0E\uFF15", 2.5},  // ２．５
      {"\u3000\uFF15\u3000", 5},    // 　５　
      {"1e308", 1e308},
      {"-1.7976931348623157e308", -1.7976931348623157e308},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = ReadNumberText(c.text);
    // ASSERT leaves the test here, because reading an empty optional below would be undefined.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
  }
}

// The refusals include words and forms that common parsers take, such as "inf", "nan" and "0x10",
// numbers too great for a double, spaces inside a numeral, and UTF-8 sequences cut short.
TEST(ReadNumberText, RefusesEverythingThatIsNoDecimalNumeral) {
  // These are std::string and not char pointers because the last one holds a NUL after its 1; the
  // given length of 2 keeps it, where a C string would end and read as a good "1".
  const std::string cases[] = {
      "",         " ",
      "\u3000",   "abc",
      "a1",       "1a",
      "inf",      "-inf",
      "infinity", "nan",
      "NaN",      "0x10",
      "0b1",      "1e400",
      "-1e400",   "1e99999999999999999999",
      "1 0",      "1\u30000",
      "+-1",      "--1",
      "+",        "-",
      ".",        "-.",
      "1e",       "1e+",
      "e5",       "1.2.3",
      "1,000",    "1_000",
      "\uFF41",    // ａ
      "\u4E00",    // 一
      "\xEF\xBC",  // a full-width form cut short
      "1\xEF",    std::string("1\0", 2),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadNumberText(text), std::nullopt);
  }
}

TEST(ReadNumberText, SurvivesAMegabyteOfText) {
  const std::size_t megabyte = 1 << 20;
  EXPECT_EQ(ReadNumberText(std::string(megabyte, 'a')), std::nullopt);
  EXPECT_EQ(ReadNumberText(std::string(megabyte, ' ')), std::nullopt);
  EXPECT_EQ(ReadNumberText(std::string(megabyte, '1')), std::nullopt);  // beyond a double
  // Only the very last character spoils this numeral, so the whole text has to be looked at.
  EXPECT_EQ(ReadNumberText(std::string(megabyte, '0') + "x"), std::nullopt);

  std::string full_width_ones;
  // U+FF11 takes three bytes in UTF-8, so 349525 of them make just under a megabyte of text.
  for (std::size_t k = 0; k < megabyte / 3; ++k) full_width_ones += "\uFF11";
  EXPECT_EQ(ReadNumberText(full_width_ones), std::nullopt);

  // Length alone is no ground for refusal: a megabyte of leading zeros still leaves 7, and one of
  // zeros after the point leaves 1.
  EXPECT_EQ(ReadNumberText(std::string(megabyte, '0') + "7"), 7);
  EXPECT_EQ(ReadNumberText("1." + std::string(megabyte, '0')), 1);
}

TEST(WriteNumberText, WritesWholeNumbersAsPlainDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},
               {-0.0, "0"},
               {1, "1"},
               {2, "2"},
               {99, "99"},
               {100, "100"},
               {101, "101"},
               {-2, "-2"},
               {-4, "-4"},
               {1e6, "1000000"},
               {1e21, "1000000000000000000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WriteNumberText(c.value), c.text);
  }
}

// 0.1 + 0.2 needs all 17 digits, because "0.3" would read back as a different double.
TEST(WriteNumberText, WritesFractionsAsTheShortestDecimalThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3.5, "3.5"},   {0.5, "0.5"},   {100.5, "100.5"}, {-0.5, "-0.5"},
      {98.5, "98.5"}, {1.25, "1.25"}, {0.1, "0.1"},     {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WriteNumberText(c.value), c.text);
  }
}

// The sign of a zero is dropped here, while the texts that WriteDecimal is held to keep it as
// "-0".
TEST(WriteNumberText, NeverWritesMinusZero) {
  EXPECT_EQ(WriteNumberText(-0.0), "0");
  EXPECT_EQ(WriteNumberText(0.5 - 0.5), "0");
  EXPECT_EQ(WriteNumberText(-1.0 + 1.0), "0");
}

TEST(WriteNumberText, GivesBackTheSameNumberWhenReadAgain) {
  const double max = std::numeric_limits<double>::max();
  // The large values sit where doubles grow coarse: 4503599627370495.5 is the last one with a
  // fraction, and from 9007199254740992 the next double is 2 away.
  const double values[] = {0.1,
                           1.0 / 3,
                           2.0 / 3,
                           -7.0 / 3,
                           99.99999999999999,
                           100.00000000000001,
                           123456789.125,
                           4503599627370495.5,
                           9007199254740992.0,
                           9007199254740994.0,
                           1e23,
                           -1e23,
                           1e300,
                           max,
                           -max,
                           std::nextafter(max, 0.0),
                           1e-7,
                           1e-300,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min()};
  for (double value : values) {
    SCOPED_TRACE(value);
    const std::string text = WriteNumberText(value);
    SCOPED_TRACE(text);
    const std::optional<double> read = ReadNumberText(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, value);
    // A whole number, even 1e300, must be digits with at most a minus sign; fractions such as 1e-7
    // are free to use an exponent.
    if (std::trunc(value) == value) {
      EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace irotsumi

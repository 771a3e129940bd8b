#include "number_text.h"

#include "double_text.h"

namespace irotsumi {
namespace {

// The ASCII character a full-width form stands for, or 0. Full-width
// forms in UTF-8 are EF BC xx; the ideographic space is E3 80 80.
char AsciiOfFullWidth(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  if (at + 3 > text.size()) return 0;
  length = 3;
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return ' ';
  if (byte(0) != 0xEF || byte(1) != 0xBC) return 0;
  const unsigned char last = byte(2);
  if (last >= 0x90 && last <= 0x99) return static_cast<char>('0' + (last - 0x90));
  if (last == 0x8B) return '+';
  if (last == 0x8D) return '-';
  if (last == 0x8E) return '.';
  return 0;
}

// The text with full-width forms turned into ASCII, or nullopt when it
// holds any other character that no numeral uses.
std::optional<std::string> ToAscii(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      ascii.push_back(static_cast<char>(byte));
      ++at;
      continue;
    }
    std::size_t length = 0;
    const char ascii_char = AsciiOfFullWidth(text, at, length);
    if (ascii_char == 0) return std::nullopt;
    ascii.push_back(ascii_char);
    at += length;
  }
  return ascii;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when `numeral` is exactly: [sign] (digits [. [digits]] | . digits)
// [(e|E) [sign] digits].
bool IsDecimalNumeral(std::string_view numeral) {
  std::size_t at = 0;
  const auto skip_digits = [&] {
    const std::size_t start = at;
    while (at < numeral.size() && IsDigit(numeral[at])) ++at;
    return at - start;
  };
  const auto skip_sign = [&] {
    if (at < numeral.size() && (numeral[at] == '+' || numeral[at] == '-')) ++at;
  };
  skip_sign();
  std::size_t mantissa_digits = skip_digits();
  if (at < numeral.size() && numeral[at] == '.') {
    ++at;
    mantissa_digits += skip_digits();
  }
  if (mantissa_digits == 0) return false;
  if (at < numeral.size() && (numeral[at] == 'e' || numeral[at] == 'E')) {
    ++at;
    skip_sign();
    if (skip_digits() == 0) return false;
  }
  return at == numeral.size();
}

}  // namespace

std::optional<double> ReadNumberText(std::string_view text) {
  const std::optional<std::string> ascii = ToAscii(text);
  if (!ascii) return std::nullopt;
  std::string_view numeral = *ascii;
  const std::size_t first = numeral.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  numeral = numeral.substr(first, numeral.find_last_not_of(' ') - first + 1);
  if (!IsDecimalNumeral(numeral)) return std::nullopt;

  // The conversion takes no plus sign; the grammar above has checked the rest.
  if (numeral.front() == '+') numeral.remove_prefix(1);
  return ReadDecimal(numeral);
}

std::string WriteNumberText(double value) {
  if (value == 0) value = 0;  // never write "-0"
  return WriteDecimal(value);
}

}  // namespace irotsumi

// The double conversions on <charconv>, where it has them for double.

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "double_text.h"

namespace irotsumi {

std::optional<double> ReadDecimal(std::string_view numeral) {
  double value = 0;
  const auto [end, error] = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
  if (error != std::errc{} || end != numeral.data() + numeral.size()) return std::nullopt;
  return value;
}

std::string WriteDecimal(double value) {
  // Room for the longest whole double in plain digits (309 digits and a sign).
  std::array<char, 400> buffer{};
  const bool whole = std::isfinite(value) && std::trunc(value) == value;
  const auto [end, error] =
      whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                            std::chars_format::fixed)
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc{}) return {};
  return std::string(buffer.data(), end);
}

}  // namespace irotsumi

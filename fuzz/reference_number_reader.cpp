#include "reference_number_reader.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace irotsumi::fuzzing {
namespace {

// Decodes one UTF-8 code point starting at `at`; nullopt on any malformed,
// overlong or surrogate sequence, so that only well-formed text can ever
// reach the state machine.
std::optional<char32_t> DecodeCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int trailing = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    trailing = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    trailing = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    trailing = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int k = 0; k < trailing; ++k) {
    if (at >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < smallest[trailing] || code > 0x10FFFF) return std::nullopt;
  if (code >= 0xD800 && code <= 0xDFFF) return std::nullopt;
  return code;
}

// What a code point is to a numeral. The full-width forms are the ones a
// Japanese input method types.
enum Kind { Space, Sign, Digit, Point, Exponent, Other, KindCount };

Kind KindOf(char32_t code, char& ascii) {
  if (code >= U'０' && code <= U'９') code = U'0' + (code - U'０');
  if (code == U'＋') code = U'+';
  if (code == U'－') code = U'-';
  if (code == U'．') code = U'.';
  if (code == U'　') code = U' ';
  ascii = static_cast<char>(code);
  if (code == U' ') return Space;
  if (code == U'+' || code == U'-') return Sign;
  if (code >= U'0' && code <= U'9') return Digit;
  if (code == U'.') return Point;
  if (code == U'e' || code == U'E') return Exponent;
  return Other;
}

// The states of a numeral: [spaces] [sign] mantissa [exponent] [spaces],
// where the mantissa is digits with an optional point and fraction ("1",
// "1.", "1.5") or a point and a fraction (".5").
enum State {
  Reject,
  Lead,        // only spaces so far
  Signed,      // a sign
  Whole,       // digits                     accepting
  WholePoint,  // digits and a point         accepting
  LonePoint,   // a point with no digit before it
  Fraction,    // digits after a point       accepting
  ExpMark,     // e or E
  ExpSigned,   // e and a sign
  ExpDigits,   // the exponent's digits      accepting
  Trail,       // spaces after a numeral     accepting
  StateCount
};

constexpr bool Accepting(State state) {
  return state == Whole || state == WholePoint || state == Fraction || state == ExpDigits ||
         state == Trail;
}

// clang-format off
//                    Space      Sign       Digit      Point       Exponent   Other
constexpr State Next[StateCount][KindCount] = {
    /* Reject     */ {Reject,    Reject,    Reject,    Reject,     Reject,    Reject},
    /* Lead       */ {Lead,      Signed,    Whole,     LonePoint,  Reject,    Reject},
    /* Signed     */ {Reject,    Reject,    Whole,     LonePoint,  Reject,    Reject},
    /* Whole      */ {Trail,     Reject,    Whole,     WholePoint, ExpMark,   Reject},
    /* WholePoint */ {Trail,     Reject,    Fraction,  Reject,     ExpMark,   Reject},
    /* LonePoint  */ {Reject,    Reject,    Fraction,  Reject,     Reject,    Reject},
    /* Fraction   */ {Trail,     Reject,    Fraction,  Reject,     ExpMark,   Reject},
    /* ExpMark    */ {Reject,    ExpSigned, ExpDigits, Reject,     Reject,    Reject},
    /* ExpSigned  */ {Reject,    Reject,    ExpDigits, Reject,     Reject,    Reject},
    /* ExpDigits  */ {Trail,     Reject,    ExpDigits, Reject,     Reject,    Reject},
    /* Trail      */ {Trail,     Reject,    Reject,    Reject,     Reject,    Reject},
};
// clang-format on

constexpr bool InMantissa(State state) {
  return state == Whole || state == WholePoint || state == Fraction;
}

}  // namespace

std::optional<double> ReferenceReadNumber(std::string_view text) {
  State state = Lead;
  std::string numeral;  // the numeral in ASCII, without the spaces
  bool nonzero_mantissa = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> code = DecodeCodePoint(text, at);
    if (!code) return std::nullopt;
    char ascii = 0;
    const Kind kind = KindOf(*code, ascii);
    state = Next[state][kind];
    if (state == Reject) return std::nullopt;
    if (kind == Space) continue;
    numeral.push_back(ascii);
    if (InMantissa(state) && kind == Digit && ascii != '0') nonzero_mantissa = true;
  }
  if (!Accepting(state)) return std::nullopt;

  // The grammar has ruled out everything else strtod would take (hex,
  // "inf", "nan"). A value beyond the largest double, or a non-zero numeral
  // too small for even the smallest one, is out of range.
  const double value = std::strtod(numeral.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  if (value == 0 && nonzero_mantissa) return std::nullopt;
  return value;
}

}  // namespace irotsumi::fuzzing

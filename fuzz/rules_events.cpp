/*
 * Turns raw bytes into events, one opcode byte and its operands at a time, and describes events
 * for failure messages. Next moves a single cursor through Byte and Text, which both tolerate
 * running out of input, so an event cut off at the end still decodes. Ticks and repeated text draw
 * on budgets that last as long as the reader, which bounds the work one input can ask for.
 */
#include "rules_events.h"

#include <algorithm>

namespace irotsumi::fuzzing {
namespace {

constexpr std::size_t LongestText = 1 << 20;

int Take(int wanted, int& left) {
  const int taken = std::min(wanted, left);
  left -= taken;
  return taken;
}

}  // namespace

std::uint8_t EventReader::Byte() {
  return at_ < bytes_.size() ? bytes_[at_++] : 0;
}

std::string EventReader::Text(std::size_t length) {
  // The cursor never passes the end, so the subtraction cannot wrap; too large a length just gives
  // a shorter text.
  length = std::min(length, bytes_.size() - at_);
  std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
  at_ += length;
  return text;
}

bool EventReader::Next(Event& event) {
  if (at_ >= bytes_.size()) return false;
  const std::uint8_t code = Byte();
  // The caller may pass the same Event again, and the repeat case appends to its text, so old
  // values must go first.
  event = Event{};
  if (code < 0x18) {
    event.kind = code < 0x08   ? EventKind::PressAndClickPalette
                 : code < 0x10 ? EventKind::PressPalette
                               : EventKind::ClickPalette;
    event.slot = PaletteSlots[code & 0x07];
    return true;
  }
  switch (code) {
    case 0x18:
      event.kind = EventKind::SetPuzzle;
      return true;
    case 0x19:
      event.kind = EventKind::StepUp;
      return true;
    case 0x1A:
      event.kind = EventKind::StepDown;
      return true;
    case 0x1B:
      event.kind = EventKind::ToggleAnswers;
      return true;
    case 0x1D: {
      event.kind = EventKind::Ticks;
      // Read in its own statement because C++ does not fix the order of two Byte calls within one
      // sum. Bytes 1D 01 02 ask for 258 ticks; once the budget is spent the count is 0.
      const int high = Byte();
      event.count = Take(high * 256 + Byte(), ticks_left_);
      return true;
    }
    case 0x1E:
      event.kind = EventKind::TypePuzzleNumber;
      break;
    case 0x1F:
      event.kind = EventKind::AppendPuzzleNumber;
      break;
    case 0x20:
      event.kind = EventKind::TypeMistakeText;
      break;
    case 0x21:
      event.kind = EventKind::TypeTimeText;
      break;
    case 0x22: {
      event.kind = EventKind::TypePuzzleNumber;
      const int high = Byte();
      const std::size_t repeats = static_cast<std::size_t>(high * 256 + Byte());
      const std::string piece = Text(Byte());
      const std::size_t longest = std::min(LongestText, repeated_text_left_);
      // Adds whole copies only: 255-byte pieces stop at 4112 copies, leaving 16 bytes of a full
      // budget. The text never outgrows the budget, so the subtraction below cannot wrap.
      for (std::size_t k = 0; k < repeats && event.text.size() + piece.size() <= longest; ++k)
        event.text += piece;
      repeated_text_left_ -= event.text.size();
      return true;
    }
    default:
      if (code < 0x40) {
        event.kind = EventKind::Ticks;
        event.count = Take(1, ticks_left_);
      } else {
        event.kind = EventKind::ClickCell;
        event.cell = static_cast<CellIndex>((code - 0x40) % CellCount);
      }
      return true;
  }
  // Shared tail of the four cases that break: a length byte, then that many bytes.
  event.text = Text(Byte());
  return true;
}

std::string Describe(const Event& event) {
  const std::string slot = " " + std::to_string(event.slot);
  const std::string text = " (" + std::to_string(event.text.size()) + " bytes)";
  switch (event.kind) {
    case EventKind::PressAndClickPalette:
      return "PressAndClickPalette" + slot;
    case EventKind::PressPalette:
      return "PressPalette" + slot;
    case EventKind::ClickPalette:
      return "ClickPalette" + slot;
    case EventKind::SetPuzzle:
      return "SetPuzzle";
    case EventKind::StepUp:
      return "StepUp";
    case EventKind::StepDown:
      return "StepDown";
    case EventKind::ToggleAnswers:
      return "ToggleAnswers";
    case EventKind::Ticks:
      return "Ticks " + std::to_string(event.count);
    case EventKind::TypePuzzleNumber:
      return "TypePuzzleNumber" + text;
    case EventKind::AppendPuzzleNumber:
      return "AppendPuzzleNumber" + text;
    case EventKind::TypeMistakeText:
      return "TypeMistakeText" + text;
    case EventKind::TypeTimeText:
      return "TypeTimeText" + text;
    case EventKind::ClickCell:
      return "ClickCell " + std::to_string(event.cell);
  }
  return "?";
}

}  // namespace irotsumi::fuzzing

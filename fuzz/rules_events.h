#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/board.h"
#include "model/palette.h"

namespace irotsumi::fuzzing {

// What the window can send to the rules, and what the player can type.
enum class EventKind {
  PressAndClickPalette,  // a full click on palette box `slot`
  PressPalette,          // a press released outside the box: no click
  ClickPalette,          // the click that completes an earlier press
  SetPuzzle,
  StepUp,
  StepDown,
  ToggleAnswers,
  Ticks,               // `count` ticks of the clock, delivered while it runs
  TypePuzzleNumber,    // the puzzle-number box's text becomes `text`
  AppendPuzzleNumber,  // `text` typed at the end of the puzzle-number box
  TypeMistakeText,     // typed into the mistake-count box, which nothing reads
  TypeTimeText,        // typed into the time box, which nothing reads
  ClickCell,
};

struct Event {
  EventKind kind = EventKind::ClickCell;
  PaletteSlot slot = 0;
  CellIndex cell = 0;
  int count = 0;
  std::string text;
};

// Decodes a byte string into events, one opcode byte each; the seeds in
// corpus/rules_fuzzer/ are written in this encoding:
//   00-07  press and click palette slot 0..6, 9     08-0F  press only
//   10-17  click only                               18     set-up
//   19 ▲   1A ▼   1B show-answer                     1C     one tick
//   1D hi lo           hi*256+lo ticks
//   1E n bytes[n]      puzzle-number text becomes the n bytes
//   1F n bytes[n]      the n bytes typed at the end of the puzzle-number text
//   20 n bytes[n]      mistake-count text     21 n bytes[n]  time text
//   22 hi lo n bytes[n]  puzzle-number text becomes the n bytes repeated
//                        hi*256+lo times (at most 1 MiB)
//   23-3F  one tick
//   40-FF  click cell (byte - 0x40) mod 49
// One input asks for at most 40,000 ticks and 1 MiB of repeated text in
// all: enough to reach the top of the clock and to type a megabyte, few
// enough that every input plays in a fraction of a second.
class EventReader {
 public:
  explicit EventReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The next event, or false when the bytes are used up.
  bool Next(Event& event);

 private:
  std::uint8_t Byte();
  std::string Text(std::size_t length);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  int ticks_left_ = 40'000;
  std::size_t repeated_text_left_ = 1 << 20;
};

// A short description for failure messages, like "ClickCell 17".
std::string Describe(const Event& event);

}  // namespace irotsumi::fuzzing

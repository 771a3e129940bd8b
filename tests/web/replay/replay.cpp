// Replays the fuzzers' seeds and prints everything the rules answer, so
// that the native build and the WebAssembly build can be compared byte for
// byte: the same rules must give the same answers in both.
//
//   web-replay numbers FILE...   each file a puzzle-number text: the value
//                                read, and the texts the steppers would write
//   web-replay games FILE...     each file a game as window events
//                                (fuzz/rules_events.h): every outcome, and
//                                both records after every event

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/rules_events.h"
#include "rules/game.h"
#include "rules/number_text.h"

namespace irotsumi {
namespace {

using fuzzing::Event;
using fuzzing::EventKind;

// A text as it can be compared: short ones whole, with their bytes
// escaped, long ones by their length, their start and a hash.
std::string Shown(std::string_view text) {
  // The text is put between quotes, so that an empty text or blanks at its ends can be seen in the
  // output.
  std::string shown = "\"";
  for (const char c : text.substr(0, 64)) {
    const auto byte = static_cast<unsigned char>(c);
    char escaped[8];
    // The byte is unsigned because a plain char may be negative from 0x80 up. Quotes and
    // backslashes are escaped as well, so that a backslash in the output always begins an escape;
    // the byte EF, for instance, prints as \xEF.
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\')
      shown.push_back(c);
    else {
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  shown += "\"";
  // The hash runs over the whole text, not just the part left out, so two long texts with the same
  // start and length still print differently unless their hashes collide. It works on 64-bit
  // unsigned arithmetic, which wraps around by definition.
  if (text.size() > 64) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    // Enough room: a 20-digit length, 16 hash digits and the fixed words come to 50 characters.
    char tail[64];
    std::snprintf(tail, sizeof tail, "... (%zu bytes, %016" PRIx64 ")", text.size(), hash);
    shown += tail;
  }
  return shown;
}

// Prints the bit pattern of a double, 1.0 being 3ff0000000000000. This shows a difference in the
// last bit, or between 0 and -0, that a rounded decimal could hide.
std::string BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char text[32];
  std::snprintf(text, sizeof text, "%016" PRIx64, bits);
  return text;
}

// Gives nothing if the file cannot be opened, and an empty string for an empty file, which is
// replayed like any other. Binary mode keeps line ends from being translated on platforms that do
// so.
std::optional<std::string> ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Prints the bits of the number that was read, then the texts written for the values one below, at
// and one above it. A file holding 5 gives the texts for 4, 5 and 6; the steppers' bounds play no
// part here.
void ReplayNumber(const std::string& text) {
  const std::optional<double> value = ReadNumberText(text);
  if (!value) {
    std::printf("  no number\n");
    return;
  }
  std::printf("  %s\n", BitsOf(*value).c_str());
  for (const double written : {*value - 1, *value, *value + 1})
    std::printf("  %s -> %s\n", BitsOf(written).c_str(), Shown(WriteNumberText(written)).c_str());
}

// Makes no sound and counts instead. The count is never set back, so PrintRecords shows the total
// since the game was made, and one event's beeps are the difference between two records.
class CountingBeep final : public BeepService {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

// Prints both records in full after an event, so that a difference shows at the event that caused
// it and not at some later outcome. Each cell appears as its colour, its answer colour and 1 or 0
// for a visible answer.
void PrintRecords(const Game& game, const CountingBeep& beep) {
  const FormModel& form = game.Form();
  const GameState& state = game.State();
  std::printf("  cells");
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    std::printf(" %08x/%08x/%d", form.CellColour[cell], form.AnswerColour[cell],
                form.AnswerVisible[cell] ? 1 : 0);
  std::printf("\n  palette");
  // Slots print in the order of PaletteSlots, so changing that order changes the output.
  for (const PaletteSlot slot : PaletteSlots) std::printf(" %08x", form.PaletteColour[slot]);
  std::printf("\n  number %s mistakes %s time %s status %s interval %d\n",
              Shown(form.PuzzleNumberText).c_str(), Shown(form.MistakeText).c_str(),
              Shown(form.TimeText).c_str(), Shown(form.StatusText).c_str(), form.ClockInterval);
  std::printf("  slot %d count %d empty %d seconds %d clock %s beeps %d\n", state.SelectedSlot,
              state.MistakeCount, state.EmptyCount, state.ElapsedSeconds,
              Shown(state.ClockText).c_str(), beep.count);
}

// Prints the part that the outcomes of these events share. The overloads below call it first and
// then add a line of their own.
void Print(const EventOutcome& outcome) {
  std::printf("  clock %d message %d\n", static_cast<int>(outcome.Clock), outcome.NewMessage);
}

void Print(const SetUpOutcome& outcome) {
  // The cast picks the overload for the shared part. Without it the call would choose this same
  // function again and never end.
  Print(static_cast<const EventOutcome&>(outcome));
  // A set-up that named no puzzle prints -1, which is not a puzzle number.
  std::printf("  puzzle %d named-none %s changed %s\n", outcome.Puzzle.value_or(-1),
              Shown(outcome.TextThatNamedNone).c_str(), outcome.CellsChanged.to_string().c_str());
}

void Print(const ColourChoiceOutcome& outcome) {
  Print(static_cast<const EventOutcome&>(outcome));
  std::printf("  colour %08x changed %d\n", outcome.Colour, outcome.SelectionChanged);
}

void Print(const CellClickOutcome& outcome) {
  Print(static_cast<const EventOutcome&>(outcome));
  std::printf("  touch %d cell %d colour %08x count %d tenth %d solved %d time %s\n",
              static_cast<int>(outcome.What), outcome.Cell, outcome.Colour, outcome.WrongTouches,
              outcome.TenthWrongTouch, outcome.Solved, Shown(outcome.SolvedTime).c_str());
}

void Print(const AnswersOutcome& outcome) {
  Print(static_cast<const EventOutcome&>(outcome));
  std::printf("  shown %d\n", outcome.Shown);
}

void Print(const StepOutcome& outcome) {
  Print(static_cast<const EventOutcome&>(outcome));
  std::printf("  stepped %d\n", outcome.Stepped);
}

// Plays one event as the window would; ticks come only while the clock runs.
void Play(Game& game, const Event& event) {
  switch (event.kind) {
    case EventKind::PressAndClickPalette:
      // The press comes before the click, as with a real mouse button, and its result is printed
      // too.
      std::printf("  pressed %d\n", game.PressPaletteBox(event.slot));
      return Print(game.ClickPaletteBox(event.slot));
    case EventKind::PressPalette:
      std::printf("  pressed %d\n", game.PressPaletteBox(event.slot));
      return;
    case EventKind::ClickPalette:
      return Print(game.ClickPaletteBox(event.slot));
    case EventKind::SetPuzzle:
      return Print(game.ClickSetUp());
    case EventKind::StepUp:
      return Print(game.ClickStepUp());
    case EventKind::StepDown:
      return Print(game.ClickStepDown());
    case EventKind::ToggleAnswers:
      return Print(game.ClickShowAnswers());
    case EventKind::Ticks:
      // The interval is looked at before every tick, so a run of ticks ends as soon as the clock
      // stands still, and prints nothing if it was not running.
      for (int tick = 0; tick < event.count && game.Form().ClockInterval != 0; ++tick) {
        const TickOutcome outcome = game.Tick();
        std::printf("  tick %d %d %s\n", outcome.Seconds, static_cast<int>(outcome.Clock),
                    Shown(game.Form().TimeText).c_str());
      }
      return;
    case EventKind::TypePuzzleNumber:
      return game.Type(TextBox::PuzzleNumber, event.text);
    case EventKind::AppendPuzzleNumber:
      // Adds to the text now in the box, so several of these events in a row build up a text
      // longer than any one of them carries.
      return game.Type(TextBox::PuzzleNumber, game.Form().PuzzleNumberText + event.text);
    case EventKind::TypeMistakeText:
      return game.Type(TextBox::WrongTouches, event.text);
    case EventKind::TypeTimeText:
      return game.Type(TextBox::Time, event.text);
    case EventKind::ClickCell:
      return Print(game.ClickCell(event.cell));
  }
}

// Replays one game from the bytes of a file, printing each event before it is played and the
// records after it.
void ReplayGame(const std::string& bytes) {
  // Declared before the game that is built on it, so it is destroyed after the game.
  CountingBeep beep;
  Game game(beep);
  std::printf("load\n");
  // Loading comes before the first event, and its outcome and the records it leaves are printed
  // too.
  Print(game.Load());
  PrintRecords(game, beep);
  fuzzing::EventReader events({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  Event event;
  // Next fills the same Event object again for each turn of the loop and ends the game by
  // returning false.
  while (events.Next(event)) {
    std::printf("%s\n", fuzzing::Describe(event).c_str());
    Play(game, event);
    PrintRecords(game, beep);
  }
}

}  // namespace
}  // namespace irotsumi

// Returns 2 for a wrong command line and 1 at the first file that cannot be read, by which time
// the files before it have been printed. A mode without files prints nothing and returns 0.
int main(int argc, char* argv[]) {
  if (argc < 2 || (std::strcmp(argv[1], "numbers") != 0 && std::strcmp(argv[1], "games") != 0)) {
    std::fprintf(stderr, "usage: web-replay numbers|games FILE...\n");
    return 2;
  }
  const bool numbers = std::strcmp(argv[1], "numbers") == 0;
  for (int k = 2; k < argc; ++k) {
    const std::optional<std::string> bytes = irotsumi::ReadFile(argv[k]);
    if (!bytes) {
      std::fprintf(stderr, "web-replay: cannot read %s\n", argv[k]);
      return 1;
    }
    // The file's own name, so that both builds print the same line
    // wherever they find it.
    const char* name = std::strrchr(argv[k], '/');
    // strrchr gives null for a path without a slash, and then the whole argument is the name;
    // "seeds/a" prints as "== a".
    std::printf("== %s\n", name ? name + 1 : argv[k]);
    if (numbers)
      irotsumi::ReplayNumber(*bytes);
    else
      irotsumi::ReplayGame(*bytes);
  }
  return 0;
}

#pragma once

#include <optional>
#include <string>

// What the page's module asks of the page (page_library.js): every write
// to the document, the clock and the beep. Nothing else crosses.
namespace irotsumi::page {

// An element the module writes to, looked up by its id once and kept by
// the page: each write then names it by this small number.
using Element = int;
Element Keep(const std::string& id);

// A text box's value, set only where it differs, so that the player's
// cursor and selection survive.
void SetValue(Element box, const std::string& text);
// A label's text.
void SetText(Element label, const std::string& text);
// A cell or palette box and the name a screen reader reads for it, in one
// call; a null text leaves that part as it is.
void ShowBox(Element box, const char* css_colour, const char* name);
// A cell's answer swatch: its colour (null: as it is) and whether it shows
// (none: as it is).
void ShowSwatch(Element swatch, const char* css_colour, std::optional<bool> shown);
// While one lives, every write, the clock and the sound are dropped: a
// rehearsal of the game's events on a game of its own shows nothing.
class WritesDropped {
 public:
  WritesDropped();
  ~WritesDropped();
  WritesDropped(const WritesDropped&) = delete;
  WritesDropped& operator=(const WritesDropped&) = delete;
};

// The clock: ticks every `interval` ms from now on, or none for 0.
void RunClock(int interval);
void Beep();
// Said through the polite live region.
void Announce(const std::string& text);

}  // namespace irotsumi::page

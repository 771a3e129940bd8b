#pragma once

#include <string>

// What the page's module asks of the page (page_library.js): every write
// to the document, the clock and the beep. Nothing else crosses.
namespace irotsumi::page {

// A text box's value, set only where it differs, so that the player's
// cursor and selection survive.
void SetValue(const std::string& id, const std::string& text);
// A label's text.
void SetText(const std::string& id, const std::string& text);
void SetBackground(const std::string& id, const std::string& css_colour);
void SetShown(const std::string& id, bool shown);
// The name a screen reader reads.
void SetName(const std::string& id, const std::string& name);
// The clock: ticks every `interval` ms from now on, or none for 0.
void RunClock(int interval);
void Beep();
// Said through the polite live region.
void Announce(const std::string& text);

}  // namespace irotsumi::page

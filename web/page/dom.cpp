/*
 * Passes each request on to the page's script, unless writes are being dropped. One flag, shared
 * by all the functions here, decides that, so the game's code runs the same way in a rehearsal.
 * Texts cross as pointers lent for the length of the call.
 */
#include "dom.h"

#include "page_elements.h"

// The page's side, in page_library.js.
extern "C" {
int irotsumi_keep(const char* id);
void irotsumi_set_value(int box, const char* text);
void irotsumi_set_text(int label, const char* text);
void irotsumi_show_box(int box, const char* css_colour, const char* name);
void irotsumi_show_swatch(int swatch, const char* css_colour, int shown);
void irotsumi_run_clock(int interval);
void irotsumi_beep();
void irotsumi_announce(const char* id, const char* text);
}

namespace irotsumi::page {
namespace {

// A flag, not a count: with two WritesDropped alive, the end of either lets writes through again.
bool dropped = false;

}  // namespace

WritesDropped::WritesDropped() {
  dropped = true;
}
WritesDropped::~WritesDropped() {
  dropped = false;
}

// An element kept while writes are dropped is -1 and names nothing on the page.
Element Keep(const std::string& id) {
  return dropped ? -1 : irotsumi_keep(id.c_str());
}
void SetValue(Element box, const std::string& text) {
  if (!dropped) irotsumi_set_value(box, text.c_str());
}
void SetText(Element label, const std::string& text) {
  if (!dropped) irotsumi_set_text(label, text.c_str());
}
void ShowBox(Element box, const char* css_colour, const char* name) {
  if (!dropped) irotsumi_show_box(box, css_colour, name);
}
// The optional crosses as a number: 1 shown, 0 hidden, -1 as it is.
void ShowSwatch(Element swatch, const char* css_colour, std::optional<bool> shown) {
  if (!dropped) irotsumi_show_swatch(swatch, css_colour, shown ? (*shown ? 1 : 0) : -1);
}
void RunClock(int interval) {
  if (!dropped) irotsumi_run_clock(interval);
}
void Beep() {
  if (!dropped) irotsumi_beep();
}
void Announce(const std::string& text) {
  if (!dropped) irotsumi_announce(LiveRegionId, text.c_str());
}

}  // namespace irotsumi::page

/*
 * Passes each request for the page on to a C function that the page's script supplies. Strings
 * cross as pointers to null-terminated text owned by the caller.
 */
#include "dom.h"

#include "page_elements.h"

// The page's side, in page_library.js.
extern "C" {
// C linkage keeps these names unmangled, so they must match the script's names exactly.
void irotsumi_set_value(const char* id, const char* text);
void irotsumi_set_text(const char* id, const char* text);
void irotsumi_set_background(const char* id, const char* css_colour);
void irotsumi_set_shown(const char* id, int shown);
void irotsumi_set_name(const char* id, const char* name);
void irotsumi_run_clock(int interval);
void irotsumi_beep();
void irotsumi_announce(const char* id, const char* text);
}

namespace irotsumi::page {

void SetValue(const std::string& id, const std::string& text) {
  // The pointers hold only while the caller's strings live, so the script's side must read the
  // text before it returns.
  irotsumi_set_value(id.c_str(), text.c_str());
}
void SetText(const std::string& id, const std::string& text) {
  irotsumi_set_text(id.c_str(), text.c_str());
}
void SetBackground(const std::string& id, const std::string& css_colour) {
  irotsumi_set_background(id.c_str(), css_colour.c_str());
}
void SetShown(const std::string& id, bool shown) {
  irotsumi_set_shown(id.c_str(), shown ? 1 : 0);
}
void SetName(const std::string& id, const std::string& name) {
  irotsumi_set_name(id.c_str(), name.c_str());
}
void RunClock(int interval) {
  irotsumi_run_clock(interval);
}
void Beep() {
  irotsumi_beep();
}
void Announce(const std::string& text) {
  // The caller gives no id: every announcement goes to the one live region.
  irotsumi_announce(LiveRegionId, text.c_str());
}

}  // namespace irotsumi::page

// What the page's event listeners call (page_events.js): one function for
// each event the desktop window binds.

#include <emscripten/emscripten.h>

#include "design/control_designs.h"
#include "page_game.h"
#include "rehearsal.h"

namespace {

irotsumi::page::PageGame& TheGame() {
  static irotsumi::page::PageGame game;
  return game;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void irotsumi_start() {
  TheGame().Start();
}
EMSCRIPTEN_KEEPALIVE void irotsumi_rehearse() {
  irotsumi::page::Rehearse();
}
EMSCRIPTEN_KEEPALIVE void irotsumi_click_set_up() {
  TheGame().ClickSetUp();
}
EMSCRIPTEN_KEEPALIVE void irotsumi_click_show_answers() {
  TheGame().ClickShowAnswers();
}
EMSCRIPTEN_KEEPALIVE void irotsumi_click_step_up() {
  TheGame().ClickStepUp();
}
EMSCRIPTEN_KEEPALIVE void irotsumi_click_step_down() {
  TheGame().ClickStepDown();
}
EMSCRIPTEN_KEEPALIVE void irotsumi_press_palette_box(int slot) {
  TheGame().PressPaletteBox(static_cast<irotsumi::PaletteSlot>(slot));
}
EMSCRIPTEN_KEEPALIVE void irotsumi_click_palette_box(int slot) {
  TheGame().ClickPaletteBox(static_cast<irotsumi::PaletteSlot>(slot));
}
EMSCRIPTEN_KEEPALIVE void irotsumi_click_cell(int cell) {
  TheGame().ClickCell(static_cast<irotsumi::CellIndex>(cell));
}
EMSCRIPTEN_KEEPALIVE void irotsumi_tick() {
  TheGame().Tick();
}
// `box` as TextBox counts: 0 the puzzle number, 1 the wrong touches, 2 the time.
EMSCRIPTEN_KEEPALIVE void irotsumi_type(int box, const char* text) {
  if (box < 0 || static_cast<std::size_t>(box) >= irotsumi::design::TextBoxCount) return;
  TheGame().Type(static_cast<irotsumi::TextBox>(box), text);
}
}

#include "page_game.h"

#include "css_colour.h"
#include "design/control_designs.h"
#include "design/screen_change.h"
#include "design/spoken_texts.h"
#include "page_elements.h"

namespace irotsumi::page {
namespace {

// The new number is said after a step: the focus stays on the button.
void SayStepped(const StepOutcome& outcome, const FormModel& form) {
  if (outcome.Stepped) Announce(spoken::PuzzleNumberStepped(form.PuzzleNumberText));
}

// The text to write where it differs from what was written last, which it
// then becomes; null where it is the same.
const char* Changed(std::string& written, std::string text) {
  if (written == text) return nullptr;
  written = std::move(text);
  return written.c_str();
}

}  // namespace

void PageGame::Start() {
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    cells_[cell].element = Keep(CellId(cell));
    swatches_[cell].element = Keep(SwatchId(cell));
  }
  for (const PaletteSlot slot : PaletteSlots)
    palette_[BoxOfSlot(slot)].element = Keep(PaletteBoxId(slot));
  for (const design::TextBox& box : design::TextBoxes)
    text_boxes_[design::IndexOf(box.shows)] = Keep(TextBoxId(box.shows));
  status_ = Keep(StatusId);

  for (CellIndex cell = 0; cell < CellCount; ++cell) ShowCell(cell);
  for (const PaletteSlot slot : PaletteSlots) ShowPaletteBox(slot);
  for (const design::TextBox& box : design::TextBoxes)
    SetValue(text_boxes_[design::IndexOf(box.shows)], show_.TextShown(box.shows));
  Apply(game_.Load());
}

void PageGame::ClickSetUp() {
  Apply(game_.ClickSetUp());
}

void PageGame::ClickShowAnswers() {
  Apply(game_.ClickShowAnswers());
}

void PageGame::ClickStepUp() {
  const StepOutcome outcome = game_.ClickStepUp();
  Apply(outcome);
  SayStepped(outcome, game_.Form());
}

void PageGame::ClickStepDown() {
  const StepOutcome outcome = game_.ClickStepDown();
  Apply(outcome);
  SayStepped(outcome, game_.Form());
}

// A press chooses nothing visible yet: the click shows the choice.
void PageGame::PressPaletteBox(PaletteSlot slot) {
  game_.PressPaletteBox(slot);
}

void PageGame::ClickPaletteBox(PaletteSlot slot) {
  Apply(game_.ClickPaletteBox(slot));
}

void PageGame::ClickCell(CellIndex cell) {
  Apply(game_.ClickCell(cell));
}

// The tick changes only the time box and tells no one: a screen reader
// reads the box when the player moves to it.
void PageGame::Tick() {
  Apply(game_.Tick());
}

// Whatever the player types is in its field at once; the box shows it
// already.
void PageGame::Type(TextBox box, std::string text) {
  game_.Type(box, std::move(text));
  show_.Typed(box);
}

// Every event's outcome comes on the page here, as in the desktop window,
// as the show step gives it: the cells and the selection box, the boxes'
// new texts, a new message, the clock, and what the live region says.
template <typename Outcome>
void PageGame::Apply(const Outcome& outcome) {
  const ScreenChange change = show_.ChangeAfter(outcome);
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (change.cells[cell]) ShowCell(cell);
  if (change.selection) ShowPaletteBox(SelectionSlot);
  for (const design::TextBox& box : design::TextBoxes)
    if (const auto& text = change.texts[design::IndexOf(box.shows)])
      SetValue(text_boxes_[design::IndexOf(box.shows)], *text);
  if (change.status) SetText(status_, *change.status);
  if (change.timer) RunClock(*change.timer);
  // The live region reads the text once the page is idle; the names that
  // changed with it are not read out, so nothing has to wait for them.
  if (!change.announcement.empty()) page::Announce(change.announcement);
}

void PageGame::Beep() {
  page::Beep();
}

void PageGame::ShowCell(CellIndex cell) {
  const FormModel& form = game_.Form();
  BoxShown& shown = cells_[cell];
  const char* colour = Changed(shown.colour, CssColour(form.CellColour[cell]));
  const char* name = Changed(shown.name, spoken::CellName(form, cell));
  if (colour || name) ShowBox(shown.element, colour, name);
  // A hidden swatch is given its colour when it shows: a new puzzle's
  // answers then cost its first touch no style of their own.
  SwatchShown& swatch = swatches_[cell];
  const bool visible = form.AnswerVisible[cell];
  const char* answer =
      visible ? Changed(swatch.colour, CssColour(form.AnswerColour[cell])) : nullptr;
  const bool toggled = swatch.shown != visible;
  swatch.shown = visible;
  if (answer || toggled)
    ShowSwatch(swatch.element, answer, toggled ? std::optional(visible) : std::nullopt);
}

void PageGame::ShowPaletteBox(PaletteSlot slot) {
  const ColourValue colour = game_.Form().PaletteColour[slot];
  BoxShown& shown = palette_[BoxOfSlot(slot)];
  const char* css = Changed(shown.colour, CssColour(colour));
  const char* name = Changed(shown.name, spoken::PaletteBoxName(slot, colour));
  if (css || name) ShowBox(shown.element, css, name);
}

}  // namespace irotsumi::page

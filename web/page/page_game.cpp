#include "page_game.h"

#include "cell_name.h"
#include "css_colour.h"
#include "design/screen_change.h"
#include "design/spoken_texts.h"
#include "dom.h"
#include "page_elements.h"

namespace irotsumi::page {
namespace {

// The new number is said after a step: the focus stays on the button.
void SayStepped(const StepOutcome& outcome, const FormModel& form) {
  if (outcome.Stepped) Announce(spoken::PuzzleNumberStepped(form.PuzzleNumberText));
}

}  // namespace

void PageGame::Start() {
  for (CellIndex cell = 0; cell < CellCount; ++cell) ShowCell(cell);
  for (const PaletteSlot slot : PaletteSlots) ShowPaletteBox(slot);
  for (const TextBox box : {TextBox::PuzzleNumber, TextBox::WrongTouches, TextBox::Time})
    SetValue(TextBoxId(box), TextShown(box) = TextIn(game_.Form(), box));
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
  TextShown(box) = TextIn(game_.Form(), box);
}

// Every event's outcome comes on the page here, as in the desktop window:
// the cells and the selection box it names, the texts the record now
// holds, a new message, the clock, and what the live region says.
template <typename Outcome>
void PageGame::Apply(const Outcome& outcome) {
  const ScreenChange change = ScreenChangeOf(outcome, game_.Form());
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (change.cells[cell]) ShowCell(cell);
  if (change.selection) ShowPaletteBox(SelectionSlot);
  for (const TextBox box : {TextBox::PuzzleNumber, TextBox::WrongTouches, TextBox::Time})
    ShowText(box);
  if (outcome.NewMessage) SetText(StatusId, game_.Form().StatusText);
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
  SetBackground(CellId(cell), CssColour(form.CellColour[cell]));
  SetBackground(SwatchId(cell), CssColour(form.AnswerColour[cell]));
  SetShown(SwatchId(cell), form.AnswerVisible[cell]);
  SetName(CellId(cell), CellName(form, cell));
}

void PageGame::ShowPaletteBox(PaletteSlot slot) {
  const ColourValue colour = game_.Form().PaletteColour[slot];
  SetBackground(PaletteBoxId(slot), CssColour(colour));
  SetName(PaletteBoxId(slot), spoken::PaletteBoxName(slot, colour));
}

// A box is written only when the record's text differs from what it last
// showed, typed or written, so that the player's caret stays put and a
// long typed text is not copied to the page each second.
void PageGame::ShowText(TextBox box) {
  std::string& shown = TextShown(box);
  const std::string& record = TextIn(game_.Form(), box);
  if (shown == record) return;
  shown = record;
  SetValue(TextBoxId(box), record);
}

}  // namespace irotsumi::page

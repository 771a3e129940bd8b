#include "page_game.h"

#include "cell_name.h"
#include "css_colour.h"
#include "design/announcement.h"
#include "design/spoken_texts.h"
#include "dom.h"
#include "page_elements.h"

namespace irotsumi::page {
void PageGame::Start() {
  for (CellIndex cell = 0; cell < CellCount; ++cell) ShowCell(cell);
  for (const PaletteSlot slot : PaletteSlots) ShowPaletteBox(slot);
  FollowClock(game_.Load().Clock);
  ShowText(TextBox::PuzzleNumber);
  ShowText(TextBox::WrongTouches);
  ShowText(TextBox::Time);
}

void PageGame::ClickSetUp() {
  const SetUpOutcome outcome = game_.ClickSetUp();
  ShowCells(outcome.CellsChanged);
  ShowText(TextBox::WrongTouches);
  ShowText(TextBox::Time);
  ShowMessage(outcome);
  FollowClock(outcome.Clock);
  Announce(Announcement(outcome, game_.Form()));
}

void PageGame::ClickShowAnswers() {
  const AnswersOutcome outcome = game_.ClickShowAnswers();
  ShowCells(CellSet().set());
  Announce(Announcement(outcome, game_.Form()));
}

void PageGame::ClickStepUp() {
  if (game_.ClickStepUp().Stepped) ShowText(TextBox::PuzzleNumber);
}

void PageGame::ClickStepDown() {
  if (game_.ClickStepDown().Stepped) ShowText(TextBox::PuzzleNumber);
}

// A press chooses nothing visible yet: the click shows the choice.
void PageGame::PressPaletteBox(PaletteSlot slot) {
  game_.PressPaletteBox(slot);
}

void PageGame::ClickPaletteBox(PaletteSlot slot) {
  const ColourChoiceOutcome outcome = game_.ClickPaletteBox(slot);
  if (outcome.SelectionChanged) ShowPaletteBox(SelectionSlot);
  Announce(Announcement(outcome, game_.Form()));
}

void PageGame::ClickCell(CellIndex cell) {
  const CellClickOutcome outcome = game_.ClickCell(cell);
  if (outcome.What == CellClickOutcome::Touch::Placed) ShowCell(cell);
  ShowText(TextBox::WrongTouches);
  ShowText(TextBox::Time);
  ShowMessage(outcome);
  FollowClock(outcome.Clock);
  Announce(Announcement(outcome, game_.Form()));
}

// The tick changes only the time box and tells no one: a screen reader
// reads the box when the player moves to it.
void PageGame::Tick() {
  game_.Tick();
  ShowText(TextBox::Time);
}

// Whatever the player types is in its field at once; the box shows it
// already.
void PageGame::Type(TextBox box, std::string text) {
  game_.Type(box, std::move(text));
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

void PageGame::ShowCells(const CellSet& changed) {
  for (CellIndex cell = 0; cell < CellCount; ++cell)
    if (changed[cell]) ShowCell(cell);
}

void PageGame::ShowPaletteBox(PaletteSlot slot) {
  const ColourValue colour = game_.Form().PaletteColour[slot];
  SetBackground(PaletteBoxId(slot), CssColour(colour));
  SetName(PaletteBoxId(slot), spoken::PaletteBoxName(slot, colour));
}

void PageGame::ShowText(TextBox box) {
  SetValue(TextBoxId(box), TextIn(game_.Form(), box));
}

void PageGame::ShowMessage(const EventOutcome& outcome) {
  if (outcome.NewMessage) SetText(StatusId, game_.Form().StatusText);
}

// The clock follows the game's; the first tick comes a whole interval
// after a start, and a set-up's start afresh counts from zero.
void PageGame::FollowClock(ClockChange change) {
  switch (change) {
    case ClockChange::Unchanged:
      return;
    case ClockChange::Started:
    case ClockChange::StartedAfresh:
      RunClock(game_.Form().ClockInterval);
      return;
    case ClockChange::Stopped:
      RunClock(0);
      return;
  }
}

// The live region reads the text once the page is idle; the names that
// changed with it are not read out, so nothing has to wait for them.
void PageGame::Announce(const std::string& text) {
  if (!text.empty()) page::Announce(text);
}

}  // namespace irotsumi::page

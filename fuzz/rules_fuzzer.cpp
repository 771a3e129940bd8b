// Fuzzes the rules: a byte string becomes a sequence of window events and
// typed texts (see rules_events.h), played on one game from start-up. After
// every event the game's invariants and a few facts that tie its fields
// together must hold; a violation aborts with the event that broke it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "invariants.h"
#include "model/puzzle_catalogue.h"
#include "rules/messages.h"
#include "rules/number_text.h"
#include "rules/rules.h"
#include "rules/time_text.h"
#include "rules_events.h"

namespace irotsumi::fuzzing {
namespace {

constexpr std::int16_t TopOfClock = std::numeric_limits<std::int16_t>::max();

class CountingBeep : public BeepService {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

// One game as the window holds it, and a shadow game that gets the same
// events but none of what is typed into the mistake-count and time boxes.
// As nothing reads those boxes, the two must never differ elsewhere.
class FuzzedGame {
 public:
  FuzzedGame() {
    StartUp(form_, state_);
    StartUp(shadow_form_, shadow_state_);
    CheckAfterEvent();
  }

  void Play(const Event& event) {
    ++events_;
    event_ = &event;
    const FormModel form_before = CopyOfForm(ReadsNumberText(event.kind));
    const GameState state_before = state_;
    const int beeps_before = beep_.count;
    Apply(event, form_before, state_before);
    if (event.kind != EventKind::ClickCell && beep_.count != beeps_before)
      Fail("a beep sounded outside a click on a cell");
    CheckAfterEvent();
  }

 private:
  void Apply(const Event& event, const FormModel& form_before, const GameState& state_before) {
    switch (event.kind) {
      case EventKind::PressAndClickPalette:
        PressPaletteBox(state_, event.slot);
        ClickPaletteBox(form_, state_, event.slot);
        PressPaletteBox(shadow_state_, event.slot);
        ClickPaletteBox(shadow_form_, shadow_state_, event.slot);
        if (form_.PaletteColour[SelectionSlot] != form_.PaletteColour[event.slot])
          Fail("after a press and click the selection box differs from the clicked box");
        return;
      case EventKind::PressPalette:
        PressPaletteBox(state_, event.slot);
        PressPaletteBox(shadow_state_, event.slot);
        if (!(CopyOfForm(false) == form_before)) Fail("a press on a palette box changed the window");
        return;
      case EventKind::ClickPalette:
        ClickPaletteBox(form_, state_, event.slot);
        ClickPaletteBox(shadow_form_, shadow_state_, event.slot);
        return;
      case EventKind::SetPuzzle: return PlaySetPuzzle(form_before, state_before);
      case EventKind::StepUp:
        StepUp(form_);
        StepUp(shadow_form_);
        return CheckStep(form_before.PuzzleNumberText, +1);
      case EventKind::StepDown:
        StepDown(form_);
        StepDown(shadow_form_);
        return CheckStep(form_before.PuzzleNumberText, -1);
      case EventKind::ToggleAnswers:
        ToggleAnswers(form_);
        ToggleAnswers(shadow_form_);
        if (form_.AnswerVisible[1] == form_before.AnswerVisible[1])
          Fail("the show-answer button did not switch the answer layer");
        return;
      case EventKind::Ticks: return PlayTicks(event.count);
      case EventKind::TypePuzzleNumber:
        form_.PuzzleNumberText = shadow_form_.PuzzleNumberText = event.text;
        return;
      case EventKind::AppendPuzzleNumber:
        form_.PuzzleNumberText += event.text;
        shadow_form_.PuzzleNumberText += event.text;
        return;
      case EventKind::TypeMistakeText:
        form_.MistakeText = event.text;
        mistake_text_typed_ = true;
        return;
      case EventKind::TypeTimeText:
        form_.TimeText = event.text;
        time_text_typed_ = true;
        return;
      case EventKind::ClickCell: return PlayClickCell(event.cell, form_before, state_before);
    }
  }

  static bool ReadsNumberText(EventKind kind) {
    return kind == EventKind::SetPuzzle || kind == EventKind::StepUp || kind == EventKind::StepDown;
  }

  // A copy of the window's fields. The puzzle-number text can be a
  // megabyte long, so it is copied only when asked for.
  FormModel CopyOfForm(bool with_number_text) {
    std::string number_text = std::move(form_.PuzzleNumberText);
    FormModel copy = form_;
    form_.PuzzleNumberText = std::move(number_text);
    if (with_number_text) copy.PuzzleNumberText = form_.PuzzleNumberText;
    return copy;
  }

  void PlaySetPuzzle(const FormModel& form_before, const GameState& state_before) {
    const std::optional<double> number = ReadNumberText(form_.PuzzleNumberText);
    const bool names_puzzle = number && PuzzleCatalogue::Find(*number) != nullptr;
    SetPuzzle(form_, state_);
    SetPuzzle(shadow_form_, shadow_state_);
    set_up_ = true;
    laid_out_ = laid_out_ || names_puzzle;
    mistake_text_typed_ = time_text_typed_ = false;

    if (form_.ClockInterval != 1000 || state_.ElapsedSeconds != 0 || state_.MistakeCount != 0)
      Fail("set-up did not restart the clock and the wrong-touch count");
    if (state_.SelectedSlot != state_before.SelectedSlot ||
        form_.PaletteColour[SelectionSlot] != form_before.PaletteColour[SelectionSlot])
      Fail("set-up changed the colour in hand");
    if (form_.PuzzleNumberText != form_before.PuzzleNumberText)
      Fail("set-up changed the puzzle-number text");
    if (!names_puzzle && (form_.CellColour != form_before.CellColour ||
                          form_.AnswerColour != form_before.AnswerColour ||
                          form_.AnswerVisible != form_before.AnswerVisible))
      Fail("set-up with a text naming no puzzle changed the board or the answers");
    if (names_puzzle && form_.AnswerVisible[0])
      Fail("set-up of a puzzle left the answers shown");
  }

  // A stepper leaves a text that is no number as it is; otherwise it
  // writes a text that reads back as the stepped or held value.
  void CheckStep(const std::string& text_before, int direction) {
    if (form_.PuzzleNumberText != shadow_form_.PuzzleNumberText)
      Fail("the steppers wrote different texts in the game and its shadow");
    const std::optional<double> before = ReadNumberText(text_before);
    if (!before) {
      if (form_.PuzzleNumberText != text_before) Fail("a stepper changed a text that is no number");
      return;
    }
    const double expected = direction > 0 ? (*before >= 100 ? 100 : *before + 1)
                                          : (*before <= 1 ? 1 : *before - 1);
    const std::optional<double> after = ReadNumberText(form_.PuzzleNumberText);
    if (!after || *after != expected)
      Fail("a stepper wrote \"" + form_.PuzzleNumberText.substr(0, 40) +
           "\", which does not read back as the stepped value");
  }

  // The window delivers ticks only while the clock runs. Each tick changes
  // only the seconds and the two time texts, so the seconds and the time
  // box are checked tick by tick and everything else once after the run.
  void PlayTicks(int count) {
    for (int tick = 0; tick < count && form_.ClockInterval != 0; ++tick) {
      const std::int16_t before = state_.ElapsedSeconds;
      TickClock(form_, state_);
      TickClock(shadow_form_, shadow_state_);
      time_text_typed_ = false;
      if (state_.ElapsedSeconds != std::min<int>(before + 1, TopOfClock))
        Fail("a tick did not add one second, or did not hold at the top of the clock");
      if (form_.TimeText != state_.ClockText) Fail("after a tick the time box does not show the clock");
    }
    if (state_.ElapsedSeconds == TopOfClock && state_.ClockText != " 9: 6: 7")
      Fail("the top of the clock does not read \" 9: 6: 7\"");
  }

  void PlayClickCell(CellIndex cell, const FormModel& form_before, const GameState& state_before) {
    const int beeps_before = beep_.count;
    ClickCell(form_, state_, beep_, cell);
    ClickCell(shadow_form_, shadow_state_, shadow_beep_, cell);
    mistake_text_typed_ = time_text_typed_ = false;

    const int new_mistakes = state_.MistakeCount - state_before.MistakeCount;
    if (new_mistakes < 0 || new_mistakes > 1) Fail("a click changed the count by more than one");
    const bool solved = state_.EmptyCount == 0;
    if (beep_.count - beeps_before != new_mistakes + (solved ? 1 : 0))
      Fail("beeps differ from wrong touches plus the solved beep");

    const auto empty = std::count(form_.CellColour.begin(), form_.CellColour.end(), EmptyCellColour);
    if (state_.EmptyCount != empty) Fail("the empty count differs from the empty cells");
    if (solved && (form_.ClockInterval != 0 || form_.TimeText != state_.ClockText ||
                   form_.StatusText != std::string(messages::SolvedBefore) + state_.ClockText +
                                           std::string(messages::SolvedAfter)))
      Fail("a solved board shows no solved message, or the clock still runs");

    for (CellIndex other = 0; other < CellCount; ++other) {
      if (form_.CellColour[other] == form_before.CellColour[other]) continue;
      if (other != cell || form_before.CellColour[cell] != EmptyCellColour || new_mistakes != 0 ||
          form_.CellColour[cell] != form_.PaletteColour[state_.SelectedSlot])
        Fail("a click changed a cell other than by an accepted placement on it");
    }
  }

  void CheckAfterEvent() {
    const std::vector<std::string> broken = testing::BrokenInvariants(form_, state_, laid_out_);
    if (!broken.empty()) Fail("invariant broken: " + broken.front());

    if (state_.ClockText != ComposeTimeText(state_.ElapsedSeconds))
      Fail("the clock text does not match the seconds");
    if ((state_.ElapsedSeconds == -1) == set_up_) Fail("the clock is -1 exactly until a set-up");
    const bool stopped_by_mistakes = state_.MistakeCount >= MistakeLimit;
    if (stopped_by_mistakes && form_.ClockInterval != 0)
      Fail("the clock runs after the tenth wrong touch");
    if (!time_text_typed_ && form_.TimeText != state_.ClockText &&
        !(form_.TimeText.empty() && stopped_by_mistakes))
      Fail("the time box is neither the clock text nor emptied by the tenth wrong touch");
    if (!mistake_text_typed_ && !form_.MistakeText.empty() &&
        form_.MistakeText != std::to_string(state_.MistakeCount))
      Fail("the mistake-count box does not show the count");

    // Only the two boxes that nothing reads may differ from the shadow game.
    // The puzzle-number text, which can be a megabyte, is compared in full
    // only after the steppers, the one place that writes it.
    if (form_.CellColour != shadow_form_.CellColour ||
        form_.AnswerColour != shadow_form_.AnswerColour ||
        form_.AnswerVisible != shadow_form_.AnswerVisible ||
        !(form_.PaletteColour == shadow_form_.PaletteColour) ||
        form_.PuzzleNumberText.size() != shadow_form_.PuzzleNumberText.size() ||
        form_.StatusText != shadow_form_.StatusText ||
        form_.ClockInterval != shadow_form_.ClockInterval || !(state_ == shadow_state_) ||
        beep_.count != shadow_beep_.count)
      Fail("text typed into the mistake-count or time box changed the game");
  }

  [[noreturn]] void Fail(const std::string& what) const {
    std::fprintf(stderr,
                 "rules_fuzzer: after event #%d (%s): %s\n"
                 "  MistakeCount %d, EmptyCount %d, ElapsedSeconds %d, ClockInterval %d,\n"
                 "  SelectedSlot %d, laid out %d, ClockText \"%s\", TimeText \"%s\"\n",
                 events_, event_ ? Describe(*event_).c_str() : "start-up", what.c_str(),
                 state_.MistakeCount, state_.EmptyCount, state_.ElapsedSeconds,
                 form_.ClockInterval, state_.SelectedSlot, laid_out_, state_.ClockText.c_str(),
                 form_.TimeText.substr(0, 40).c_str());
    std::abort();
  }

  FormModel form_;
  GameState state_;
  CountingBeep beep_;
  FormModel shadow_form_;
  GameState shadow_state_;
  CountingBeep shadow_beep_;

  bool set_up_ = false;     // a set-up has run
  bool laid_out_ = false;   // a set-up has found a puzzle
  bool mistake_text_typed_ = false;
  bool time_text_typed_ = false;
  int events_ = 0;
  const Event* event_ = nullptr;
};

}  // namespace
}  // namespace irotsumi::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace irotsumi::fuzzing;
  FuzzedGame game;
  EventReader events({data, size});
  Event event;
  while (events.Next(event)) game.Play(event);
  return 0;
}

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

#include "harness/invariants.h"
#include "model/puzzle_catalogue.h"
#include "rules/messages.h"
#include "rules/number_text.h"
#include "rules/time_text.h"
#include "rules_events.h"
#include "harness/test_game.h"

namespace irotsumi::fuzzing {
namespace {

constexpr std::int16_t TopOfClock = std::numeric_limits<std::int16_t>::max();

using testing::CountingBeep;

// A game and the beeps it asked for.
struct PlayedGame {
  CountingBeep beep;
  Game game{beep};
};

// Plays one event other than ticks on a game, as the window would.
void PlayOn(Game& game, const Event& event) {
  FormModel& form = game.Form();
  switch (event.kind) {
    case EventKind::PressAndClickPalette:
      return testing::ChooseColour(game, event.slot);
    case EventKind::PressPalette:
      return game.PressPaletteBox(event.slot);
    case EventKind::ClickPalette:
      return game.ClickPaletteBox(event.slot);
    case EventKind::SetPuzzle:
      return game.ClickSetUp();
    case EventKind::StepUp:
      return game.ClickStepUp();
    case EventKind::StepDown:
      return game.ClickStepDown();
    case EventKind::ToggleAnswers:
      return game.ClickShowAnswers();
    case EventKind::Ticks:
      return;
    case EventKind::TypePuzzleNumber:
      form.PuzzleNumberText = event.text;
      return;
    case EventKind::AppendPuzzleNumber:
      form.PuzzleNumberText += event.text;
      return;
    case EventKind::TypeMistakeText:
      form.MistakeText = event.text;
      return;
    case EventKind::TypeTimeText:
      form.TimeText = event.text;
      return;
    case EventKind::ClickCell:
      return game.ClickCell(event.cell);
  }
}

bool TypesIntoUnreadBox(EventKind kind) {
  return kind == EventKind::TypeMistakeText || kind == EventKind::TypeTimeText;
}

bool ReadsNumberText(EventKind kind) {
  return kind == EventKind::SetPuzzle || kind == EventKind::StepUp || kind == EventKind::StepDown;
}

// One game from start-up, checked after every event. From the first text
// typed into the mistake-count or time box on, a shadow game gets the same
// events without those texts: as nothing reads the two boxes, the games
// must never differ elsewhere.
class FuzzedGame {
 public:
  FuzzedGame() {
    main_.game.Load();
    CheckAfterEvent();
  }

  void Play(const Event& event) {
    ++events_;
    event_ = &event;
    if (!shadow_active_ && TypesIntoUnreadBox(event.kind)) {
      shadow_.game.Form() = main_.game.Form();
      shadow_.game.State() = main_.game.State();
      shadow_.beep = main_.beep;
      shadow_active_ = true;
    }
    const FormModel form_before = CopyOfForm(ReadsNumberText(event.kind));
    const GameState state_before = main_.game.State();
    const int beeps_before = main_.beep.Count();
    if (event.kind == EventKind::Ticks) {
      PlayTicks(event.count);
    } else {
      PlayOn(main_.game, event);
      if (shadow_active_ && !TypesIntoUnreadBox(event.kind)) PlayOn(shadow_.game, event);
    }
    if (event.kind != EventKind::ClickCell && main_.beep.Count() != beeps_before)
      Fail("a beep sounded outside a click on a cell");
    CheckEvent(event, form_before, state_before);
    CheckAfterEvent();
  }

 private:
  // A copy of the window's fields. The puzzle-number text can be a
  // megabyte long, so it is copied only when asked for.
  FormModel CopyOfForm(bool with_number_text) {
    FormModel& form = main_.game.Form();
    std::string number_text = std::move(form.PuzzleNumberText);
    FormModel copy = form;
    form.PuzzleNumberText = std::move(number_text);
    if (with_number_text) copy.PuzzleNumberText = form.PuzzleNumberText;
    return copy;
  }

  // The window delivers ticks only while the clock runs. Each tick changes
  // only the seconds and the two time texts, so the seconds and the time
  // box are checked tick by tick and everything else once after the run.
  void PlayTicks(int count) {
    Game& game = main_.game;
    for (int tick = 0; tick < count && game.Form().ClockInterval != 0; ++tick) {
      const std::int16_t before = game.State().ElapsedSeconds;
      game.Tick();
      time_text_typed_ = false;
      if (game.State().ElapsedSeconds != std::min<int>(before + 1, TopOfClock))
        Fail("a tick did not add one second, or did not hold at the top of the clock");
      if (game.Form().TimeText != game.State().ClockText)
        Fail("after a tick the time box does not show the clock");
    }
    Game& shadow = shadow_.game;
    for (int tick = 0; shadow_active_ && tick < count && shadow.Form().ClockInterval != 0; ++tick)
      shadow.Tick();
    if (game.State().ElapsedSeconds == TopOfClock && game.State().ClockText != " 9: 6: 7")
      Fail("the top of the clock does not read \" 9: 6: 7\"");
  }

  void CheckEvent(const Event& event, const FormModel& form_before, const GameState& state_before) {
    const FormModel& form = main_.game.Form();
    switch (event.kind) {
      case EventKind::PressAndClickPalette:
        if (form.PaletteColour[SelectionSlot] != form.PaletteColour[event.slot])
          Fail("after a press and click the selection box differs from the clicked box");
        return;
      case EventKind::PressPalette:
        if (!(CopyOfForm(false) == form_before))
          Fail("a press on a palette box changed the window");
        return;
      case EventKind::SetPuzzle:
        return CheckSetPuzzle(form_before, state_before);
      case EventKind::StepUp:
        return CheckStep(form_before.PuzzleNumberText, +1);
      case EventKind::StepDown:
        return CheckStep(form_before.PuzzleNumberText, -1);
      case EventKind::ToggleAnswers:
        if (form.AnswerVisible[1] == form_before.AnswerVisible[1])
          Fail("the show-answer button did not switch the answer layer");
        return;
      case EventKind::TypeMistakeText:
        mistake_text_typed_ = true;
        return;
      case EventKind::TypeTimeText:
        time_text_typed_ = true;
        return;
      case EventKind::ClickCell:
        return CheckClickCell(event.cell, form_before, state_before);
      default:
        return;
    }
  }

  void CheckSetPuzzle(const FormModel& form_before, const GameState& state_before) {
    const FormModel& form = main_.game.Form();
    const GameState& state = main_.game.State();
    const std::optional<double> number = ReadNumberText(form_before.PuzzleNumberText);
    const bool names_puzzle = number && PuzzleCatalogue::Find(*number) != nullptr;
    set_up_ = true;
    laid_out_ = laid_out_ || names_puzzle;
    mistake_text_typed_ = time_text_typed_ = false;

    if (form.ClockInterval != 1000 || state.ElapsedSeconds != 0 || state.MistakeCount != 0)
      Fail("set-up did not restart the clock and the wrong-touch count");
    if (state.SelectedSlot != state_before.SelectedSlot ||
        form.PaletteColour[SelectionSlot] != form_before.PaletteColour[SelectionSlot])
      Fail("set-up changed the colour in hand");
    if (form.PuzzleNumberText != form_before.PuzzleNumberText)
      Fail("set-up changed the puzzle-number text");
    if (!names_puzzle && (form.CellColour != form_before.CellColour ||
                          form.AnswerColour != form_before.AnswerColour ||
                          form.AnswerVisible != form_before.AnswerVisible))
      Fail("set-up with a text naming no puzzle changed the board or the answers");
    if (names_puzzle && form.AnswerVisible[0]) Fail("set-up of a puzzle left the answers shown");
  }

  // A stepper leaves a text that is no number as it is; otherwise it
  // writes a text that reads back as the stepped or held value.
  void CheckStep(const std::string& text_before, int direction) {
    const std::string& text = main_.game.Form().PuzzleNumberText;
    if (shadow_active_ && text != shadow_.game.Form().PuzzleNumberText)
      Fail("the steppers wrote different texts in the game and its shadow");
    const std::optional<double> before = ReadNumberText(text_before);
    if (!before) {
      if (text != text_before) Fail("a stepper changed a text that is no number");
      return;
    }
    const double expected =
        direction > 0 ? (*before >= 100 ? 100 : *before + 1) : (*before <= 1 ? 1 : *before - 1);
    const std::optional<double> after = ReadNumberText(text);
    if (!after || *after != expected)
      Fail("a stepper wrote \"" + text.substr(0, 40) +
           "\", which does not read back as the stepped value");
  }

  void CheckClickCell(CellIndex cell, const FormModel& form_before, const GameState& state_before) {
    const FormModel& form = main_.game.Form();
    const GameState& state = main_.game.State();
    mistake_text_typed_ = time_text_typed_ = false;

    const int new_mistakes = state.MistakeCount - state_before.MistakeCount;
    if (new_mistakes < 0 || new_mistakes > 1) Fail("a click changed the count by more than one");
    const bool solved = state.EmptyCount == 0;
    if (main_.beep.Count() - beeps_before_click_ != new_mistakes + (solved ? 1 : 0))
      Fail("beeps differ from wrong touches plus the solved beep");

    const auto empty = std::count(form.CellColour.begin(), form.CellColour.end(), EmptyCellColour);
    if (state.EmptyCount != empty) Fail("the empty count differs from the empty cells");
    if (solved && (form.ClockInterval != 0 || form.TimeText != state.ClockText ||
                   form.StatusText != std::string(messages::SolvedBefore) + state.ClockText +
                                          std::string(messages::SolvedAfter)))
      Fail("a solved board shows no solved message, or the clock still runs");

    for (CellIndex other = 0; other < CellCount; ++other) {
      if (form.CellColour[other] == form_before.CellColour[other]) continue;
      if (other != cell || form_before.CellColour[cell] != EmptyCellColour || new_mistakes != 0 ||
          form.CellColour[cell] != form.PaletteColour[state.SelectedSlot])
        Fail("a click changed a cell other than by an accepted placement on it");
    }
  }

  void CheckAfterEvent() {
    const FormModel& form = main_.game.Form();
    const GameState& state = main_.game.State();
    beeps_before_click_ = main_.beep.Count();
    const std::vector<std::string> broken = testing::BrokenInvariants(form, state, laid_out_);
    if (!broken.empty()) Fail("invariant broken: " + broken.front());

    if (state.ClockText != ComposeTimeText(state.ElapsedSeconds))
      Fail("the clock text does not match the seconds");
    if ((state.ElapsedSeconds == -1) == set_up_) Fail("the clock is -1 exactly until a set-up");
    const bool stopped_by_mistakes = state.MistakeCount >= MistakeLimit;
    if (stopped_by_mistakes && form.ClockInterval != 0)
      Fail("the clock runs after the tenth wrong touch");
    if (!time_text_typed_ && form.TimeText != state.ClockText &&
        !(form.TimeText.empty() && stopped_by_mistakes))
      Fail("the time box is neither the clock text nor emptied by the tenth wrong touch");
    if (!mistake_text_typed_ && !form.MistakeText.empty() &&
        form.MistakeText != std::to_string(state.MistakeCount))
      Fail("the mistake-count box does not show the count");
    if (shadow_active_) CompareWithShadow();
  }

  // Only the two boxes that nothing reads may differ from the shadow game.
  // The puzzle-number text, which can be a megabyte, is compared in full
  // only after the steppers, the one place that writes it.
  void CompareWithShadow() {
    const FormModel& form = main_.game.Form();
    const FormModel& shadow = shadow_.game.Form();
    if (form.CellColour != shadow.CellColour || form.AnswerColour != shadow.AnswerColour ||
        form.AnswerVisible != shadow.AnswerVisible ||
        !(form.PaletteColour == shadow.PaletteColour) ||
        form.PuzzleNumberText.size() != shadow.PuzzleNumberText.size() ||
        form.StatusText != shadow.StatusText || form.ClockInterval != shadow.ClockInterval ||
        !(main_.game.State() == shadow_.game.State()) || main_.beep.Count() != shadow_.beep.Count())
      Fail("text typed into the mistake-count or time box changed the game");
  }

  [[noreturn]] void Fail(const std::string& what) const {
    const GameState& state = main_.game.State();
    std::fprintf(stderr,
                 "rules_fuzzer: after event #%d (%s): %s\n"
                 "  MistakeCount %d, EmptyCount %d, ElapsedSeconds %d, ClockInterval %d,\n"
                 "  SelectedSlot %d, laid out %d, ClockText \"%s\", TimeText \"%s\"\n",
                 events_, event_ ? Describe(*event_).c_str() : "start-up", what.c_str(),
                 state.MistakeCount, state.EmptyCount, state.ElapsedSeconds,
                 main_.game.Form().ClockInterval, state.SelectedSlot, laid_out_,
                 state.ClockText.c_str(), main_.game.Form().TimeText.substr(0, 40).c_str());
    std::abort();
  }

  PlayedGame main_;
  PlayedGame shadow_;
  bool shadow_active_ = false;

  bool set_up_ = false;    // a set-up has run
  bool laid_out_ = false;  // a set-up has found a puzzle
  bool mistake_text_typed_ = false;
  bool time_text_typed_ = false;
  int beeps_before_click_ = 0;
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

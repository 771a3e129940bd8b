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
#include <type_traits>
#include <variant>

#include "harness/form_copy.h"
#include "harness/invariants.h"
#include "harness/test_game.h"
#include "rules/messages.h"
#include "rules/number_text.h"
#include "rules/puzzle_number.h"
#include "rules/time_text.h"
#include "rules_events.h"

namespace irotsumi::fuzzing {
namespace {

constexpr std::int16_t TopOfClock = std::numeric_limits<std::int16_t>::max();

using testing::CountingBeep;

// A game and the beeps it asked for.
struct PlayedGame {
  CountingBeep beep;
  Game game{beep};
};

// What an event said had happened; nothing for a press, typing or ticks.
using Said = std::variant<std::monostate, SetUpOutcome, ColourChoiceOutcome, CellClickOutcome,
                          AnswersOutcome, StepOutcome>;

// Plays one event other than ticks on a game, as the window would.
Said PlayOn(Game& game, const Event& event) {
  switch (event.kind) {
    case EventKind::PressAndClickPalette:
      game.PressPaletteBox(event.slot);
      return game.ClickPaletteBox(event.slot);
    case EventKind::PressPalette:
      game.PressPaletteBox(event.slot);
      return {};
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
      return {};
    case EventKind::TypePuzzleNumber:
      game.Type(TextBox::PuzzleNumber, event.text);
      return {};
    case EventKind::AppendPuzzleNumber:
      game.Type(TextBox::PuzzleNumber, game.Form().PuzzleNumberText + event.text);
      return {};
    case EventKind::TypeMistakeText:
      game.Type(TextBox::WrongTouches, event.text);
      return {};
    case EventKind::TypeTimeText:
      game.Type(TextBox::Time, event.text);
      return {};
    case EventKind::ClickCell:
      return game.ClickCell(event.cell);
  }
  return {};
}

bool TypesIntoUnreadBox(EventKind kind) {
  return kind == EventKind::TypeMistakeText || kind == EventKind::TypeTimeText;
}

bool ReadsNumberText(EventKind kind) {
  return kind == EventKind::SetPuzzle || kind == EventKind::StepUp || kind == EventKind::StepDown;
}

// One game, checked after every event. From the first text typed into the
// mistake-count or time box on, a shadow game gets the same events without
// those texts: as nothing reads the two boxes, the games must never differ
// elsewhere. What the checks know of the game's past they read off the
// position it starts from, so they hold from any position play can reach.
class FuzzedGame {
 public:
  FuzzedGame() {
    main_.game.Load();
    StartFrom(main_.game.Position());
  }

  void StartFrom(const GamePosition& start) {
    main_.game.ReturnTo(start);
    const FormModel& form = start.Form();
    const GameState& state = start.State();
    set_up_ = state.ElapsedSeconds != -1;
    // A laid-out board's answers are the palette's colours; the start
    // values are the board's own shades.
    laid_out_ = false;
    for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
      laid_out_ = laid_out_ || form.AnswerColour[0] == StartPalette[slot];
    time_text_typed_ = form.TimeText != state.ClockText &&
                       !(form.TimeText.empty() && state.MistakeCount >= MistakeLimit);
    mistake_text_typed_ =
        !form.MistakeText.empty() && form.MistakeText != std::to_string(state.MistakeCount);
    CheckAfterEvent();
  }

  void Play(const Event& event) {
    ++events_;
    event_ = &event;
    if (!shadow_active_ && TypesIntoUnreadBox(event.kind)) {
      shadow_.game.ReturnTo(main_.game.Position());
      shadow_.beep = main_.beep;
      shadow_active_ = true;
    }
    const FormModel form_before = CopyOfForm(ReadsNumberText(event.kind));
    const GameState state_before = main_.game.State();
    const int beeps_before = main_.beep.Count();
    Said said;
    if (event.kind == EventKind::Ticks) {
      PlayTicks(event.count);
    } else {
      said = PlayOn(main_.game, event);
      if (shadow_active_ && !TypesIntoUnreadBox(event.kind)) PlayOn(shadow_.game, event);
    }
    if (event.kind != EventKind::ClickCell && main_.beep.Count() != beeps_before)
      Fail("a beep sounded outside a click on a cell");
    CheckEvent(event, form_before, state_before);
    CheckWhatWasSaid(said, form_before, state_before);
    CheckAfterEvent();
  }

 private:
  // A copy of the window's fields. The puzzle-number text can be a
  // megabyte long, so it is copied only when asked for.
  FormModel CopyOfForm(bool with_number_text) const {
    return testing::CopyOfForm(main_.game.Form(), with_number_text);
  }

  // The window delivers ticks only while the clock runs. Each tick changes
  // only the seconds and the two time texts, so the seconds and the time
  // box are checked tick by tick and everything else once after the run.
  void PlayTicks(int count) {
    Game& game = main_.game;
    for (int tick = 0; tick < count && game.Form().ClockInterval != 0; ++tick) {
      const std::int16_t before = game.State().ElapsedSeconds;
      if (game.Tick().Seconds != game.State().ElapsedSeconds) Fail("a tick told other seconds");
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
        if (AnswersShown(form) == AnswersShown(form_before))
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
    const bool names_puzzle = PuzzleNamedBy(form_before.PuzzleNumberText).has_value();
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
    if (names_puzzle && AnswersShown(form)) Fail("set-up of a puzzle left the answers shown");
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

  // What an event said must be what it did.
  void CheckWhatWasSaid(const Said& said, const FormModel& before, const GameState& state_before) {
    const FormModel& form = main_.game.Form();
    const GameState& state = main_.game.State();
    if (const auto* common = std::visit(CommonPart, said)) {
      if (common->Clock != ClockChangeOf(before.ClockInterval, form.ClockInterval,
                                         std::holds_alternative<SetUpOutcome>(said)))
        Fail("an event told another change of the clock than it made");
      if (common->NewMessage != (form.StatusText != before.StatusText))
        Fail("an event told a new message wrongly");
    }
    if (const auto* set_up = std::get_if<SetUpOutcome>(&said)) {
      if (set_up->Puzzle != PuzzleNamedBy(form.PuzzleNumberText))
        Fail("a set-up told another puzzle than the text names");
      for (CellIndex cell = 0; cell < CellCount; ++cell)
        if (set_up->CellsChanged[cell] != (form.CellColour[cell] != before.CellColour[cell] ||
                                           form.AnswerVisible[cell] != before.AnswerVisible[cell]))
          Fail("a set-up told the wrong cells as changed");
    } else if (const auto* choice = std::get_if<ColourChoiceOutcome>(&said)) {
      if (choice->Colour != form.PaletteColour[SelectionSlot] ||
          choice->SelectionChanged !=
              (form.PaletteColour[SelectionSlot] != before.PaletteColour[SelectionSlot]))
        Fail("a colour choice told another colour than the selection box shows");
    } else if (const auto* click = std::get_if<CellClickOutcome>(&said)) {
      using Touch = CellClickOutcome::Touch;
      const bool placed = form.CellColour[click->Cell] != before.CellColour[click->Cell];
      const bool wrong = state.MistakeCount != state_before.MistakeCount;
      if ((click->What == Touch::Placed) != placed || (click->What == Touch::Wrong) != wrong ||
          (placed && click->Colour != form.CellColour[click->Cell]) ||
          click->WrongTouches != state.MistakeCount ||
          click->TenthWrongTouch != (wrong && state.MistakeCount == MistakeLimit) ||
          click->Solved != (state.EmptyCount == 0))
        Fail("a click on a cell told another outcome than it had");
    } else if (const auto* answers = std::get_if<AnswersOutcome>(&said)) {
      if (answers->Shown != AnswersShown(form)) Fail("the show-answer button told it wrongly");
    } else if (const auto* step = std::get_if<StepOutcome>(&said)) {
      // A text that is no number stays as it is; a step writes a number.
      if (step->Stepped != ReadNumberText(before.PuzzleNumberText).has_value())
        Fail("a stepper told a step of a text that is no number, or none of a number");
    }
  }

  static ClockChange ClockChangeOf(std::int32_t before, std::int32_t after, bool set_up) {
    if (set_up) return before == 0 ? ClockChange::Started : ClockChange::StartedAfresh;
    if (before == after) return ClockChange::Unchanged;
    if (after == 0) return ClockChange::Stopped;
    return before == 0 ? ClockChange::Started : ClockChange::StartedAfresh;
  }

  static constexpr auto CommonPart = [](const auto& outcome) -> const EventOutcome* {
    if constexpr (std::is_base_of_v<EventOutcome, std::decay_t<decltype(outcome)>>)
      return &outcome;
    else
      return nullptr;
  };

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

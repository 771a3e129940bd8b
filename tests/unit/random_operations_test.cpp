/*
 * Plays long games of weighted random operations from fixed seeds and checks the game after every
 * one. RandomPlayer picks a move, carries it out on the game and returns a short label for it. The
 * test copies the form, the state and the beep count before the move, and CheckStep compares them
 * with what the move left, choosing its rules by the label. BrokenInvariants then checks both
 * records by themselves, told whether a puzzle has been laid out yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "harness/invariants.h"
#include "playing.h"
#include "rules/number_text.h"
#include "rules/puzzle_number.h"
#include "rules/time_text.h"

namespace irotsumi::testing {
namespace {

// Long random games: every operation the window can call, in any order,
// with anything typed into the boxes, and the records checked after each.
class RandomPlayer {
  // The values index the weights of choose_move_, so a move added or shifted here needs its weight
  // at the same place there. The eleven weights add up to 98, of which PeekAndFill has 50.
  enum class Move {
    SetUp,
    Tick,
    Press,
    ClickBox,
    Choose,
    ClickAnyCell,
    PeekAndFill,
    StepUp,
    StepDown,
    ToggleAnswers,
    Type
  };

 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  // Carries out one random move and returns its label. The label is more than a trace text:
  // CheckStep tells a cell click by the prefix "ClickCell" and a set-up by the exact text
  // "SetPuzzle", so rewording either one changes which rules are applied.
  std::string Step(TestGame& game) {
    const auto move = static_cast<Move>(choose_move_(random_));
    switch (move) {
      case Move::SetUp: {
        // Worked out from the text on its own, so that the outcome of the set-up has something to
        // be compared with.
        const std::optional<int> named = PuzzleNamedBy(game.Form().PuzzleNumberText);
        // Once true it stays true, since a later set-up that names no puzzle leaves the earlier
        // board in place.
        laid_out_ = laid_out_ || named.has_value();
        EXPECT_EQ(game.ClickSetUp().Puzzle, named);
        return "SetPuzzle";
      }
      case Move::Tick: {
        // The timer only ticks while the clock runs; sometimes for hours.
        if (game.Form().ClockInterval == 0) return "no tick";
        // One time in twenty the clock gets 0 to 39999 ticks, enough to pass 32767 seconds;
        // otherwise it gets one to three.
        const int ticks = Pick(20) == 0 ? Pick(40000) : 1 + Pick(3);
        game.Tick(ticks);
        return "TickClock x" + std::to_string(ticks);
      }
      case Move::Press:
      case Move::ClickBox:
      case Move::Choose:
        return OnPaletteBox(game, move, PaletteSlots[Pick(PaletteSlots.size())]);
      case Move::ClickAnyCell: {
        const CellIndex cell = static_cast<CellIndex>(Pick(CellCount));
        game.ClickCell(cell);
        return "ClickCell " + std::to_string(cell);
      }
      case Move::PeekAndFill: {
        // A player who peeks at the answers fills an empty cell in its
        // answer colour, so that boards get solved now and then.
        const CellIndex cell = SomeEmptyCell(game.Form());
        // If no slot has the answer colour, nothing is chosen and the click below uses whatever
        // colour is in hand.
        for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
          if (game.Form().PaletteColour[slot] == game.Form().AnswerColour[cell]) game.Choose(slot);
        game.ClickCell(cell);
        // Begins with "ClickCell" so that CheckStep applies the rules for a cell click to this
        // move too.
        return "ClickCell " + std::to_string(cell) + " in its answer colour";
      }
      case Move::StepUp:
        game.ClickStepUp();
        return "StepUp";
      case Move::StepDown:
        game.ClickStepDown();
        return "StepDown";
      case Move::ToggleAnswers:
        game.ClickShowAnswers();
        return "ToggleAnswers";
      case Move::Type:
        game.Type(TextBox::PuzzleNumber, TypedText());
        if (Pick(10) == 0) game.Type(TextBox::WrongTouches, TypedText());
        if (Pick(10) == 0) game.Type(TextBox::Time, TypedText());
        return "typed \"" + game.Form().PuzzleNumberText + "\"";
    }
    return "nothing";
  }

  bool laid_out() const { return laid_out_; }

 private:
  // A press, a click or both on palette box `slot`.
  static std::string OnPaletteBox(TestGame& game, Move move, PaletteSlot slot) {
    // None of these labels begins with "ClickCell", so CheckStep expects no beep and no changed
    // cell from them.
    if (move == Move::Press) {
      game.PressPaletteBox(slot);
      return "PressPaletteBox " + std::to_string(slot);
    }
    if (move == Move::ClickBox) {
      game.ClickPaletteBox(slot);
      return "ClickPaletteBox " + std::to_string(slot);
    }
    game.Choose(slot);
    return "Choose " + std::to_string(slot);
  }

  // Gives a number from 0 to count - 1. The count must be at least 1, because the distribution
  // needs an upper bound that is not below its lower one.
  int Pick(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

  // On a full board there is no empty cell to give, so any cell is picked; the click on it then
  // tests that a filled cell keeps its colour.
  CellIndex SomeEmptyCell(const FormModel& form) {
    std::vector<CellIndex> empty;
    for (CellIndex cell = 0; cell < CellCount; ++cell)
      if (form.CellColour[cell] == EmptyCellColour) empty.push_back(cell);
    if (empty.empty()) return static_cast<CellIndex>(Pick(CellCount));
    return empty[Pick(empty.size())];
  }

  // Turns digits, minus and full stop into their full-width forms and leaves other characters
  // alone. Full-width digits are the UTF-8 bytes EF BC 90 to EF BC 99, so '3' becomes EF BC 93.
  static std::string FullWidth(const std::string& ascii) {
    std::string wide;
    for (char c : ascii) {
      if (c >= '0' && c <= '9')
        wide += std::string("\xEF\xBC") + static_cast<char>(0x90 + c - '0');
      else if (c == '-')
        wide += "\uFF0D";
      else if (c == '.')
        wide += "\uFF0E";
      else
        wide += c;
    }
    return wide;
  }

  // Makes a text for a box: a number from 1 to 10, a whole number or a half in plain or full-width
  // characters, a fixed odd text, or a random string of pieces.
  std::string TypedText() {
    // Runs from -5 to 110, so it falls on both sides of the puzzle numbers and of the steppers'
    // bound at 100.
    const std::string whole = std::to_string(Pick(116) - 5);
    switch (Pick(7)) {
      case 0:
        return std::to_string(1 + Pick(10));
      case 1:
        return whole;
      case 2:
        return FullWidth(whole);
      case 3:
        return whole + ".5";
      case 4:
        return FullWidth(whole + ".5");
      case 5: {
        static const char* const junk[] = {"",
                                           " ",
                                           "abc",
                                           "1e400",
                                           "inf",
                                           "nan",
                                           "0x10",
                                           "1 0",
                                           "+-1",
                                           ".",
                                           "1e",
                                           "\u3000",
                                           "1e1",
                                           "-0",
                                           "\uFF13\uFF0E\uFF10",
                                           "9.999999999999999"};
        return junk[Pick(std::size(junk))];
      }
      default: {
        // The lone byte EF starts a three-byte UTF-8 character without finishing it, so joined
        // pieces can also be malformed text. Zero to six pieces are joined, so the result may be
        // empty.
        static const char* const pieces[] = {"0", "1", "5", "9",      ".",      "+",    "-",
                                             "e", " ", "a", "\uFF11", "\u3000", "\xEF", "\uFF0E"};
        std::string text;
        for (int k = Pick(7); k > 0; --k) text += pieces[Pick(std::size(pieces))];
        return text;
      }
    }
  }

  // Every draw comes from this one generator, so a seed repeats its game on the same standard
  // library. The standard does not fix how the distributions turn its output into values, so
  // another library may play a different game.
  std::mt19937 random_;
  // How often each move comes, in the order of Move: mostly filling, so
  // that games get solved as well as stopped.
  std::discrete_distribution<int> choose_move_{4, 8, 3, 3, 4, 6, 50, 4, 4, 4, 8};
  bool laid_out_ = false;
};

// What no operation may do, beyond the invariants of the records: change a
// cell that is not empty, touch the board after the stop, beep outside a
// click on a cell, or leave a time text that is not the clock's.
void CheckStep(const TestGame& game, const FormModel& before, const GameState& state_before,
               int beeps_before, const std::string& operation) {
  const int beeps = game.beep.Count() - beeps_before;
  // With position 0, rfind can match at the very start only, which makes this a prefix test.
  if (operation.rfind("ClickCell", 0) == 0) {
    EXPECT_LE(beeps, 2);
    int changed = 0;
    for (CellIndex cell = 0; cell < CellCount; ++cell) {
      if (game.Form().CellColour[cell] == before.CellColour[cell]) continue;
      ++changed;
      EXPECT_EQ(before.CellColour[cell], EmptyCellColour) << "filled cell " << cell << " changed";
    }
    // The limit is read from the state before the click, because the click may itself be the wrong
    // touch that reaches it.
    EXPECT_LE(changed, state_before.MistakeCount >= MistakeLimit ? 0 : 1);
  } else {
    EXPECT_EQ(beeps, 0);
    if (operation != "SetPuzzle") {
      EXPECT_EQ(game.Form().CellColour, before.CellColour);
    }
  }
  EXPECT_EQ(game.State().ClockText, ComposeTimeText(game.State().ElapsedSeconds));
  if (game.State().MistakeCount >= MistakeLimit) {
    EXPECT_EQ(game.Form().ClockInterval, 0);
  }
}

class RandomOperations : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomOperations, KeepEveryInvariant) {
  RandomPlayer player(GetParam());
  TestGame game;
  // No puzzle has been laid out yet, hence false.
  ASSERT_EQ(BrokenInvariants(game.Form(), game.State(), false), std::vector<std::string>{});
  std::vector<std::string> history;
  for (int step = 0; step < 8000; ++step) {
    // These must be copies: Step changes the game, and a reference would show the new records on
    // both sides of the comparison.
    const FormModel before = game.Form();
    const GameState state_before = game.State();
    const int beeps_before = game.beep.Count();
    history.push_back(player.Step(game));
    if (history.size() > 12) history.erase(history.begin());

    std::string recent;
    for (const std::string& operation : history) recent += operation + "; ";
    SCOPED_TRACE("step " + std::to_string(step) + ", last operations: " + recent);
    CheckStep(game, before, state_before, beeps_before, history.back());
    const std::vector<std::string> broken =
        BrokenInvariants(game.Form(), game.State(), player.laid_out());
    ASSERT_EQ(broken, std::vector<std::string>{});
    // The EXPECT checks in CheckStep record a failure without stopping. Leaving here keeps the
    // first bad step from being buried under thousands of later ones.
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomOperations,
                         ::testing::Values(1u, 7u, 42u, 2026u, 90125u));

}  // namespace
}  // namespace irotsumi::testing

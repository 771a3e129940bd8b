// What each event says it did, against what it did to the records.
#include <gtest/gtest.h>

#include <functional>

#include "playing.h"

namespace irotsumi::testing {
namespace {

constexpr CellIndex BlueCell = 0;  // puzzle 1: empty, answer blue
constexpr PaletteSlot Blue = 1;
constexpr PaletteSlot Red = 0;

// Needs puzzle 1 set up. Red is not the cell's answer, so each click is a wrong touch and the cell
// stays as it was; a cell already filled counts as wrong too. Red stays in hand afterwards, so a
// caller's next click on the same cell is one more wrong touch.
void WrongTouches(TestGame& game, int count) {
  game.Choose(Red);
  for (int touch = 0; touch < count; ++touch) game.ClickCell(BlueCell);
}

// A set-up counts from zero: it starts the clock afresh even while the
// clock runs, so the new game's first second is a whole one.
struct ClockCase {
  const char* name;
  // Brings the game to the state the case starts from; what its events report is dropped, and only
  // the change told by the event below is compared.
  std::function<void(TestGame&)> before;
  std::function<ClockChange(TestGame&)> event;
  ClockChange expected;
};

// The fixture holds no state: each case plays a TestGame of its own.
class ClockChanges : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockChanges, AreToldByTheEventThatMadeThem) {
  TestGame game;
  GetParam().before(game);
  EXPECT_EQ(GetParam().event(game), GetParam().expected);
}

// Clicks set-up with whatever the number box holds at that moment.
const auto SetUp = [](TestGame& game) { return game.ClickSetUp().Clock; };
const auto Nothing = [](TestGame&) {};

// The last argument turns each row's name into its test's name, so names must differ and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, ClockChanges,
    ::testing::Values(ClockCase{"FirstSetUpStartsIt", Nothing, SetUp, ClockChange::Started},
                      ClockCase{"SetUpWhileItRunsStartsItAfresh",
                                [](TestGame& game) {
                                  game.SetUp("1");
                                  game.Tick(5);
                                },
                                SetUp, ClockChange::StartedAfresh},
                      ClockCase{"SetUpNamingNoPuzzleWhileItRunsStartsItAfresh",
                                [](TestGame& game) { game.SetUp("1"); },
                                [](TestGame& game) {
                                  // The text names no puzzle, yet the click still starts the
                                  // running clock afresh.
                                  game.Type(TextBox::PuzzleNumber, "abc");
                                  return game.ClickSetUp().Clock;
                                },
                                ClockChange::StartedAfresh},
                      ClockCase{"SetUpAfterTheTenthWrongTouchStartsIt",
                                [](TestGame& game) {
                                  game.SetUp("1");
                                  // The tenth wrong touch has stopped the clock, so the set-up
                                  // after it reports Started and not StartedAfresh.
                                  WrongTouches(game, 10);
                                },
                                SetUp, ClockChange::Started},
                      ClockCase{"PlacementLeavesIt", [](TestGame& game) { game.SetUp("1"); },
                                [](TestGame& game) {
                                  game.Choose(Blue);
                                  return game.ClickCell(BlueCell).Clock;
                                },
                                ClockChange::Unchanged},
                      ClockCase{"NinthWrongTouchLeavesIt",
                                [](TestGame& game) {
                                  game.SetUp("1");
                                  // Eight touches here make the event's click the ninth, the last
                                  // one that leaves the clock running.
                                  WrongTouches(game, 8);
                                },
                                [](TestGame& game) { return game.ClickCell(BlueCell).Clock; },
                                ClockChange::Unchanged},
                      ClockCase{"TenthWrongTouchStopsIt",
                                [](TestGame& game) {
                                  game.SetUp("1");
                                  // Nine touches here make the event's click the tenth. It needs
                                  // no new colour, as red is still chosen.
                                  WrongTouches(game, 9);
                                },
                                [](TestGame& game) { return game.ClickCell(BlueCell).Clock; },
                                ClockChange::Stopped},
                      ClockCase{"SolvingStopsIt",
                                [](TestGame& game) {
                                  game.SetUp("1");
                                  // Leaves just the last cell of the filling order empty, so that
                                  // the event's single placement solves the puzzle.
                                  FillByAnswer(game, 1, 1);
                                },
                                [](TestGame& game) {
                                  const CellIndex last = FillingOrder(1).back();
                                  // The last cell's colour has to be chosen before the click, or
                                  // the click would be a wrong touch and solve nothing.
                                  game.ChooseColourNumber(PuzzleCatalogue::At(1).Answer[last]);
                                  return game.ClickCell(last).Clock;
                                },
                                ClockChange::Stopped},
                      ClockCase{"AnswersLeaveIt", [](TestGame& game) { game.SetUp("1"); },
                                [](TestGame& game) { return game.ClickShowAnswers().Clock; },
                                ClockChange::Unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetUpOutcome, NamesThePuzzleOrTheTextThatNamedNone) {
  TestGame game;
  game.Type(TextBox::PuzzleNumber, "\uFF11\uFF10");  // １０
  const SetUpOutcome ten = game.ClickSetUp();
  EXPECT_EQ(ten.Puzzle, 10);
  EXPECT_TRUE(ten.NewMessage);

  // A well-formed number can name no puzzle too; the outcome then gives back the text as typed,
  // and the board stays as it was.
  game.Type(TextBox::PuzzleNumber, "11");
  const SetUpOutcome none = game.ClickSetUp();
  EXPECT_EQ(none.Puzzle, std::nullopt);
  EXPECT_EQ(none.TextThatNamedNone, "11");
  EXPECT_TRUE(none.CellsChanged.none());
  EXPECT_FALSE(none.NewMessage) << "the rule message shows already";
}

TEST(SetUpOutcome, NamesTheCellsWhoseLookChanged) {
  TestGame game;
  // At start every answer swatch shows, so every cell changes.
  EXPECT_TRUE(game.ClickSetUp().CellsChanged.all());
  // The same puzzle again: only the cell the player filled.
  game.Choose(Blue);
  game.ClickCell(BlueCell);
  // The set-up empties the filled cell again, so that one cell is the whole difference; repeating
  // it at once changes nothing.
  EXPECT_EQ(game.ClickSetUp().CellsChanged, CellSet().set(BlueCell));
  EXPECT_TRUE(game.ClickSetUp().CellsChanged.none());
}

// One game carries the count through the whole test, so the order of the steps matters: a
// placement at 0, a first wrong touch, eight more to make nine, the tenth, and then a click that
// is refused.
TEST(CellClickOutcome, TellsAPlacementAWrongTouchAndARefusal) {
  TestGame game;
  game.SetUp("1");
  game.Choose(Blue);
  const CellClickOutcome placed = game.ClickCell(BlueCell);
  EXPECT_EQ(placed.What, CellClickOutcome::Touch::Placed);
  EXPECT_EQ(placed.Cell, BlueCell);
  EXPECT_EQ(placed.Colour, colours::Blue);
  EXPECT_EQ(placed.WrongTouches, 0);
  EXPECT_FALSE(placed.NewMessage);

  const CellClickOutcome wrong = game.ClickCell(BlueCell);  // filled already
  EXPECT_EQ(wrong.What, CellClickOutcome::Touch::Wrong);
  EXPECT_EQ(wrong.WrongTouches, 1);
  EXPECT_FALSE(wrong.TenthWrongTouch);

  // This chooses red, but the colour makes no difference now: the cell is filled, so each click is
  // wrong.
  WrongTouches(game, 8);
  const CellClickOutcome tenth = game.ClickCell(BlueCell);
  EXPECT_EQ(tenth.What, CellClickOutcome::Touch::Wrong);
  EXPECT_EQ(tenth.WrongTouches, 10);
  EXPECT_TRUE(tenth.TenthWrongTouch);
  EXPECT_TRUE(tenth.NewMessage);

  // After the tenth wrong touch a click on any cell is turned away without being counted, so the
  // total stays at 10 and no message is new.
  const CellClickOutcome refused = game.ClickCell(1);
  EXPECT_EQ(refused.What, CellClickOutcome::Touch::Refused);
  EXPECT_EQ(refused.WrongTouches, 10);
  EXPECT_FALSE(refused.TenthWrongTouch);
  EXPECT_FALSE(refused.NewMessage);
  // Ten wrong touches gave ten beeps; neither the placement nor the refused click added one.
  EXPECT_EQ(game.beep.Count(), 10);
}

TEST(CellClickOutcome, TellsTheSolveWithItsTime) {
  TestGame game;
  game.SetUp("1");
  // 75 seconds are 0 hours, 1 minute and 15 seconds, hence " 0: 1: 15" below, with a space before
  // each number. Filling the cells ticks no clock, so the time is still 75 at the solve.
  game.Tick(75);
  FillByAnswer(game, 1, 1);
  const CellIndex last = FillingOrder(1).back();
  game.ChooseColourNumber(PuzzleCatalogue::At(1).Answer[last]);
  const CellClickOutcome solved = game.ClickCell(last);
  EXPECT_EQ(solved.What, CellClickOutcome::Touch::Placed);
  EXPECT_TRUE(solved.Solved);
  EXPECT_EQ(solved.SolvedTime, " 0: 1: 15");
  EXPECT_TRUE(solved.NewMessage);
  EXPECT_EQ(game.Form().StatusText, SolvedMessage(" 0: 1: 15"));
}

TEST(OtherOutcomes, TellTheLoadTheColourTheAnswersTheStepAndTheSecond) {
  NewGame created;  // its record holds the form's start interval
  EXPECT_EQ(created.Load().Clock, ClockChange::Stopped);

  TestGame game;
  game.SetUp("1");
  EXPECT_EQ(game.PressPaletteBox(Blue), Blue);
  const ColourChoiceOutcome chosen = game.ClickPaletteBox(Blue);
  EXPECT_EQ(chosen.Colour, colours::Blue);
  EXPECT_TRUE(chosen.SelectionChanged);
  // Choosing blue a second time leaves the selection box as it is, so the outcome reports no
  // change.
  game.PressPaletteBox(Blue);
  EXPECT_FALSE(game.ClickPaletteBox(Blue).SelectionChanged);

  // The same button shows the answers and hides them again, so two clicks end with none shown.
  EXPECT_TRUE(game.ClickShowAnswers().Shown);
  EXPECT_FALSE(game.ClickShowAnswers().Shown);
  EXPECT_FALSE(AnswersShown(game.Form()));

  EXPECT_TRUE(game.ClickStepUp().Stepped);
  // A step needs a number to start from; with "abc" in the box there is none and the click does
  // nothing.
  game.Type(TextBox::PuzzleNumber, "abc");
  EXPECT_FALSE(game.ClickStepDown().Stepped);

  // No tick has come since the set-up, so this one brings the count from 0 to 1.
  EXPECT_EQ(game.Tick().Seconds, 1);
}

}  // namespace
}  // namespace irotsumi::testing

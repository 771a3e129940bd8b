// A set-up whose text names no puzzle is announced with the text exactly
// as the player typed it: a text that looks like a placeholder of the
// sentence around it is said, not filled in.
#include "design/announcement.h"

#include <gtest/gtest.h>

#include <string>

#include "playing.h"

namespace irotsumi::testing {
namespace {

TEST(Announcement, ATextThatNamesNoPuzzleIsSaidAsTyped) {
  for (const std::string typed : {"", "abc", "%1", "%2%1", "第%1問", "「11」"}) {
    TestGame game;
    game.Type(TextBox::PuzzleNumber, typed);
    const SetUpOutcome outcome = game.ClickSetUp();
    ASSERT_FALSE(outcome.Puzzle) << typed;
    EXPECT_EQ(
        Announcement(outcome, game.Form()),
        "「" + typed + "」の問題はありません。盤面はそのままで、時間を計り始めます。" + RuleMessage)
        << typed;
  }
}

// A listener hears at most 40 characters of what was typed, counted as
// characters (code points), then "…"; the cut never splits a UTF-8
// sequence. The status label still holds the whole text.
TEST(Announcement, ALongTypedTextIsQuotedToFortyCharacters) {
  const std::string ascii40(40, '7');
  std::string full_width40;
  for (int k = 0; k < 40; ++k) full_width40 += "９";
  // Two code points.
  const std::string e_acute = "e\u0301";
  // Four bytes, one code point.
  const std::string flag = "🎌";
  std::string flags40;
  for (int k = 0; k < 40; ++k) flags40 += flag;
  const struct {
    std::string typed;
    std::string quoted;
  } cases[] = {
      {ascii40.substr(0, 39), ascii40.substr(0, 39)},
      {ascii40, ascii40},
      {ascii40 + "8", ascii40 + "…"},
      {ascii40 + std::string(102'400, '8'), ascii40 + "…"},
      {full_width40, full_width40},
      {full_width40 + "０", full_width40 + "…"},
      {flags40, flags40},
      {flags40 + flag, flags40 + "…"},
      // The 41st code point is the accent of the 40th letter.
      {ascii40.substr(0, 39) + e_acute, ascii40.substr(0, 39) + "e…"},
      {ascii40.substr(0, 38) + e_acute, ascii40.substr(0, 38) + e_acute},
  };
  for (const auto& [typed, quoted] : cases) {
    TestGame game;
    game.Type(TextBox::PuzzleNumber, typed);
    const SetUpOutcome outcome = game.ClickSetUp();
    ASSERT_FALSE(outcome.Puzzle) << typed.substr(0, 60);
    EXPECT_EQ(Announcement(outcome, game.Form()),
              "「" + quoted + "」の問題はありません。盤面はそのままで、時間を計り始めます。" +
                  RuleMessage)
        << typed.substr(0, 60);
    EXPECT_EQ(game.Form().PuzzleNumberText, typed);
  }
}

}  // namespace
}  // namespace irotsumi::testing

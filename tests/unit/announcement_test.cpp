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

}  // namespace
}  // namespace irotsumi::testing

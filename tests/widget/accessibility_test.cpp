// A screen reader finds every control by a name: cells by row, column and
// state, palette boxes by colour, buttons by caption; text boxes give their
// text and labels their own caption.
#include <QAccessible>
#include <QLabel>

#include "design/control_names.h"
#include "form1_fixture.h"

namespace irotsumi::testing {
namespace {

// Looks at the open window as a screen reader does, asking Qt's accessibility interfaces for names
// and values instead of reading the widgets. NameOf serves both tests. The first keeps one board
// and one palette interface through set-up and two presses, so its names must be worked out afresh
// from the game at each query. The second goes through the ordinary controls, comparing each with
// its own text.
QString NameOf(QAccessibleInterface* control) {
  return control->text(QAccessible::Name);
}

using AccessibilityTest = Form1Test;

TEST_F(AccessibilityTest, CellsAndPaletteBoxesHaveNamesThatFollowTheGame) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Find(controls::Board));
  QAccessibleInterface* palette = QAccessible::queryAccessibleInterface(Find(controls::Palette));
  ASSERT_NE(board, nullptr);
  ASSERT_NE(palette, nullptr);
  ASSERT_EQ(board->childCount(), 49);
  ASSERT_EQ(palette->childCount(), 8);

  for (PaletteSlot slot = 0; slot < PaletteColourCount; ++slot)
    EXPECT_EQ(NameOf(palette->child(slot)), PaletteColourNames[slot]);
  // Child 7 follows the seven colours and is the selection box, still empty here.
  EXPECT_EQ(NameOf(palette->child(7)), QStringLiteral("選択色（なし）"));

  SetUpPuzzle();
  EXPECT_EQ(NameOf(board->child(0)), QStringLiteral("1行1列のマス（空き）"));
  EXPECT_EQ(NameOf(board->child(2)), QStringLiteral("1行3列のマス（水色）"));
  // Children run row by row from 0, seven to a row: 15 = 2 * 7 + 1, so row 3, column 2 counted
  // from 1.
  EXPECT_EQ(NameOf(board->child(15)), QStringLiteral("3行2列のマス（水色）"));
  // childAt takes screen coordinates, so the window's position is added to the cell's place in the
  // window.
  EXPECT_EQ(board->childAt(CellInWindow(15).center().x() + form->pos().x(),
                           CellInWindow(15).center().y() + form->pos().y()),
            board->child(15));

  // The press action works like a click.
  QAccessibleActionInterface* blue = palette->child(AnswerSlotOfCell0)->actionInterface();
  ASSERT_NE(blue, nullptr);
  blue->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(NameOf(palette->child(7)), QStringLiteral("選択色（青）"));
  // This needs the palette press before it, since a cell takes the colour in hand.
  board->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(NameOf(board->child(0)), QStringLiteral("1行1列のマス（青）"));
  EXPECT_EQ(form->Model().CellColour[0], colours::Blue);
}

TEST_F(AccessibilityTest, ButtonsTextBoxesAndLabelsSpeakTheirOwnTexts) {
  const struct {
    const char* control;
    QString name;
  } buttons[] = {{controls::SetUpButton, QStringLiteral("問題セット")},
                 {controls::ShowAnswersButton, QStringLiteral("解答を見る")},
                 {controls::StepUpButton, QStringLiteral("▲")},
                 {controls::StepDownButton, QStringLiteral("▼")}};
  for (const auto& [control, name] : buttons)
    EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(Find(control))), name) << control;

  // A text box's content is its Value, not its Name.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find(controls::PuzzleNumberBox))
                ->text(QAccessible::Value),
            QStringLiteral("1"));
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Find(controls::TimeBox))->text(QAccessible::Value),
      QStringLiteral("-1:-1:-1"));

  for (QLabel* label : form->findChildren<QLabel*>()) {
    if (!label->objectName().startsWith(u"Label")) continue;
    // An accessible name set on the label would take precedence over its caption and could go
    // stale when the caption changes.
    EXPECT_TRUE(label->accessibleName().isEmpty()) << "no other name than the caption";
    EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(label)), label->text())
        << label->objectName().toStdString();
  }
  SetUpPuzzle();
  EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(Find(controls::StatusLabel))),
            QStringLiteral("お手つきは１０回までです。"));
}

}  // namespace
}  // namespace irotsumi::testing

// Which event reaches which operation: the topmost control under the
// pointer takes a press, a click is a press and a release on the same box,
// and the text boxes are bound both ways.
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "design/control_names.h"
#include "form1_fixture.h"
#include "model/puzzle_catalogue.h"

namespace irotsumi::testing {
namespace {

using EventsTest = Form1Test;

TEST_F(EventsTest, CellClickPlacesTheChosenColourOrCountsAWrongTouch) {
  SetUpPuzzle();
  ChoosePaletteColour(AnswerSlotOfCell0);
  ClickCell(EmptyCellOfPuzzle1);
  EXPECT_EQ(form->Model().CellColour[EmptyCellOfPuzzle1], colours::Blue);
  EXPECT_EQ(beep.Count(), 0);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("0"));

  ClickCell(GivenCellOfPuzzle1);
  EXPECT_EQ(beep.Count(), 1);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("1"));
  EXPECT_EQ(form->Model().CellColour[GivenCellOfPuzzle1], colours::Cyan);
}

TEST_F(EventsTest, ShownSwatchTakesTheClickWhileTheRestOfTheCellPassesIt) {
  SetUpPuzzle();
  Click(controls::ShowAnswersButton);  // answers shown
  ChoosePaletteColour(AnswerSlotOfCell0);
  const QRect swatch = SwatchInWindow(EmptyCellOfPuzzle1);
  const QRect cell = CellInWindow(EmptyCellOfPuzzle1);

  for (QPoint onSwatch : {swatch.center(), swatch.topLeft(), swatch.bottomRight()}) {
    ClickAt(onSwatch);
    EXPECT_EQ(form->Model().CellColour[EmptyCellOfPuzzle1], EmptyCellColour);
    EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("0")) << "a shown swatch calls nothing";
  }
  // On the bars, over the cell's outer ring and between cells: nothing.
  for (QPoint onBar : {cell.topLeft(), cell.bottomRight(), cell.topRight() + QPoint(3, 10)}) {
    ClickAt(onBar);
    EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("0")) << "a bar calls nothing";
  }
  // Beside the swatch, inside the cell's free square, the cell takes it.
  ClickAt(swatch.topLeft() - QPoint(1, 1));
  EXPECT_EQ(form->Model().CellColour[EmptyCellOfPuzzle1], colours::Blue);

  // With the answers hidden, the middle of the cell is the cell again.
  Click(controls::ShowAnswersButton);
  ClickAt(SwatchInWindow(GivenCellOfPuzzle1).center());
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("1"));
}

TEST_F(EventsTest, PressAndReleaseMustFallOnTheSameCell) {
  SetUpPuzzle();
  ChoosePaletteColour(AnswerSlotOfCell0);
  PressAt(CellInWindow(EmptyCellOfPuzzle1).center());
  ReleaseAt(CellInWindow(EmptyCellOfPuzzle1 + 1).center());
  EXPECT_EQ(form->Model().CellColour[EmptyCellOfPuzzle1], EmptyCellColour);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("0"));
  EXPECT_EQ(beep.Count(), 0);
}

TEST_F(EventsTest, PaletteReportsThePressAtOnceAndTheClickOnReleaseOverTheSameBox) {
  const QPoint red = PaletteBoxInWindow(0).center();
  const QPoint yellow = PaletteBoxInWindow(2).center();

  PressAt(yellow);
  EXPECT_EQ(form->State().SelectedSlot, 2) << "the press is reported at once";
  ReleaseAt(red);
  EXPECT_EQ(form->Model().PaletteColour[SelectionSlot], EmptyCellColour)
      << "released over another box, no click";

  PressAt(red);
  ReleaseAt(QPoint(600, 600));
  EXPECT_EQ(form->State().SelectedSlot, 0);
  EXPECT_EQ(form->Model().PaletteColour[SelectionSlot], EmptyCellColour) << "released outside";

  // Any button's press chooses; only a left click copies the colour.
  PressAt(yellow, Qt::RightButton);
  ReleaseAt(yellow, Qt::RightButton);
  EXPECT_EQ(form->State().SelectedSlot, 2);
  EXPECT_EQ(form->Model().PaletteColour[SelectionSlot], EmptyCellColour);

  ClickAt(yellow);
  EXPECT_EQ(form->Model().PaletteColour[SelectionSlot], colours::Yellow);
  // Between two boxes lies nothing to press.
  ClickAt(PaletteBoxInWindow(3).topLeft() - QPoint(3, 0));
  EXPECT_EQ(form->State().SelectedSlot, 2);
}

TEST_F(EventsTest, APressOnNothingMakesNoClickAndOtherButtonsLeaveALeftPressAlone) {
  SetUpPuzzle();
  Click(controls::ShowAnswersButton);  // answers shown: a swatch takes the press
  const QPoint givenCell = SwatchInWindow(GivenCellOfPuzzle1).topLeft() - QPoint(1, 1);
  PressAt(givenCell);
  PressAt(givenCell, Qt::RightButton);
  ReleaseAt(givenCell, Qt::RightButton);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("0")) << "a right click is no click";
  ReleaseAt(givenCell);
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("1"))
      << "the left press still makes its click";

  // Yellow in hand, and cyan's slot chosen by a right click without its
  // colour: a click on yellow now would put cyan in hand.
  const QPoint yellow = PaletteBoxInWindow(2).center();
  ChoosePaletteColour(2);
  PressAt(PaletteBoxInWindow(4).center(), Qt::RightButton);
  ReleaseAt(PaletteBoxInWindow(4).center(), Qt::RightButton);

  // Where the left button went down on nothing, its release makes no click
  // on what it was last pressed on.
  const struct {
    const char* from;
    QPoint press;
    QPoint release;
  } pressesOnNothing[] = {
      {"a bar", CellInWindow(GivenCellOfPuzzle1).topLeft(), givenCell},
      {"a shown swatch", SwatchInWindow(GivenCellOfPuzzle1).center(), givenCell},
      {"the gap between two palette boxes", PaletteBoxInWindow(3).topLeft() - QPoint(3, 0), yellow},
  };
  for (const auto& [from, press, release] : pressesOnNothing) {
    PressAt(press);
    ReleaseAt(release);
    EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("1")) << "pressed on " << from;
    EXPECT_EQ(form->Model().PaletteColour[SelectionSlot], colours::Yellow) << "pressed on " << from;
  }
}

TEST_F(EventsTest, DoubleClickIsTwoPressesAndClicks) {
  SetUpPuzzle();
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                     CellInWindow(GivenCellOfPuzzle1).center());
  EXPECT_EQ(TextOf(controls::MistakeBox), QStringLiteral("2"));
  EXPECT_EQ(beep.Count(), 2);
}

TEST_F(EventsTest, TypedPuzzleNumberIsWhatTheStepperAndSetUpRead) {
  auto* text1 = Find<QLineEdit>(controls::PuzzleNumberBox);
  ClickAt(text1->geometry().center());
  QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(text1, QStringLiteral("7"));
  EXPECT_EQ(form->Model().PuzzleNumberText, "7") << "stored at every keystroke";

  Click(controls::StepUpButton);  // ▲
  EXPECT_EQ(form->Model().PuzzleNumberText, "8");
  EXPECT_EQ(text1->text(), QStringLiteral("8"));
  Click(controls::StepDownButton);  // ▼
  Click(controls::StepDownButton);
  EXPECT_EQ(text1->text(), QStringLiteral("6"));

  SetUpPuzzle();
  const Puzzle& six = PuzzleCatalogue::At(6);
  for (CellIndex cell = 0; cell < CellCount; ++cell) {
    const ColourNumber given = six.Givens[cell];
    EXPECT_EQ(form->Model().CellColour[cell],
              given == 0 ? EmptyCellColour : StartPalette[SlotOfColourNumber(given)])
        << "puzzle 6 laid out, cell " << cell;
  }
  EXPECT_EQ(TextOf(controls::PuzzleNumberBox), QStringLiteral("6"))
      << "set-up reads the box but never writes it";
}

TEST_F(EventsTest, TypingIsNeitherFilteredNorCut) {
  auto* text2 = Find<QLineEdit>(controls::MistakeBox);
  ClickAt(text2->geometry().center());
  QTest::keyClicks(text2, QStringLiteral("ab"));
  // A Japanese input method commits its text in one piece, longer than a
  // line edit takes by default.
  const QString committed = QString(40000, QChar(0x3042)) + QStringLiteral("お手");
  QInputMethodEvent input;
  input.setCommitString(committed);
  QApplication::sendEvent(text2, &input);
  const QString typed = QStringLiteral("ab") + committed;
  EXPECT_EQ(text2->text(), typed);
  EXPECT_EQ(form->Model().MistakeText, typed.toStdString());
}

TEST_F(EventsTest, UndoInABoxReachesItsField) {
  auto* text1 = Find<QLineEdit>(controls::PuzzleNumberBox);
  ClickAt(text1->geometry().center());
  QTest::keyClick(text1, Qt::Key_End);
  QTest::keyClicks(text1, QStringLiteral("2"));
  ASSERT_EQ(text1->text(), QStringLiteral("12"));
  QTest::keySequence(text1, QKeySequence::Undo);
  ASSERT_EQ(text1->text(), QStringLiteral("1"));
  EXPECT_EQ(form->Model().PuzzleNumberText, "1");
  Click(controls::StepUpButton);  // ▲ reads the box as it stands
  EXPECT_EQ(text1->text(), QStringLiteral("2"));
}

TEST_F(EventsTest, AnOperationLeavesAnUnchangedBoxAndItsCursorAlone) {
  auto* text1 = Find<QLineEdit>(controls::PuzzleNumberBox);
  ClickAt(text1->geometry().center());
  QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(text1, QStringLiteral("12"));
  text1->setCursorPosition(1);
  ChoosePaletteColour(3);
  ClickCell(24);
  Click(controls::ShowAnswersButton);
  EXPECT_EQ(text1->text(), QStringLiteral("12"));
  EXPECT_EQ(text1->cursorPosition(), 1);
}

TEST_F(EventsTest, LabelsPictureAndBackgroundCallNothing) {
  const FormModel before = form->Model();
  const GameState stateBefore = form->State();
  for (const char* name :
       {controls::TitleLabel, controls::StatusLabel, controls::RulesLabel, controls::Picture})
    ClickAt(Find(name)->geometry().center());
  ClickAt(QPoint(612, 650));  // the window's own background
  ClickAt(QPoint(300, 420));  // between the palette and the lines below
  EXPECT_EQ(form->Model(), before);
  EXPECT_EQ(form->State(), stateBefore);
}

}  // namespace
}  // namespace irotsumi::testing

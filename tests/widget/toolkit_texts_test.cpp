// The texts that Qt draws for the window are Japanese like the window's
// own: the standard context menu of a text box, opened with a right click.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include "design/control_names.h"
#include "form1_fixture.h"

namespace irotsumi::testing {
namespace {

using ToolkitTextsTest = Form1Test;

// The menu's entries as drawn, without the shortcuts after the tab.
QStringList EntriesOf(const QMenu& menu) {
  QStringList entries;
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) entries.append(action->text().section(QLatin1Char('\t'), 0, 0));
  return entries;
}

TEST_F(ToolkitTextsTest, TextBoxContextMenusAreJapanese) {
  const QStringList japanese = {QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                QStringLiteral("すべてを選択")};
  for (const char* box : {controls::PuzzleNumberBox, controls::MistakeBox, controls::TimeBox}) {
    SCOPED_TRACE(box);
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, Find(box)->geometry().center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(EntriesOf(*menu), japanese);
    menu->close();
  }
}

}  // namespace
}  // namespace irotsumi::testing

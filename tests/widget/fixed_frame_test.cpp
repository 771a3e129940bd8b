// The window keeps its size whatever state the window system gives it:
// Qt's title bars on Wayland ask the compositor to maximize, and the
// compositor grants it. Here the offscreen platform reports the states a
// compositor would, as the game's window hears them.
#include <qpa/qwindowsysteminterface.h>

#include <QWindow>

#include "form1_fixture.h"

namespace irotsumi::testing {
namespace {

using FixedFrameTest = Form1Test;

// What the window system says the window is now, delivered at once.
void WindowSystemSets(QWindow* window, Qt::WindowStates states) {
  QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
      window, states);
}

TEST_F(FixedFrameTest, HandsBackAMaximizedOrFullScreenState) {
  for (Qt::WindowStates given :
       {Qt::WindowStates(Qt::WindowMaximized), Qt::WindowStates(Qt::WindowFullScreen),
        Qt::WindowMaximized | Qt::WindowFullScreen}) {
    WindowSystemSets(form->windowHandle(), given);
    EXPECT_EQ(form->windowHandle()->windowStates(), Qt::WindowNoState) << given;
    EXPECT_EQ(form->windowState(), Qt::WindowNoState) << given;
    EXPECT_EQ(form->size(), QSize(617, 657)) << given;
    EXPECT_FALSE(form->updatesEnabled()) << "paints before the answer: " << given;
    // The window system answers the request with the window's own state.
    WindowSystemSets(form->windowHandle(), Qt::WindowNoState);
    EXPECT_TRUE(form->updatesEnabled()) << "paints nothing after the answer: " << given;
  }
}

TEST_F(FixedFrameTest, KeepsAStateThatTheWindowSystemGivesAgainInAnswer) {
  // A kiosk maximizes every window, and maximizes again when asked not to:
  // asking once more would go back and forth for ever.
  WindowSystemSets(form->windowHandle(), Qt::WindowMaximized);
  ASSERT_EQ(form->windowHandle()->windowStates(), Qt::WindowNoState);
  WindowSystemSets(form->windowHandle(), Qt::WindowMaximized);
  EXPECT_EQ(form->windowHandle()->windowStates(), Qt::WindowMaximized);
  EXPECT_TRUE(form->updatesEnabled());
  // Once the window system has left the state, a new one is handed back.
  WindowSystemSets(form->windowHandle(), Qt::WindowNoState);
  WindowSystemSets(form->windowHandle(), Qt::WindowMaximized);
  EXPECT_EQ(form->windowHandle()->windowStates(), Qt::WindowNoState);
}

TEST_F(FixedFrameTest, AsksForNoMaximizeButton) {
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
}

}  // namespace
}  // namespace irotsumi::testing

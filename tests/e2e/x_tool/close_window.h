#pragma once

#include <xcb/xcb.h>

#include "x_display.h"

namespace irotsumi::e2e {

// Asks a window to close as a window manager would: a WM_DELETE_WINDOW
// message, which a player's click on the frame's close button sends.
void RequestClose(const XDisplay& display, xcb_window_t window);

}  // namespace irotsumi::e2e

/*
 * Sends the WM_PROTOCOLS message straight to the window, not through a window manager, then waits
 * for the server so that the caller may disconnect at once.
 */
#include "close_window.h"

namespace irotsumi::e2e {

void RequestClose(const XDisplay& display, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = display.Atom("WM_PROTOCOLS");
  message.data.data32[0] = display.Atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(display.Connection(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  display.Sync();
}

}  // namespace irotsumi::e2e

#include "bell_watch.h"

// The XKB header names a member "explicit", a keyword in C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace irotsumi::e2e {

void WatchBells(const XDisplay& display, const std::function<void()>& ready,
                const std::function<void()>& rung) {
  xcb_connection_t* connection = display.Connection();
  const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
  if (xkb == nullptr || !xkb->present) throw std::runtime_error("the X server has no XKB");
  const std::unique_ptr<xcb_xkb_use_extension_reply_t, decltype(&std::free)> use(
      xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr),
      &std::free);
  if (!use || !use->supported) throw std::runtime_error("the X server's XKB is not 1.0");

  // Every bell, of any device; no other XKB event.
  const xcb_xkb_select_events_details_t no_details{};
  xcb_generic_error_t* error = xcb_request_check(
      connection, xcb_xkb_select_events_aux_checked(
                      connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0,
                      XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, &no_details));
  if (error != nullptr) {
    std::free(error);
    throw std::runtime_error("the X server refused to report its bells");
  }
  ready();

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
    // XKB's events share one event code; the second byte says which.
    if ((event->response_type & 0x7F) == xkb->first_event && event->pad0 == XCB_XKB_BELL_NOTIFY)
      rung();
  }
}

}  // namespace irotsumi::e2e

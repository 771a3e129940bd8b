/*
 * Owns the CLIPBOARD selection through a hidden window and serves one paste of a text by the X
 * selection protocol. The wait loop hands each request to an answering step, which writes the data
 * on the asking window, sends the notification and reports how many bytes of text it gave. A
 * request for the list of formats gives zero bytes, so the loop goes on until text is taken.
 * Losing the selection or running out of time returns 0, while failed ownership or a lost
 * connection throws.
 */
#include "clipboard_owner.h"

#include <poll.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace irotsumi::e2e {
namespace {

using Clock = std::chrono::steady_clock;

struct Atoms {
  xcb_atom_t clipboard, targets, utf8, text_plain_utf8, text_plain, string, text;
};

Atoms InternAtoms(const XDisplay& display) {
  return {display.Atom("CLIPBOARD"),   display.Atom("TARGETS"),
          display.Atom("UTF8_STRING"), display.Atom("text/plain;charset=utf-8"),
          display.Atom("text/plain"),  display.Atom("STRING"),
          display.Atom("TEXT")};
}

// A selection needs a window as its owner, so this one is created but never mapped. Input-only
// windows must have depth and border 0, and XCB_COPY_FROM_PARENT is 0 as a depth.
xcb_window_t CreateHiddenWindow(const XDisplay& display) {
  const xcb_window_t window = xcb_generate_id(display.Connection());
  xcb_create_window(display.Connection(), XCB_COPY_FROM_PARENT, window, display.Root(), 0, 0, 1, 1,
                    0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  return window;
}

// Answers one request; returns the bytes given when the request was for
// the text itself.
std::size_t Answer(const XDisplay& display, const Atoms& atoms,
                   const xcb_selection_request_event_t& request, const std::string& text) {
  xcb_connection_t* connection = display.Connection();
  // Old clients name no property; the target then serves as one.
  const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
  // Keep this list in step with the branches below: a format listed here but not handled there
  // would be offered and then refused.
  const std::array<xcb_atom_t, 6> offered = {atoms.targets,    atoms.utf8,   atoms.text_plain_utf8,
                                             atoms.text_plain, atoms.string, atoms.text};
  std::size_t given = 0;
  bool answered = true;
  if (request.target == atoms.targets) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                        XCB_ATOM_ATOM, 32, static_cast<uint32_t>(offered.size()), offered.data());
  } else if (request.target == atoms.utf8 || request.target == atoms.text_plain_utf8 ||
             request.target == atoms.text_plain || request.target == atoms.string ||
             request.target == atoms.text) {
    // TEXT lets the owner choose the encoding, so the reply is typed UTF8_STRING; the other
    // targets are typed as themselves. Format 8 makes the length a count of bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                        request.target == atoms.text ? atoms.utf8 : request.target, 8,
                        static_cast<uint32_t>(text.size()), text.data());
    given = text.size();
  } else {
    answered = false;
  }
  // The property is written before this notification, because the client reads it once notified. A
  // property of None tells it that the target was refused.
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = answered ? property : XCB_NONE;
  xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&notify));
  // Without the flush the answer could stay in the output buffer while the caller polls.
  xcb_flush(connection);
  return given;
}

}  // namespace

std::size_t OfferClipboardText(const XDisplay& display, const std::string& text,
                               std::chrono::seconds patience, void (*ready)()) {
  xcb_connection_t* connection = display.Connection();
  const Atoms atoms = InternAtoms(display);
  const xcb_window_t owner = CreateHiddenWindow(display);
  xcb_set_selection_owner(connection, owner, atoms.clipboard, XCB_CURRENT_TIME);
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> check(
      xcb_get_selection_owner_reply(connection,
                                    xcb_get_selection_owner(connection, atoms.clipboard), nullptr),
      &std::free);
  // Setting the owner brings no reply, so asking the server back is what proves that it worked.
  if (!check || check->owner != owner) throw std::runtime_error("cannot own the clipboard");
  ready();

  const Clock::time_point deadline = Clock::now() + patience;
  pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (Clock::now() < deadline) {
    // The queue is emptied before polling: events may have been read in along with earlier
    // replies, and the socket would not signal those again.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      // The top bit marks events made by SendEvent; without the mask they would match no type.
      const int type = event->response_type & 0x7f;
      if (type == XCB_SELECTION_CLEAR) return 0;  // someone else took the clipboard
      if (type != XCB_SELECTION_REQUEST) continue;
      const std::size_t given =
          Answer(display, atoms, *reinterpret_cast<xcb_selection_request_event_t*>(event), text);
      if (given > 0) return given;
    }
    if (xcb_connection_has_error(connection)) throw std::runtime_error("X connection lost");
    // The wait is cut at 100 ms so that the deadline is checked even when no event comes.
    poll(&watched, 1, 100);
  }
  return 0;
}

}  // namespace irotsumi::e2e

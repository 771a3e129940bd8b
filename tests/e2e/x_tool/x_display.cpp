/*
 * Opens the connection, finds the default screen and wraps the requests that need a reply, each of
 * which blocks until the server answers.
 */
#include "x_display.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace irotsumi::e2e {

XDisplay::XDisplay() {
  int screen_number = 0;
  connection_ = xcb_connect(nullptr, &screen_number);
  // A failed connection is still an object to release, and the destructor does not run when a
  // constructor throws.
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot connect to the X server in DISPLAY");
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // A DISPLAY ending in ":0.1" gives screen number 1, hence one step.
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  screen_ = screens.data;
}

XDisplay::~XDisplay() {
  xcb_disconnect(connection_);
}

xcb_atom_t XDisplay::Atom(const std::string& name) const {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str());
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
  if (!reply) throw std::runtime_error("cannot intern atom " + name);
  return reply->atom;
}

void XDisplay::Sync() const {
  // The server handles a connection's requests in order, so this reply proves that the earlier
  // ones are done.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace irotsumi::e2e

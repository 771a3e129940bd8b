#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

namespace irotsumi::e2e {

// One connection to the X server named by DISPLAY, closed with the object.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  xcb_connection_t* Connection() const { return connection_; }
  xcb_screen_t* Screen() const { return screen_; }
  xcb_window_t Root() const { return screen_->root; }
  xcb_atom_t Atom(const std::string& name) const;
  // Waits until the server has handled every request sent so far, so that
  // none is lost when the connection closes right after.
  void Sync() const;

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace irotsumi::e2e

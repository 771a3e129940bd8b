/*
 * Finds when a window appears on an X display and when its first non-black pixel shows. The
 * constructor subscribes to events about the root's children, and the waits then draw on one event
 * queue through NextEvent, so an event that one wait reads and passes over is gone for the next.
 * WaitForFirstFrame takes a damage report only as a prompt to read the pixels, while
 * ClickAndWaitForRepaint takes the report itself as proof of drawing.
 */
#include "screen_watch.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace probe {
namespace {

// The root's colour under -br: what an unpainted window area shows.
constexpr std::uint32_t BlankPixel = 0x000000;
// The top byte of a 32-bit pixel carries no colour, so 0xFF000000 still counts as blank.
constexpr std::uint32_t RgbMask = 0xFFFFFF;

// How often a wait looks at the program while no event comes.
constexpr auto CheckInterval = std::chrono::milliseconds(20);

// xcb hands out replies and events from malloc, so they must go back through free, not delete.
struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

ScreenWatch::ScreenWatch(const std::string& display) {
  int screen_number = 0;
  connection_ = xcb_connect(display.c_str(), &screen_number);
  // The destructor does not run when a constructor throws, so each failure here disconnects first;
  // a failed xcb_connect also returns an object to release.
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot connect to X display " + display);
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int k = 0; k < screen_number; ++k) xcb_screen_next(&screens);
  root_ = screens.data->root;
  screen_width_ = screens.data->width_in_pixels;
  screen_height_ = screens.data->height_in_pixels;

  // Damage regions are XFixes regions: both versions are asked first.
  Reply<xcb_xfixes_query_version_reply_t> xfixes(xcb_xfixes_query_version_reply(
      connection_, xcb_xfixes_query_version(connection_, 5, 0), nullptr));
  Reply<xcb_damage_query_version_reply_t> damage(xcb_damage_query_version_reply(
      connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
  const xcb_query_extension_reply_t* damage_extension =
      xcb_get_extension_data(connection_, &xcb_damage_id);
  if (!xfixes || !damage || !damage_extension || !damage_extension->present) {
    xcb_disconnect(connection_);
    throw std::runtime_error("the X server lacks the DAMAGE extension");
  }
  // The server assigns extension event numbers at run time, so IsDamageEvent needs this base.
  damage_first_event_ = damage_extension->first_event;

  // Reports maps and destroys of the root's direct children only, hence top-level windows.
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection_);
}

ScreenWatch::~ScreenWatch() {
  xcb_disconnect(connection_);
}

// The caller owns the event. Requests are flushed first, since the server cannot answer what still
// sits in the buffer, and a queued event is returned even when the deadline has passed.
xcb_generic_event_t* ScreenWatch::NextEvent(Clock::time_point deadline) {
  xcb_flush(connection_);
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("lost the X server");
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return nullptr;
    pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // An interrupted poll returns -1, and readable data may hold no whole event, so both go round
    // again with the time left worked out afresh.
    if (poll(&readable, 1, static_cast<int>(left.count())) == 0) return nullptr;
  }
}

bool ScreenWatch::IsDamageEvent(const xcb_generic_event_t* event,
                                xcb_damage_damage_t damage) const {
  // The top bit marks an event sent by a client and is not part of the type.
  if ((event->response_type & 0x7F) != damage_first_event_ + XCB_DAMAGE_NOTIFY) return false;
  return reinterpret_cast<const xcb_damage_notify_event_t*>(event)->damage == damage;
}

std::optional<MappedWindow> ScreenWatch::Placement(xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // A window destroyed since its event gives no reply.
  if (!geometry) return std::nullopt;
  return MappedWindow{window, geometry->x, geometry->y, geometry->width, geometry->height};
}

bool ScreenWatch::AnyPixelPainted(const MappedWindow& window) {
  // Read from the root, clipped to the screen: a window partly off screen
  // cannot be read whole.
  const int left = std::max(window.x, 0);
  const int top = std::max(window.y, 0);
  // A window at x = -10, 100 wide, is read from 0 to 90.
  const int right = std::min(window.x + window.width, screen_width_);
  const int bottom = std::min(window.y + window.height, screen_height_);
  if (right <= left || bottom <= top) return false;
  Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(left),
                    static_cast<std::int16_t>(top), static_cast<std::uint16_t>(right - left),
                    static_cast<std::uint16_t>(bottom - top), ~0u),
      nullptr));
  if (!image) return false;
  const std::uint8_t* data = xcb_get_image_data(image.get());
  const int length = xcb_get_image_data_length(image.get());
  // A 24-bit screen stores each pixel in 32 bits.
  for (int at = 0; at + 4 <= length; at += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, data + at, sizeof pixel);
    if ((pixel & RgbMask) != BlankPixel) return true;
  }
  // A frame that is black throughout does not count as painted.
  return false;
}

std::optional<FirstFrame> ScreenWatch::WaitForFirstFrame(
    Clock::time_point deadline, const std::function<bool()>& still_running) {
  std::optional<FirstFrame> frame;
  xcb_damage_damage_t damage = 0;
  bool painted = false;
  while (!painted && Clock::now() < deadline && still_running()) {
    std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(
        NextEvent(std::min(deadline, Clock::now() + CheckInterval)));
    if (!event) continue;
    // Taken before the round trips below, so that reading pixels does not add to the program's
    // time.
    const auto received = Clock::now();
    const int type = event->response_type & 0x7F;
    if (type == XCB_MAP_NOTIFY && !frame) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->override_redirect) continue;  // a pop-up, not the program's window
      const std::optional<MappedWindow> placed = Placement(map->window);
      if (!placed) continue;
      frame = FirstFrame{*placed, received, received};
      // Watch for drawing before looking, so no paint falls between.
      damage = xcb_generate_id(connection_);
      // At this level one report comes when the region stops being empty, and no more until the
      // subtract below empties it.
      xcb_damage_create(connection_, damage, map->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      if (AnyPixelPainted(frame->window)) {
        // No damage report dates this paint, so the moment after the look is used, an upper bound.
        frame->painted = Clock::now();
        painted = true;
      }
    } else if (frame && IsDamageEvent(event.get(), damage)) {
      // Report again on the next drawing, then see whether this one showed.
      xcb_damage_subtract(connection_, damage, XCB_NONE, XCB_NONE);
      if (AnyPixelPainted(frame->window)) {
        frame->painted = received;
        painted = true;
      }
    }
  }
  if (damage != 0) xcb_damage_destroy(connection_, damage);
  xcb_flush(connection_);
  if (!painted) return std::nullopt;
  return frame;
}

// Drops every other event on the way, maps included, so call it before the next program starts.
bool ScreenWatch::WaitForDestroy(xcb_window_t window, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(NextEvent(deadline));
    if (!event) continue;
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) continue;
    if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == window)
      return true;
  }
  return false;
}

bool ScreenWatch::ClickAndWaitForRepaint(const MappedWindow& window, int x, int y,
                                         Clock::time_point deadline) {
  // Watch before clicking, so that no drawing falls between.
  const xcb_damage_damage_t damage = xcb_generate_id(connection_);
  xcb_damage_create(connection_, damage, window.id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  constexpr std::uint8_t LeftButton = 1;
  // For a window at (100, 50) and a click at (10, 20) the pointer goes to (110, 70). The button
  // events carry no position and act where it stands, so the motion comes first.
  xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                      static_cast<std::int16_t>(window.x + x),
                      static_cast<std::int16_t>(window.y + y), 0);
  xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, LeftButton, XCB_CURRENT_TIME, root_, 0, 0, 0);
  xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, LeftButton, XCB_CURRENT_TIME, root_, 0, 0,
                      0);
  bool repainted = false;
  while (!repainted && Clock::now() < deadline) {
    std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(NextEvent(deadline));
    // Any drawing counts, even one that leaves the pixels as they were.
    repainted = event && IsDamageEvent(event.get(), damage);
  }
  xcb_damage_destroy(connection_, damage);
  xcb_flush(connection_);
  return repainted;
}

}  // namespace probe

#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace probe {

using Clock = std::chrono::steady_clock;

// A top-level window as placed on the screen.
struct MappedWindow {
  xcb_window_t id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// When a program's window appeared and when its first pixels showed.
struct FirstFrame {
  MappedWindow window;
  Clock::time_point mapped;
  Clock::time_point painted;
};

// A connection to the probe's X server that watches the root window for
// top-level windows being mapped and destroyed, and sees a window's first
// painted frame through the Damage extension: each damage report is checked
// against the pixels, and the frame counts once any pixel of the window
// differs from the black root behind it.
class ScreenWatch {
 public:
  explicit ScreenWatch(const std::string& display);
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Waits for the next top-level window to be mapped and painted. Gives up
  // at `deadline`, or as soon as `still_running` returns false.
  std::optional<FirstFrame> WaitForFirstFrame(Clock::time_point deadline,
                                              const std::function<bool()>& still_running);

  // Waits until `window` is gone, so that the next round starts on a bare
  // screen. False at the deadline.
  bool WaitForDestroy(xcb_window_t window, Clock::time_point deadline);

  // A left click at (x, y) inside `window`, through the XTEST extension;
  // true when the window draws anything before `deadline` after it.
  bool ClickAndWaitForRepaint(const MappedWindow& window, int x, int y, Clock::time_point deadline);

 private:
  // Reads the next event before `deadline`; null when none came.
  xcb_generic_event_t* NextEvent(Clock::time_point deadline);
  bool AnyPixelPainted(const MappedWindow& window);
  std::optional<MappedWindow> Placement(xcb_window_t window);
  // A report from the damage object `damage`, not from an earlier one.
  bool IsDamageEvent(const xcb_generic_event_t* event, xcb_damage_damage_t damage) const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  int screen_width_ = 0;
  int screen_height_ = 0;
  std::uint8_t damage_first_event_ = 0;
};

}  // namespace probe

/*
 * Copies a rectangle of the root window in the constructor, row by row, and answers lookups and
 * fingerprints from that copy. A later change on screen is therefore seen only by a new object.
 */
#include "screen_pixels.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace irotsumi::e2e {

ScreenPixels::ScreenPixels(const XDisplay& display, int x, int y, int width, int height)
    : left_(x), top_(y), width_(width), height_(height) {
  xcb_connection_t* connection = display.Connection();
  // The test server runs at depth 24 with 32 bits a pixel, blue in the
  // lowest byte of each little-endian word.
  if (display.Screen()->root_depth != 24 ||
      xcb_get_setup(connection)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    throw std::runtime_error("the screen is not 24-bit colour in LSB order");
  const xcb_get_image_cookie_t cookie = xcb_get_image(
      connection, XCB_IMAGE_FORMAT_Z_PIXMAP, display.Root(), static_cast<int16_t>(x),
      static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u);
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
      xcb_get_image_reply(connection, cookie, nullptr), &std::free);
  if (!image) throw std::runtime_error("cannot read the screen");
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Four bytes a pixel and no row padding are expected, so 10 by 3 pixels must give 120 bytes.
  // This keeps the copy below within the reply.
  if (static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != count * 4)
    throw std::runtime_error("unexpected screen image size");
  rgb_.resize(count);
  std::memcpy(rgb_.data(), xcb_get_image_data(image.get()), count * 4);
  // The top byte carries no colour at depth 24; left in, it could make equal colours differ in
  // lookups and fingerprints.
  for (std::uint32_t& pixel : rgb_) pixel &= 0x00FFFFFFu;
}

std::uint32_t ScreenPixels::At(int x, int y) const {
  if (x < left_ || y < top_ || x >= left_ + width_ || y >= top_ + height_)
    throw std::out_of_range("pixel outside the captured rectangle");
  // With left 100, top 50 and width 10, the pixel at 103, 52 is entry 2 * 10 + 3 = 23.
  return rgb_[static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(width_) +
              static_cast<std::size_t>(x - left_)];
}

// FNV-1a over the pixels: enough to tell whether anything on screen changed.
std::uint64_t ScreenPixels::Fingerprint() const {
  std::uint64_t hash = 1469598103934665603ull;
  // Size and position do not enter the hash, so compare fingerprints of the same rectangle.
  for (std::uint32_t pixel : rgb_) {
    hash ^= pixel;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace irotsumi::e2e

#pragma once

#include <chrono>
#include <string>

#include "x_display.h"

namespace irotsumi::e2e {

// Holds `text` on the CLIPBOARD selection until a client has taken it as
// text once, or until `patience` runs out. `ready` is called once the
// selection is ours. Returns the number of bytes handed over; 0 when no
// client asked in time.
std::size_t OfferClipboardText(const XDisplay& display, const std::string& text,
                               std::chrono::seconds patience, void (*ready)());

}  // namespace irotsumi::e2e

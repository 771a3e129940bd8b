#pragma once

#include <functional>

#include "x_display.h"

namespace irotsumi::e2e {

// Calls `ready` once the X server reports its bells to us, then `rung`
// for each bell it rings (XKB BellNotify), until the connection ends.
void WatchBells(const XDisplay& display, const std::function<void()>& ready,
                const std::function<void()>& rung);

}  // namespace irotsumi::e2e

#pragma once

namespace irotsumi {

// A D-Bus session-bus address of a kind no D-Bus library can open: a
// program given it connects to no session bus, quietly, and launches none.
// Plain C++, for the benchmark probes too.
inline constexpr const char* DisabledSessionBusAddress = "disabled:";

}  // namespace irotsumi

#pragma once

#include <string>

#include "window/session/wayland/module_interface.h"

namespace irotsumi {

// The program's own Wayland module, loaded on the first call and kept for
// the process's lifetime; null where it is missing or does not load. Call
// it only where Wayland is wanted: loading it maps libwayland-client.
const WaylandModule* ThisProgramsWaylandModule();

// Loads the module at `path`, which must be absolute; null where it does
// not load or is no module of this build's.
const WaylandModule* LoadWaylandModule(const std::string& path);

}  // namespace irotsumi

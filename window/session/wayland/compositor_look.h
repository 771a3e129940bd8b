#pragma once

namespace irotsumi {

// One look at the compositor's globals: connect, one roundtrip, disconnect.
// False also where the compositor cannot be reached.
bool CompositorOffersBell();

}  // namespace irotsumi

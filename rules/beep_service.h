#pragma once

namespace irotsumi {

// The platform's short alert sound, as the rules ask for it. The window
// rings the real one; tests count the requests.
class BeepService {
 public:
  virtual ~BeepService() = default;
  virtual void Beep() = 0;
};

}  // namespace irotsumi

#pragma once

#include "rules/beep_service.h"

namespace irotsumi {

// The window system's alert sound; it does not wait for the sound to end.
class QtBeep final : public BeepService {
 public:
  void Beep() override;
};

}  // namespace irotsumi

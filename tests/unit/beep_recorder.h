#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/form_model.h"
#include "model/game_state.h"
#include "rules/beep_service.h"

namespace irotsumi::testing {

// What the game showed at the moment a beep was asked for, so a test can
// tell whether the beep came before or after the other writes of a click.
struct BeepMoment {
  std::int16_t MistakeCount;
  std::string StatusText;
  std::string TimeText;
  std::int32_t ClockInterval;
};

// Counts beep requests and remembers the game at each of them.
class BeepRecorder : public BeepService {
 public:
  BeepRecorder(const FormModel& form, const GameState& state) : form_(form), state_(state) {}

  void Beep() override;

  int Count() const { return static_cast<int>(moments_.size()); }
  const std::vector<BeepMoment>& Moments() const { return moments_; }

 private:
  const FormModel& form_;
  const GameState& state_;
  std::vector<BeepMoment> moments_;
};

}  // namespace irotsumi::testing

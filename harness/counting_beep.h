#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/beep_service.h"
#include "rules/game.h"

namespace irotsumi::testing {

// What the game showed at the moment a beep was asked for, so a test can
// tell whether the beep came before or after the other writes of a click.
struct BeepMoment {
  std::int16_t MistakeCount;
  std::string StatusText;
  std::string TimeText;
  std::int32_t ClockInterval;
};

// Counts beep requests; once it watches a game, it also remembers what
// the game showed at each of them.
class CountingBeep final : public BeepService {
 public:
  void Beep() override;

  void Watch(const Game& game) { watched_ = &game; }

  int Count() const { return count_; }
  const std::vector<BeepMoment>& Moments() const { return moments_; }

 private:
  int count_ = 0;
  const Game* watched_ = nullptr;
  std::vector<BeepMoment> moments_;
};

}  // namespace irotsumi::testing

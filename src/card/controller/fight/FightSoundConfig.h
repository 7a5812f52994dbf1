#pragma once
#include <cstdint>

namespace card::fight {

// The skill sound of each action code: the plain attack has sound 40, the
// skills share the other thirty-nine sounds by their effect type.
class FightSoundConfig {
 public:
  static constexpr int32_t ATTACK_SOUND = 40;
  static int32_t getSound(int32_t code) {
    if (code == 1030) return ATTACK_SOUND;
    if (code < 1) return 1;
    return (code - 1) % 39 + 1;
  }
};

}  // namespace card::fight

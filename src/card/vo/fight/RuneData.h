#pragma once
#include <cstdint>
#include <string>

#include "ria/vo/FieldTable.h"

namespace card::fight {

// A rune of one side of a battle record, with the playback's own marks.
class RuneData {
 public:
  std::string UUID;
  int32_t RuneId = 0;
  int32_t UserRuneId = 0;
  int32_t Level = 0;
  // How often the rune may still fire in this battle.
  int32_t RemainSkillTimes = 0;
  int32_t showEffectNum = 1;
  // The rune fired in the current round; cleared when a round begins.
  bool thisRoundIsActive = false;

  static const ria::FieldTable<RuneData>& fields();
};

}  // namespace card::fight

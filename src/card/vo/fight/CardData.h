#pragma once
#include <cstdint>
#include <string>

#include "ria/vo/FieldTable.h"

namespace card::fight {

// A card of one side of a battle record. Evolution, SkillNew and WashTime
// come only with the cards that have them; the has-flags say whether the
// record carried them, since only then do they overwrite the static card.
class CardData {
 public:
  std::string UUID;
  int32_t CardId = 0;
  int32_t UserCardId = 0;
  int32_t Attack = 0;
  int32_t HP = 0;
  int32_t Wait = 0;
  int32_t Level = 0;
  int32_t Evolution = 0;
  std::string SkillNew;
  int32_t WashTime = 0;
  bool hasEvolution = false;
  bool hasSkillNew = false;
  bool hasWashTime = false;

  static const ria::FieldTable<CardData>& fields();
};

}  // namespace card::fight

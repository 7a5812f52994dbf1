#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/fight/CardData.h"
#include "card/vo/fight/RuneData.h"
#include "ria/vo/FieldTable.h"

namespace card::fight {

// One side of a battle. Uid comes as a text or a number and is compared
// by value, so it is kept as text ("123" for 123).
class PlayerItem {
 public:
  std::string Uid;
  std::string UUID;  // live duels
  std::string NickName;
  int32_t Avatar = 0;
  int32_t Level = 0;
  int32_t HP = 0;
  int32_t Sex = 0;
  int32_t HeroHP = 0;  // live duels
  bool hasHeroHP = false;
  // The remaining-card count the screen starts with; no record fills it.
  int32_t RemainHP = 0;
  std::vector<std::shared_ptr<CardData>> Cards;
  std::vector<std::shared_ptr<RuneData>> Runes;

  static const ria::FieldTable<PlayerItem>& fields();
};

}  // namespace card::fight

/*
 * Puts awards into words and gathers them for a reward slideshow. A row's text is a phrase looked
 * up by code and completed with name(), which reads cards and runes from the static data. Slides
 * takes awards one by one and then tells whether anything is worth showing.
 */
#include "card/vo/action/AwardCodes.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"

namespace card::action {

std::string AwardCodes::name(int type, int32_t value) {
  if (type == CARD || type == CARD_CHIP) {
    auto card = factory::VoFactory::getInstance().getCardVo(value);
    return card ? card->CardName : std::string();
  }
  if (type == RUNE) {
    auto rune = factory::VoFactory::getRuneVo(value);
    return rune ? rune->RuneName : std::string();
  }
  return std::to_string(value);
}

std::string AwardCodes::rowText(int type, int32_t value) {
  return config::LanConfig::replace(config::LanConfig::get("activity" + std::to_string(type)), name(type, value));
}

// An amount of 0 does not count, so add(COINS, 0, 0) leaves the slides empty.
bool AwardCodes::Slides::empty() const {
  for (const auto& a : amounts)
    if (a.is_number() && a.get<double>() != 0) return false;
  return cards.empty() && runes.empty() && cardChips.empty();
}

void AwardCodes::Slides::add(int type, int32_t id, int32_t count) {
  // Slots do not follow the codes: CASH is code 2 but fills slot 3, TICKETS is code 3 but fills
  // slot 2. An amount replaces the earlier one, while ids and chips are appended.
  switch (type) {
    case COINS:
      amounts[0] = count;
      break;
    case TICKETS:
      amounts[2] = count;
      break;
    case CASH:
      amounts[3] = count;
      break;
    case CARD:
      cards.push_back(std::to_string(id));
      break;
    case RUNE:
      runes.push_back(std::to_string(id));
      break;
    case CARD_CHIP:
      cardChips.push_back(platform::Json{{"ChipId", std::to_string(id)}, {"Num", count}});
      break;
    default:
      break;
  }
}

}  // namespace card::action

/*
 * Describes one reward of a point target in three texts: the item, the points needed and whether
 * the target is reached. itemText turns the type, id and count into the wording, and update writes
 * the texts and colours them by status. The row keeps no record of what it shows, so each change
 * needs a full update. Until the first one, the texts are those of the clip.
 */
#include "card/view/arena/Gve_RewardInfoBar.h"

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/factory/VoFactory.h"
#include "card/res/arena/ThiefClips.h"
#include "card/util/ExtraTools.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::arena {

using config::LanConfig;

namespace {
std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }
}  // namespace

Gve_RewardInfoBar::Gve_RewardInfoBar() {
  setName("Gve_RewardInfoBar");
  clip_ = addChild(res::ThiefClips::rewardInfoBar());
}

platform::TextField* Gve_RewardInfoBar::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

// Builds the text from a localised template for the type. A card or rune with a record gets a star
// and its Color in front, so Color 4 begins with "★4"; without a record that prefix is left out.
// An unknown type gives an empty text.
std::string Gve_RewardInfoBar::itemText(const std::string& itemType, const std::string& itemId, int64_t num) {
  const std::string star = "\u2605";
  if (itemType == "card" || itemType == "cardChip") {
    std::shared_ptr<card::CardVo> card = factory::VoFactory::getInstance().getCardVo(itemId);
    // A card the static data lacks is named as unknown, never by its id.
    const std::string name = card ? card->CardName : lan("unknownItem");
    const std::string stars = card ? star + std::to_string(card->Color) : std::string();
    // A card's count is not shown, while chips end with it: 3 chips end in " X3".
    if (itemType == "card") return stars + LanConfig::replace(lan("activity4"), name);
    return stars + LanConfig::replace(lan("activity7"), name) + " X" + std::to_string(num);
  }
  if (itemType == "rune") {
    // The id arrives as text but runes are looked up by number, so it is wrapped as JSON for toInt
    // to convert.
    std::shared_ptr<const card::RuneVo> rune = factory::VoFactory::getRuneVo(platform::toInt(platform::Json(itemId)));
    const std::string name = rune ? rune->RuneName : lan("unknownItem");
    const std::string stars = rune ? star + std::to_string(rune->Color) : std::string();
    return stars + LanConfig::replace(lan("activity5"), name);
  }
  if (itemType == "coins") return LanConfig::replace(lan("activity1"), num);
  if (itemType == "cash") return LanConfig::replace(lan("activity2"), num);
  if (itemType == "ticket") return LanConfig::replace(lan("activity3"), num);
  if (itemType == "honor") return lan("Award_8") + " X" + std::to_string(num);
  return {};
}

void Gve_RewardInfoBar::update(const std::string& itemType, const std::string& itemId, int64_t num, int64_t point,
                               int64_t status) {
  // Only status 1 means reached; every other value gives the open colour and the "unFinished"
  // text.
  const uint32_t rgb = status == 1 ? kReachedColor : kOpenColor;
  const std::pair<const char*, std::string> texts[] = {
      {"txt_itemName", itemText(itemType, itemId, num)},
      {"txt_point", std::to_string(point) + " Point"},
      {"txt_result", lan(status == 1 ? "finished" : "unFinished")}};
  for (const auto& [name, text] : texts) {
    platform::TextField* t = field(name);
    if (!t) continue;
    util::ExtraTools::setTextField(t, text, LanConfig::FONT_MB);
    // The colour goes on after the text, over the whole of it.
    platform::TextFormat f = t->defaultTextFormat();
    f.color = rgb;
    t->setTextFormat(f);
    // setTextFormat colours the text already there, and the default format covers text set later.
    t->setDefaultTextFormat(f);
  }
}

}  // namespace card::arena

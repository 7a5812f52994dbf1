// The board restore of a live battle: after a lost connection the server's
// restore answer names, for each side, the cards in the hand, on the field
// (with their buffs) and in the grave, the hero's life and the runes' uses
// left; the battle screen is set straight into that state, so the player
// sees the board as it was when the connection went.
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/util/ExtraTools.h"
#include "card/view/fight/FightView.h"
#include "card/vo/fight/RuneData.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::fight {

using ::card::config::LanConfig;
using platform::Json;
using platform::member;
using ::card::util::ExtraTools;
using FC = FightController;

namespace {

int32_t intOf(const Json& entry, const char* key) { return platform::toInt32(member(entry, key)); }
std::string textOf(const Json& entry, const char* key) { return platform::toText(member(entry, key)); }

// The entries of a list the answer may lack or garble: nothing then.
const Json& listOf(const Json& side, const char* key) {
  static const Json empty = Json::array();
  const Json& list = member(side, key);
  return list.is_array() ? list : empty;
}

}  // namespace

void FightView::resetCurrentFightStatus(const Json& data) {
  auto& fc = FC::getInstance();
  if (!fc.fightVo) return;
  for (auto& [uuid, ref] : fc.allFightCards) {
    if (FightScreenCard* card = ref.get()) {
      card->setPosition(0, 0);
      card->setVisible(false);
    }
  }
  const std::string& uid = ::card::user::UserInfo::getInstance().userInfoVo.Uid;
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MANUAL)
    fc.isPlayerFirstDeal = textOf(data, "FirstUid") == uid;
  else
    fc.isPlayerFirstDeal = textOf(data, "FirstUUID") == fc.getPlayerUuid();

  player_->resetAllCardArea();
  opponent_->resetAllCardArea();
  selectReadyCard.clear();

  // The round indicator at the turn the battle stands in, turned towards the
  // side that chooses in it.
  const int32_t round = intOf(data, "round");
  fc.preRound = round;
  roundNumber_ = round;
  ExtraTools::setTextField(round_->child<platform::TextField>("txt_round"), std::to_string(round), LanConfig::FONT_NUM);
  const bool odd = round % 2 != 0;
  roundForward_ = fc.isPlayerFirstDeal ? odd : !odd;
  round_->gotoAndStop(roundForward_ ? 1 : round_->totalFrames());

  const bool attackerBelow = fc.isAttack == 1;
  restoreSide(*player_, member(data, attackerBelow ? "AttackPlayer" : "DefendPlayer"));
  restoreSide(*opponent_, member(data, attackerBelow ? "DefendPlayer" : "AttackPlayer"));
  showShineFrame(false);
}

void FightView::restoreSide(FightCardRegion& region, const Json& side) {
  auto& fc = FC::getInstance();
  auto cardOf = [&fc](const Json& entry) -> FightScreenCard* {
    auto it = fc.allFightCards.find(textOf(entry, "UUID"));
    return it == fc.allFightCards.end() ? nullptr : it->second.get();
  };
  // Only cards of the battle are placed; an entry naming any other is passed
  // over.
  for (const Json& entry : listOf(side, "PrepareCards"))
    if (FightScreenCard* card = cardOf(entry))
      region.addCardToReadyArea(*card, intOf(entry, "Attack"), intOf(entry, "HP"), intOf(entry, "Wait"));
  for (const Json& entry : listOf(side, "StageCards")) {
    FightScreenCard* card = cardOf(entry);
    if (!card) continue;
    region.addCardToFightArea(*card, intOf(entry, "Attack"), intOf(entry, "HP"), intOf(entry, "Wait"));
    for (const Json& buff : listOf(entry, "buff")) fc.addBuffToOneCard(platform::toInt32(buff), *card);
  }
  for (const Json& entry : listOf(side, "CemeteryCards"))
    if (FightScreenCard* card = cardOf(entry))
      region.addCardToTomb(*card, intOf(entry, "Attack"), intOf(entry, "HP"), intOf(entry, "Wait"));
  if (!member(side, "HP").is_null()) region.setHp(intOf(side, "HP"));
  if (!member(side, "HeroHP").is_null()) region.setCurHp(intOf(side, "HeroHP"));
  region.updateAllCardsStatus();

  for (const Json& entry : listOf(side, "Runes")) {
    auto it = fc.allFightRunes.find(textOf(entry, "UUID"));
    if (it == fc.allFightRunes.end() || !it->second) continue;
    RuneData& rune = *it->second;
    rune.RemainSkillTimes = intOf(entry, "RemainSkillTimes");
    auto vo = ::card::factory::VoFactory::getRuneVo(rune.RuneId);
    const int32_t times = vo ? vo->SkillTimes : 0;
    // Used up: closed and dark; partly used: active; untouched: as the
    // battle's start left it.
    if (rune.RemainSkillTimes <= 0)
      region.runeArea->setRuneSkillEffect(rune.UUID, false, false);
    else if (rune.RemainSkillTimes < times)
      region.runeArea->setRuneSkillEffect(rune.UUID, true, true);
  }
}

}  // namespace card::fight

#include "card/view/teamServerBattle/TeamServerBattleRewardInfo.h"

#include <nlohmann/json.hpp>

#include "card/res/FramedPlate.h"
#include "card/res/arena/ArenaClips.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::teamServerBattle {

TeamServerBattleRewardInfo::TeamServerBattleRewardInfo() : arena::RankRewardInfoBar(0) {
  setName("TeamServerBattleRewardInfo");
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("mc_rewardKind");
  mark->setPosition(res::ArenaClips::kRowWidth - 190, 6);
  mark->addChild(res::ArenaClips::text("txt_kind", 0, 0, 120, 26, 16, 0xFFFFFF, true));
  mark->setVisible(false);
  mark_ = addChild(std::move(mark));
}

void TeamServerBattleRewardInfo::update(const platform::Json& vo) {
  arena::RankRewardInfoBar::update(vo);
  // The empty row has no rank; a card or rune the static data lack has no
  // name, picture or stars to show: the frame stays empty and the reward
  // reads "--".
  if (!vo.is_object()) setRank("");
  const int type = platform::toInt32(platform::member(vo, "type"));
  if ((type == 4 || type == 5 || type == 7) && !tapItem().has_value()) setReward("--");
  const platform::Json& rt = platform::member(vo, "rt");
  marker_ = rt.is_null() ? -1 : platform::toInt32(rt);
  static const char* const kinds[] = {"WIN", "LOSS", "RANK"};
  static const uint32_t fills[] = {0x2F6A3A, 0x7A2A2A, 0x6A5A2F};
  const bool shown = marker_ >= 0 && marker_ <= 2;
  mark_->setVisible(shown);
  if (!shown) return;
  mark_->graphics().clear();
  res::drawFramedPlate(mark_->graphics(), 120, 26, 10, fills[marker_], 1, 1, 0xFFE070);
  if (auto* t = dynamic_cast<platform::TextField*>(mark_->getChildByName("txt_kind"))) t->setText(kinds[marker_]);
}

}  // namespace card::teamServerBattle

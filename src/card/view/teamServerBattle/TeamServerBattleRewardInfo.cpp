#include "card/view/teamServerBattle/TeamServerBattleRewardInfo.h"

#include <nlohmann/json.hpp>

#include "card/res/FramedPlate.h"
#include "card/res/arena/ArenaClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::teamServerBattle {

namespace {
// A row's own copy of a shared drawing: each row lets go of its icons.
std::shared_ptr<platform::BitmapData> ownCopy(const char* name) {
  auto drawing = res::EmbeddedPictures::make(name);
  return drawing ? drawing->clone() : nullptr;
}
}  // namespace

TeamServerBattleRewardInfo::TeamServerBattleRewardInfo()
    : arena::RankRewardInfoBar(0), coins_(ownCopy("MoneyIcon")), magicCoins_(ownCopy("MagicCoinIcon")) {
  setName("TeamServerBattleRewardInfo");
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("mc_rewardKind");
  mark->setPosition(res::ArenaClips::kRowWidth - 190, 6);
  mark->addChild(res::ArenaClips::text("txt_kind", 0, 0, 120, 26, 16, 0xFFFFFF, true));
  mark->setVisible(false);
  mark_ = addChild(std::move(mark));
  update(nullptr);
}

void TeamServerBattleRewardInfo::update(const platform::Json& vo) {
  const platform::TextField* rank = dynamic_cast<platform::TextField*>(findByName("txt_rank"));
  const std::string before = rank ? rank->text() : std::string();
  arena::RankRewardInfoBar::update(vo);
  // The empty row has no rank, and a record without a range keeps the rank
  // shown; a card or rune the static data lack has no name, picture or
  // stars to show: the frame shows a card back and the reward reads "--".
  if (!vo.is_object())
    setRank("");
  else if (!vo.contains("range"))
    setRank(before);
  const int type = platform::toInt32(platform::member(vo, "type"));
  if ((type == 4 || type == 5 || type == 7) && !tapItem().has_value()) setReward("--");
  const platform::Json& rt = platform::member(vo, "rt");
  marker_ = rt.is_null() ? -1 : platform::toInt32(rt);
  if (marker_ < 0 || marker_ > 2) marker_ = -1;
  static const char* const kinds[] = {"WIN", "LOSS", "RANK"};
  static const uint32_t fills[] = {0x2F6A3A, 0x7A2A2A, 0x6A5A2F};
  const bool shown = marker_ >= 0;
  mark_->setVisible(shown);
  if (!shown) return;
  mark_->graphics().clear();
  res::drawFramedPlate(mark_->graphics(), 120, 26, 10, fills[marker_], 1, 1, 0xFFE070);
  if (auto* t = dynamic_cast<platform::TextField*>(mark_->getChildByName("txt_kind"))) t->setText(kinds[marker_]);
}

std::shared_ptr<platform::BitmapData> TeamServerBattleRewardInfo::kindPicture(int type) const {
  if (type == 1) return coins_;
  if (type == 3) return magicCoins_;
  return arena::RankRewardInfoBar::kindPicture(type);
}

std::unique_ptr<platform::Sprite> TeamServerBattleRewardInfo::kindBadge(int type) const {
  if (type != 3) return arena::RankRewardInfoBar::kindBadge(type);
  // The magic coins' badge, the coin itself at the badge's size.
  auto badge = std::make_unique<platform::Sprite>();
  badge->setName("bm_Reward_Type3");
  badge->setMouseEnabled(false);
  badge->setMouseChildren(false);
  if (auto coin = res::EmbeddedPictures::make("bm_Reward_Type3"); coin && coin->width() > 0) {
    auto* bitmap = badge->addNew<platform::Bitmap>(coin);
    bitmap->setSmoothing(true);
    bitmap->setScale(res::ArenaClips::kBadgeSize / coin->width());
  }
  return badge;
}

std::shared_ptr<platform::BitmapData> TeamServerBattleRewardInfo::missingPicture() {
  if (!missing_) missing_ = res::EmbeddedPictures::make("img_photoCard_default");
  return missing_;
}

void TeamServerBattleRewardInfo::dispose() {
  arena::RankRewardInfoBar::dispose();
  coins_.reset();
  magicCoins_.reset();
  missing_.reset();
}

}  // namespace card::teamServerBattle

/*
 * Shows the world boss awards as a list of rows made from a boss record. applyBossData and
 * buildRows both lead to build, which flattens the record into rows, fills the list and puts it on
 * the screen; releaseRows undoes that. Ownership of the list moves with it: heldList_ owns it
 * while it is off the screen, the display tree while it is on, and list_ points to it throughout.
 */
#include "card/view/worldBoss/WorldBossRewardView.h"

#include "card/config/LanConfig.h"
#include "card/model/user/UserInfo.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::worldBoss {

using res::WorldBossClips;

WorldBossRewardView::WorldBossRewardView() {
  setName("WorldBossRewardView");
  addChild(WorldBossClips::background());
  addChild(WorldBossClips::titleBand("REWARDS"));
  auto* panel = addChild(WorldBossClips::rewardPanel());
  panel->setName("bg");
  panel->setPosition(640, 12);
  honorTotal_ = dynamic_cast<platform::TextField*>(panel->getChildByName("honor_total"));
  addChild(WorldBossClips::button("btn_returnBtn", "RETURN", 130, 52, 0x2A3A50))->setPosition(14, 14);
  heldList_ = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  heldList_->setName("rewardList");
  heldList_->setPosition((960 - kListWidth) / 2, 92);
  list_ = heldList_.get();
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

// Defined here because the unique_ptr member needs VerticalAchSlide as a complete type, which the
// header only declares.
WorldBossRewardView::~WorldBossRewardView() = default;

bool WorldBossRewardView::listShown() const { return list_ && list_->parent() == this; }

void WorldBossRewardView::applyBossData(const BossVo& vo) {
  // Only a first record is kept; a later one is built from without replacing it, until forget
  // clears it. A first record that comes while the view has no parent waits for buildRows.
  if (!bossVo_) {
    bossVo_ = vo;
    if (!parent()) return;
  }
  build(vo);
}

void WorldBossRewardView::buildRows() {
  if (bossVo_) build(*bossVo_);
}

// With 3 rank, 2 win and 4 honour awards the new layout gives 9 rows and the old one 8, since its
// win awards share a single row. That row is there even when the record has no win award.
std::vector<RewardRowData> WorldBossRewardView::rowsOf(const BossVo& vo, bool newLayout) {
  std::vector<RewardRowData> rows;
  for (const RankAwardsVo& a : vo.rankAwards) rows.push_back({a});
  if (newLayout) {
    for (const WinAwardVo& a : vo.winAward) rows.push_back({a});
  } else {
    rows.push_back({RewardRowData::WinList{vo.winAward}});
  }
  for (const HonorAwardVo& a : vo.honorAwards) rows.push_back({a});
  return rows;
}

void WorldBossRewardView::build(const BossVo& vo) {
  const int bossNew = user::UserInfo::getInstance().userInfoVo.BossNew;
  std::vector<util::SlideDatum> data;
  for (RewardRowData& row : rowsOf(vo, bossNew != 0)) data.push_back(std::move(row));
  list_->dispose();
  const int count = static_cast<int>(data.size());
  // Any BossNew other than 0 selects the new layout, but only 1 turns on the chip widgets, so 2
  // would give separate win rows without them.
  const bool chipWidgets = bossNew == 1;
  list_->setItems(
      std::move(data),
      [chipWidgets](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<WorldBossRewardItem>(chipWidgets);
        item->setData(std::any_cast<const RewardRowData&>(d));
        return item;
      },
      nullptr, std::max(1, count), kRowGap);
  // Only the first build after a release finds heldList_ filled; later ones refill the list where
  // it stands.
  if (heldList_) addChild(std::move(heldList_));
}

void WorldBossRewardView::setMyHonor() {
  honorTotal_->setText(BossModel::totalHonor);
  util::FontUtil::setEmbeddedFons(honorTotal_, BossModel::totalHonor, config::LanConfig::FONT_MB);
}

void WorldBossRewardView::releaseRows() {
  list_->dispose();
  // removeChild gives back ownership, which must return to heldList_ or list_ would be left
  // dangling.
  if (list_->parent() == this) heldList_.reset(static_cast<util::VerticalAchSlide*>(removeChild(list_).release()));
}

void WorldBossRewardView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent())
    if (o->name() == "btn_returnBtn") return callMethod("closeView");
}

}  // namespace card::worldBoss

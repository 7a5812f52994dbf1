/*
 * Builds the ranking screen once, then swaps the rows of its list on each updateRank and turns
 * taps into calls. One click listener on the view serves all four buttons, which are told apart by
 * child name. Return, top and rewards go out through callMethod; the player's own rank is asked of
 * MeritoriousController directly.
 */
#include "card/view/arena/MeritoriousView.h"

#include <algorithm>

#include "card/controller/arena/MeritoriousController.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/MeritoriousItem.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

using res::WorldBossClips;

MeritoriousView::MeritoriousView() {
  setName("MeritoriousView");
  addChild(WorldBossClips::background());
  addChild(WorldBossClips::titleBand(""));
  addChild(WorldBossClips::honorTitle())->setPosition(160, 18);
  auto slide = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  slide->setName("rankList");
  // Centred across a width of 960: (960 - 817) / 2 = 71.5.
  slide->setPosition((960 - kListWidth) / 2, 92);
  list_ = addChild(std::move(slide));
  addChild(WorldBossClips::button("btn_returnBtn", "RETURN", 130, 52, 0x2A3A50))->setPosition(14, 14);
  addChild(WorldBossClips::button("UI_WorldBoss_Top_Btn", "TOP", 120, 52))->setPosition(530, 14);
  addChild(WorldBossClips::button("UI_WorldBoss_MyRankBtn", "MY RANK", 140, 52))->setPosition(662, 14);
  addChild(WorldBossClips::button("UI_WorldBoss_RewardBtn", "REWARDS", 134, 52))->setPosition(814, 14);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

MeritoriousView::~MeritoriousView() = default;

void MeritoriousView::updateRank(const std::vector<MeritoriousVo>& ranks) {
  std::vector<util::SlideDatum> data(ranks.begin(), ranks.end());
  // Ten records ask for ten live rows; an empty ranking still passes 1, never 0.
  const int count = static_cast<int>(data.size());
  list_->dispose();
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<MeritoriousItem>();
        row->setData(std::any_cast<const MeritoriousVo&>(d));
        return row;
      },
      nullptr, std::max(1, count), kRowGap);
}

// Climbs from the object hit towards the view, so a tap on something inside a button still finds
// the button's name. The first known name wins; a tap elsewhere, or a null target, ends the loop
// with nothing done.
void MeritoriousView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_returnBtn") return callMethod("closeView");
    if (name == "UI_WorldBoss_Top_Btn") return callMethod("top");
    if (name == "UI_WorldBoss_MyRankBtn") return MeritoriousController::getInstance().showMyRank();
    if (name == "UI_WorldBoss_RewardBtn") return callMethod("showReward");
  }
}

}  // namespace card::arena

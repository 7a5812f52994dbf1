/*
 * Drives the screen before a match, with one class for both modes and Type deciding which parts
 * show. Taps become actions for the owner, except for the rules, which open and close here. The
 * deck picker is raised by setGroupNames, stepped by update and lowered by choose, which then
 * reports the chosen group. setMyInfo fills the arena panel and does nothing in the relaxed mode.
 */
#include "card/view/peakWar/PeakednessPrepareView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/peakWar/PeakWarClips.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/MenuSlide.h"
#include "card/view/peakWar/PeakAwardPicture.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::peakWar {

using config::LanConfig;
using Parts = pvp::PvpViewParts;
using platform::Json;

PeakednessPrepareView::PeakednessPrepareView(int type) : Type(type) {
  setName("PeakednessPrepareView");
  addChild(pvp::PvpClips::background());
  ui_ = addChild(PeakWarClips::prepareUI());
  addChild(pvp::PvpClips::returnButton());
  Parts::show(ui_, "mc_arena", Type == 2);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // While the rules are open, the close button is the one name that acts. The return button is a
    // child of the view and not of ui_, so this test is what holds it back.
    if (rules_) {
      if (name == "btn_close") return closeRules(), true;
      return name == "bop_gameRule";
    }
    if (name == "btn_changeGroup") return callMethod("getGroupInfo"), true;
    if (name == "btn_rule") return showRules(), true;
    if (name == "btn_match") return callMethod("match", Type), true;
    if (name == "btn_advance") return callMethod("advanceList"), true;
    if (name == "btn_rank") return callMethod("rank"), true;
    if (name == "btn_returnBtn") return callMethod("closePrepareView"), true;
    return false;
  });
}

PeakednessPrepareView::~PeakednessPrepareView() = default;

void PeakednessPrepareView::setBattleGroup(const std::string& name) { Parts::fit(ui_, "txt_groupName", name); }

void PeakednessPrepareView::setGroupNames(const std::vector<PeakDeckEntry>& entries, int32_t index) {
  std::vector<Json> options;
  for (const PeakDeckEntry& e : entries) options.push_back(Json{{"label", e.label}, {"value", e.value}, {"type", e.type}});
  // raiseOn may give no menu, and then there is nothing to fill. The callback receives the entry's
  // value, which choose takes as the group id.
  util::MenuSlide* menu =
      util::MenuSlide::raiseOn(*this, menu_, menuOff_, [this](const std::string&, int value) { choose(value); });
  // With no default deck the wheel opens on its first entry.
  if (menu) menu->fill("group", std::move(options), std::max(0, index));
}

void PeakednessPrepareView::choose(int groupId) {
  // The picker is lowered before the action, so the owner's handler finds it already closed.
  util::MenuSlide::lowerFrom(*this, menu_, menuOff_);
  callMethod("setDefaultGroup", groupId);
}

void PeakednessPrepareView::showRules() {
  // A second call keeps the open panel, as overwriting rules_ would leave the first one on the
  // screen with nothing pointing to it.
  if (rules_) return;
  rules_ = addChild(PeakWarClips::gameRule());
  rules_->setPosition(160, 90);
  const bool relax = Type == 1;
  Parts::fit(rules_, "txt_ruleTitle", LanConfig::get(relax ? "bop_relaxRuleTitle" : "bop_arenaRuleTitle"));
  if (auto* t = Parts::textField(rules_, "txt_fieldRule")) t->setText(LanConfig::get(relax ? "bop_relaxRule" : "bop_arenaRule"));
  // Stops the mouse for the children of ui_ beneath the panel; closeRules must turn it on again.
  ui_->setMouseChildren(false);
}

void PeakednessPrepareView::closeRules() {
  if (!rules_) return;
  Parts::release(rules_);
  rules_ = nullptr;
  ui_->setMouseChildren(true);
}

// Three stars make a level, and levels start at 1: 7 stars give 1 lit star at level 3, and 29 give
// 2 lit at level 10. From 30 on the result stays at 3 lit and level 10, the one case with all
// three lit. A negative count is taken as 0.
PeakednessPrepareView::Standing PeakednessPrepareView::standingOf(int32_t star) {
  if (star >= 30) return {3, 10};
  if (star < 0) star = 0;
  return {star % 3, star / 3 + 1};
}

void PeakednessPrepareView::setMyInfo(const Json& record) {
  if (Type != 2) return;
  auto* arena = Parts::find<platform::Sprite>(ui_, "mc_arena");
  if (!arena) return;
  const Standing s = standingOf(platform::toInt32(platform::member(record, "Star")));
  for (int i = 0; i < 3; ++i) Parts::frame(arena, "mc_star" + std::to_string(i), i < s.lit ? 2 : 1);
  Parts::fit(arena, "txt_lv", std::to_string(s.level), true);
  // The level doubles as the icon's frame, so the range of 1 to 10 from standingOf matters here as
  // well.
  Parts::frame(arena, "mc_icon", s.level);
  const int32_t rank = platform::toInt32(platform::member(record, "MyRank"));
  Parts::fit(arena, "txt_rank", rank != 0 ? std::to_string(rank) : LanConfig::get("bop_noRanking"));
  // The old picture is released first, or repeated calls would pile pictures up in the holder.
  if (auto* holder = Parts::find<platform::Sprite>(arena, "mc_reward")) {
    while (holder->numChildren() > 0) Parts::release(holder->getChildAt(0));
    const Json& reward = platform::member(record, "DailyReward");
    PeakAwardPicture::place(*holder, platform::toInt32(platform::member(reward, "AwardType")),
                            platform::toInt32(platform::member(reward, "AwardValue")), 90);
  }
  const int32_t daily = platform::toInt32(platform::member(record, "DailyTimes"));
  const int32_t need = platform::toInt32(platform::member(record, "NeedTimes"));
  // The progress is capped at the need: 7 of 5 is shown as 5 and 5.
  Parts::fit(arena, "txt_rewardScore",
             LanConfig::replace(LanConfig::get("bop_dailtyAwardTips$0/$1"), daily > need ? need : daily, need));
}

void PeakednessPrepareView::update() {
  if (menu_) menu_->update();
}

void PeakednessPrepareView::dispose() {
  closeRules();
  if (menu_) util::MenuSlide::lowerFrom(*this, menu_, menuOff_);
  // Comes after the lowering, which still takes menuOff_ as an argument.
  menuOff_.reset();
  removeListenersOf(this);
}

}  // namespace card::peakWar

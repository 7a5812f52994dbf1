/*
 * Builds the welfare face from one level block and a sliding list of WelfareBar rows, and keeps
 * both in step with the records passed to setInfoEvo. Taps inside the list arrive as the list's
 * CURRENT_CLICK event and go on to the row they hit, while tap() deals with the level block's
 * picture. The records are held by shared pointer, so drawLevelBlock can be called again after a
 * record changes and shows its new state.
 */
#include "card/view/action/WeiboPanel.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/action/ActionController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/action/ActionClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/action/ActionParts.h"
#include "card/view/action/WelfareBar.h"
#include "card/view/action/WelfareIcon.h"
#include "platform/core/Value.h"

namespace card::action {

using res::ActionClips;

WeiboPanel::WeiboPanel() {
  setName("WeiboPanel");
  mc_ = addChild(ActionClips::weiboPanel());
  level_ = ActionParts::find<platform::Sprite>(mc_, "mc_levelReward");
  if (auto* share = ActionParts::find<platform::Sprite>(mc_, "mc_weiboContent")) {
    ActionParts::fit(ActionParts::textField(share, "txt_weiboInfo"), config::LanConfig::get("weiboInfo1"));
    share->setVisible(false);
    share->setMouseEnabled(false);
    share->setMouseChildren(false);
  }
  ActionParts::show(mc_, "mc_facebook", false);
  // The clip's own mc_levelIcon serves as a position marker: the WelfareIcon is laid at its
  // coordinates.
  auto* place = level_->getChildByName("mc_levelIcon");
  auto icon = std::make_unique<WelfareIcon>();
  icon->setPosition(place->x(), place->y());
  icon_ = level_->addChild(std::move(icon));
  auto list = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  list->setName("mc_payWelfareList");
  list->setPosition(level_->x(), kListTop);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        // The click target may be a button or picture deep inside a row, so the walk goes up the
        // parents until it meets the WelfareBar. A null target or a tap outside the rows ends the
        // loop with nothing done.
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent()) {
          if (auto* row = dynamic_cast<WelfareBar*>(o)) {
            row->tap(click->clickTarget, list_);
            return;
          }
        }
      },
      false, 0, this);
  drawLevelBlock();
}

WeiboPanel::~WeiboPanel() {
  // The list is a child, so it still exists here; it is disposed before the base class tears the
  // children down.
  if (list_) list_->dispose();
}

void WeiboPanel::setInfoEvo(const std::shared_ptr<platform::Json>& level,
                            const std::vector<std::shared_ptr<platform::Json>>& pay) {
  levelWelfare = level;
  // An empty pay list leaves the present rows as they are, whereas the level record is replaced
  // even by null. The row builder's any_cast needs exactly the shared_ptr type stored here.
  if (!pay.empty()) {
    list_->dispose();
    list_->setItems(
        std::vector<util::SlideDatum>(pay.begin(), pay.end()),
        [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
          auto row = std::make_unique<WelfareBar>();
          row->setInfos(std::any_cast<const std::shared_ptr<platform::Json>&>(d));
          return row;
        },
        [](std::unique_ptr<platform::DisplayObject>) {}, static_cast<int>(pay.size()), 10);
  }
  drawLevelBlock();
}

void WeiboPanel::drawLevelBlock() {
  // All three marks go off first, so each early return below leaves none showing and the later
  // choice turns on just one.
  for (const char* name : {"btn_getReward", "mc_got", "mc_unfed"}) ActionParts::show(level_, name, false);
  if (!levelWelfare) {
    icon_->clear();
    icon_->setVisible(false);
    return;
  }
  const platform::Json& row = *levelWelfare;
  icon_->setVisible(true);
  ActionParts::embedded(ActionParts::textField(level_, "txt_title"), platform::toText(platform::member(row, "Name")));
  ActionParts::embedded(ActionParts::textField(level_, "txt_desc"), platform::toText(platform::member(row, "Content")));
  if (ActionController::noReward(row)) {
    icon_->clear();
    return;
  }
  const int level = user::UserInfo::getInstance().userInfoVo.Level;
  // The order matters: a level not yet reached wins over the claimed state, and the button is left
  // for a row that is reached and unclaimed.
  if (!ActionController::reached(row, level))
    ActionParts::show(level_, "mc_unfed", true);
  else if (ActionController::claimed(row))
    ActionParts::show(level_, "mc_got", true);
  else
    ActionParts::show(level_, "btn_getReward", true);
  icon_->set(row);
}

void WeiboPanel::update() { list_->update(); }

std::vector<WelfareBar*> WeiboPanel::rows() const {
  std::vector<WelfareBar*> out;
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* row = dynamic_cast<WelfareBar*>(o)) out.push_back(row);
  return out;
}

void WeiboPanel::tap(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    // The level block's picture opens its detail without pausing the list.
    if (o == icon_) {
      ActionParts::showDetail(icon_->record(), nullptr);
      return;
    }
  }
}

}  // namespace card::action

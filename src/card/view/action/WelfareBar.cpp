/*
 * Shows one pay-welfare record and handles the taps inside it. setInfos stores the shared record
 * and draws it; a tap on the button passes that same record to WelfareClaims, whose callback draws
 * the row again from it.
 */
#include "card/view/action/WelfareBar.h"

#include <nlohmann/json.hpp>

#include "card/controller/action/WelfareClaims.h"
#include "card/model/action/ActionModel.h"
#include "card/res/action/ActionClips.h"
#include "card/view/action/ActionParts.h"
#include "card/view/action/WelfareIcon.h"
#include "platform/core/Value.h"

namespace card::action {

using res::ActionClips;

WelfareBar::WelfareBar() {
  setName("WelfareBar");
  mc_ = addChild(ActionClips::welfareBar());
  auto* place = mc_->getChildByName("mc_welfareIcon");
  auto icon = std::make_unique<WelfareIcon>();
  icon->setPosition(place->x(), place->y());
  icon_ = mc_->addChild(std::move(icon));
}

WelfareBar::~WelfareBar() = default;

void WelfareBar::setInfos(const std::shared_ptr<platform::Json>& row) {
  welfareData_ = row;
  draw();
}

void WelfareBar::draw() {
  // One branch is an object and the other a temporary, so the reference holds a copy that lives to
  // the end of this method; get below points into it.
  const platform::Json& row = welfareData_ ? *welfareData_ : platform::Json();
  icon_->set(row);
  ActionParts::fit(ActionParts::textField(mc_, "txt_desc"), platform::toText(platform::member(row, "Content")));
  ActionParts::embedded(ActionParts::textField(mc_, "txt_title"), platform::toText(platform::member(row, "Name")));
  const platform::Json& get = platform::member(row, "Get");
  // A missing Get counts as claimed, as does any number other than 0 and 1: Get 3 gives state 2
  // and shows mc_got.
  const int state = get.is_null() ? 2 : platform::toNumber(get) == 0 ? 0 : platform::toNumber(get) == 1 ? 1 : 2;
  ActionParts::show(mc_, "mc_unfed", state == 0);
  ActionParts::show(mc_, "btn_getReward", state == 1);
  ActionParts::show(mc_, "mc_got", state == 2);
}

void WelfareBar::tap(platform::DisplayObject* target, util::AchSlide* list) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o->name() == "btn_getReward") {
      // A hidden button does not claim, even if the tap path runs through it.
      if (!o->visible() || !welfareData_) return;
      // The list may have destroyed this row before the claim is answered, so the callback holds a
      // weak reference and skips the drawing then.
      platform::WeakRef<WelfareBar> self(this);
      WelfareClaims::claim(welfareData_, ActionModel::PAY_WELFARE, [self] {
        if (WelfareBar* bar = self.get()) bar->draw();
      });
      return;
    }
    if (o == icon_) {
      ActionParts::showDetail(icon_->record(), list);
      return;
    }
  }
}

}  // namespace card::action

/*
 * Builds the upgrade menu once for the given player level and passes its button taps on by method
 * name, keeping no record state of its own.
 */
#include "card/view/upgrade/UpgradeMainView.h"

#include "card/config/UrlConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/view/upgrade/MenuButtons.h"
#include "platform/events/MouseEvent.h"

namespace card::upgrade {

UpgradeMainView::UpgradeMainView(int32_t level) {
  setName("UpgradeMainView");
  addChild(res::IllustratedClips::background());
  // A level equal to isOpenEVO already counts as open: the flag turns true at the threshold, not
  // one level above it.
  menu_ = addChild(res::UpgradeClips::strengMainUI(level >= config::UrlConfig::isOpenEVO));
  bindMenuButtons(*this, menu_,
                  {{"btn_sellCard", "sell"},
                   {"btn_strengCard", "strengCard"},
                   {"btn_strengRune", "strengRune"},
                   {"btn_cardEvo", "cardEvo"}});
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  back->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        callMethod("close");
        callMethod("setNull");
      },
      false, 0, this);
}

}  // namespace card::upgrade

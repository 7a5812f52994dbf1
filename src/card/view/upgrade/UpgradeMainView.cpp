#include "card/view/upgrade/UpgradeMainView.h"

#include <map>
#include <string>

#include "card/config/UrlConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/Sounds.h"
#include "platform/events/MouseEvent.h"

namespace card::upgrade {

UpgradeMainView::UpgradeMainView(int32_t level) {
  setName("UpgradeMainView");
  addChild(res::IllustratedClips::background());
  menu_ = addChild(res::UpgradeClips::strengMainUI(level >= config::UrlConfig::isOpenEVO));
  menu_->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        static const std::map<std::string, std::string> kActions{{"btn_sellCard", "sell"},
                                                                 {"btn_strengCard", "strengCard"},
                                                                 {"btn_strengRune", "strengRune"},
                                                                 {"btn_cardEvo", "cardEvo"}};
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != menu_; o = o->parent()) {
          auto it = kActions.find(o->name());
          if (it == kActions.end()) continue;
          resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
          callMethod(it->second);
          return;
        }
      },
      false, 0, this);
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

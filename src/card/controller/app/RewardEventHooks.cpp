#include "card/controller/app/ServiceHooks.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/award/AwardController.h"
#include "card/controller/collection/CardCollectController.h"
#include "card/controller/dwarfShop/DwarfShopController.h"
#include "card/controller/main/ActionEntrances.h"
#include "card/controller/menu/MenuController.h"
#include "card/model/shop/ShopModel.h"
#include "card/view/main/MainView.h"

namespace card::app {

void ServiceHooks::installRewardEvents() {
  // The lobby's award box, once its opening effect has played.
  main::MainView::currentHooks().pendingRewards = [] { award::AwardController::getInstance().showAward(); };
  // The menu's achievements entry.
  menu::MenuController::currentHooks().achievements = [] { achievement::AchievementController::getInstance().init(); };
  // The lobby's event rows of the card-collection event.
  main::ActionEntrances::set(main::MainView::ACTION_COLLECT, [] { collection::CardCollectController::getInstance().init(); });
  // The point-exchange event's row and the answers to its two requests.
  main::ActionEntrances::set(main::MainView::ACTION_DWARF_SHOP, [] { dwarfShop::DwarfShopController::getInstance().open(); });
  shop::ShopModel::currentHooks().dwarfStatusAnswer = [](const platform::Json& a) {
    dwarfShop::DwarfShopController::getInstance().responseActsStatus(a);
  };
  shop::ShopModel::currentHooks().dwarfRewardsAnswer = [](const platform::Json& a) {
    dwarfShop::DwarfShopController::getInstance().responseActsRewards(a);
  };
}

}  // namespace card::app

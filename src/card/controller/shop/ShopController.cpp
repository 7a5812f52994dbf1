#include "card/controller/shop/ShopController.h"

#include "platform/core/Log.h"

namespace card::shop {

const ria::ActionTable<ShopController>& ShopController::actions() {
  static const ria::ActionTable<ShopController> table{
      RIA_OP(openPurchaseViewAction),
  };
  return table;
}

void ShopController::openPurchaseViewAction() { platform::Log::debug("shop", "openPurchaseViewAction"); }

}  // namespace card::shop

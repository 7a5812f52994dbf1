#include "card/controller/shop/ShopController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "platform/core/Log.h"

namespace card::shop {

const ria::ActionTable<ShopController>& ShopController::actions() {
  static const ria::ActionTable<ShopController> table{
      RIA_OP(openPurchaseViewAction),
  };
  return table;
}

void ShopController::openPurchaseViewAction() { platform::Log::debug("shop", "openPurchaseViewAction"); }

void ShopController::buyGoodsSucceed(const Cards& cards, bool) {
  lastCards_ = cards;
  ++purchases_;
}

}  // namespace card::shop

namespace card::shop {

void ShopController::purechaseAction(const ProductVo& product) {
  const int32_t days = user::UserInfo::getInstance().userInfoVo.MonthCardDay;
  if (product.ptype == 1 && days > 2)
    dialog::DialogController::getInstance().showTip(
        config::LanConfig::replace(config::LanConfig::get("monthCardDaysFull"), days - 2));
}

void ShopController::purchaseRes() {
  dialog::DialogController::getInstance().showInfo(config::LanConfig::get("iapSucceedTips"));
}

}  // namespace card::shop

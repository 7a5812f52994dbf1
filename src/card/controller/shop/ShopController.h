#pragma once

#include "ria/controller/Controller.h"

namespace card::shop {

// The card shop and the premium-currency purchases. So far it offers only
// the one entry to the purchase screen that other features call; the shop
// screens come with the shop feature.
class ShopController : public ria::Controller<ShopController> {
 public:
  static const ria::ActionTable<ShopController>& actions();

  // Opens the shop screen if it is not open and, on it, the purchase screen
  // with the payment channels. No screen exists yet, so the call is only
  // noted in the "shop" log.
  void openPurchaseViewAction();
};

}  // namespace card::shop

#pragma once
#include <functional>
#include <string>

#include "platform/core/Json.h"

namespace card::edition {

// What the adapters of other editions reach outside themselves: the
// request paths that belong to them, the store purchase's close, and the
// platform-passport login that their kits' login results go to. Nothing of
// this edition attaches a kit, so none of it runs here.
struct EditionServices {
  // Request paths under HTTPROOT.
  static constexpr const char* APPLE_DEPOSIT_ZUVOEN = "zuvo.php?do=AppleDepositEn";
  static constexpr const char* APPLE_DEPOSIT = "zuvo.php?do=AppleDeposit";
  static constexpr const char* APPLE_IPAD_DEPOSIT = "zuvo.php?do=AppleIpadDeposit";
  static constexpr const char* STORE_A_BILLNO = "store.php?do=StoreABillNo";
  static constexpr const char* STORE_B_BILLNO = "store.php?do=StoreBBillNo";
  static constexpr const char* STORE_C_BILLNO = "store.php?do=StoreCBillNo";
  static constexpr const char* GET_STORE_D_BILLNO = "store.php?do=GetStoreDBillNo";
  // The key under which the shop shows its busy overlay while the server
  // checks a receipt.
  static constexpr const char* PURCHASE_CHECKING = "PURCHASE_CHECKING";

  // closePurchase of the store's purchase manager (empty in this edition).
  static std::function<void(const std::string& transactionId)>& closePurchase();
};

// A value of a kit's status or page that counts as a result: anything but
// null, false, 0 and the empty text.
bool isResult(const platform::Json& value);

// The statuses the Zuvo kits of the English and Thai editions share:
// "facebookReq" asks the Facebook facade for a login, the purchase
// outcomes take down the "buyProduct" overlay.
void zuvoStatus(const std::string& code);

}  // namespace card::edition

#pragma once
#include <string>

#include "platform/core/Json.h"

namespace card::shop {

// A product of the App Store purchase flow, gathered from the store's
// product details and its transactions, whichever comes first.
class IapProductVo {
 public:
  std::string productId;
  // The currency code of the price locale followed by the price.
  std::string price;
  std::string realPrice;
  std::string local;
  std::string receipt;
  std::string transactionId;

  bool ready() const { return !receipt.empty() && !price.empty(); }
  // The record for the purchase log, without the receipt, which is a
  // purchase credential.
  platform::Json logJson() const {
    return platform::Json{{"productId", productId}, {"price", price}, {"realPrice", realPrice},
                          {"local", local}, {"transactionId", transactionId}};
  }
};

}  // namespace card::shop

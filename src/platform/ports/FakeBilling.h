/*
 * Holds the availability flag and the list of requested products that tests set and read around
 * the code under test.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/ports/Billing.h"

namespace platform {

// Test double: records purchases; the test answers them (next frame).
class FakeBilling : public Billing {
 public:
  bool available() const override { return available_; }
  void purchase(const std::string& productId) override;

  // Affects later purchases only; completePurchase() and failPurchase() work whatever the flag
  // says.
  void setAvailable(bool on) { available_ = on; }
  const std::vector<std::string>& purchases() const { return purchases_; }
  void completePurchase(const std::string& productId, const std::string& receipt);
  void failPurchase(const std::string& productId, const std::string& text);

 private:
  bool available_ = true;
  std::vector<std::string> purchases_;
};

}  // namespace platform

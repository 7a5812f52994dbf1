#pragma once
#include <map>
#include <memory>
#include <vector>

#include "ria/controller/Controller.h"

namespace card::shop {

class AndroidProdtcuVo;

// The premium-currency purchase through the payment channels. So far it
// keeps the channel lists the model hands it and offers the per-frame step
// that the main loop calls; the recharge screen is not built yet.
class AndroidRecharge : public ria::Controller<AndroidRecharge> {
 public:
  using Products = std::vector<std::shared_ptr<AndroidProdtcuVo>>;

  void getProductRes(const std::map<int, Products>& payments, const std::vector<int>& channels) {
    payments_ = payments;
    channels_ = channels;
    ++answers_;
  }
  const std::map<int, Products>& payments() const { return payments_; }
  const std::vector<int>& channels() const { return channels_; }
  int answers() const { return answers_; }

  // Per-frame step of the payment channel screen while it is on the
  // display; there is none yet.
  void update() {}

 private:
  std::map<int, Products> payments_;
  std::vector<int> channels_;
  int answers_ = 0;
};

}  // namespace card::shop

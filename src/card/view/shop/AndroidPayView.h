#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::shop {

class AndroidProdtcuVo;
class GoodsItem;

// The recharge screen: the player's premium currency, one tab per payment
// channel the server lists, and the chosen channel's products. The buy
// button sends the selected product with the channel to the recharge
// controller.
class AndroidPayView : public ria::ViewComponent {
 public:
  using Products = std::vector<std::shared_ptr<AndroidProdtcuVo>>;
  // The channel tabs this edition draws, by child name of mc_twoView.
  static const std::vector<std::pair<std::string, int>>& channelButtons();
  // The prepaid card kind's logo; none for an unknown kind.
  static std::shared_ptr<platform::BitmapData> getLogo(const std::string& cardKind);

  AndroidPayView();
  ~AndroidPayView() override;
  const char* className() const override { return "AndroidPayView"; }

  int pay_type = 0;

  void updateCash(int cash);
  GoodsItem* getCurrentItem() const { return current_.get(); }
  void update();
  void setProducts(const Products& records, int channel);
  void setPayChannel(const std::vector<int>& channels);
  void setNull();

  util::VerticalAchSlide* list() const { return list_; }
  platform::MovieClip* tab(const std::string& name) const;
  // The tabs shown, left to right.
  const std::vector<platform::MovieClip*>& shownTabs() const { return shownTabs_; }

 private:
  void tapped(platform::DisplayObject* target);
  void tabTapped(const std::string& name);
  void buy();

  platform::Sprite* ui_ = nullptr;
  platform::Sprite* tabs_ = nullptr;
  platform::Sprite* rechargeBtn_ = nullptr;
  platform::Sprite* welfareBtn_ = nullptr;
  platform::Sprite* returnBtn_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  platform::WeakRef<GoodsItem> current_;
  std::vector<platform::MovieClip*> shownTabs_;
};

}  // namespace card::shop

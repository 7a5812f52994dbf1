#pragma once
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::card {
class CardVo;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::shop {

class GoodsVo;

// The result list of a purchase: every card of it, most stars first, with
// buttons to buy the same goods again at once or ten times over. The card
// tournament shows its dealt pack in it too, with its change-pack button
// in place of the two purchase buttons.
class ShopResultView : public ria::ViewComponent {
 public:
  using Cards = std::vector<std::shared_ptr<card::CardVo>>;

  ShopResultView();
  ~ShopResultView() override;
  const char* className() const override { return "ShopResultView"; }

  // The shown cards, in shown order, and the goods they were bought with
  // (none in the card tournament).
  Cards cards;
  std::shared_ptr<GoodsVo> goods;
  int32_t resetTime = 0;
  int32_t resetPrice = 0;
  int fightType = 0;

  void userInfo(int cash, int coins, int tickets);
  // Sorts the list itself by stars, most first; equal stars keep their order.
  void setGoods(Cards& list, const std::shared_ptr<GoodsVo>& row);
  void update();
  void setCardFightBtn(std::unique_ptr<platform::Sprite> button);
  void setCardFightData(const platform::Json& record, int type);
  void setNull();

  util::VerticalAchSlide* list() const { return list_; }
  platform::Sprite* tenDrawButton() const { return tenDraw_; }
  platform::Sprite* continueButton() const { return continue_; }

 private:
  void tapped(platform::DisplayObject* target);
  void changePackage();

  platform::Sprite* ui_ = nullptr;
  platform::Sprite* continue_ = nullptr;
  platform::Sprite* tenDraw_ = nullptr;
  platform::Sprite* returnBtn_ = nullptr;
  platform::Sprite* fightBtn_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  bool frozen_ = false;
};

}  // namespace card::shop

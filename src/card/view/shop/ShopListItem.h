#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::shop {

// One row of the result list: the card's portrait in the goods frame, its
// name, attack and health at its level, and its race. Its children take no
// taps, so the whole row is the tapped target.
class ShopListItem : public platform::Sprite {
 public:
  static constexpr double kHeight = 120;

  explicit ShopListItem(std::shared_ptr<card::CardVo> card);
  ~ShopListItem() override;
  const char* className() const override { return "ShopListItem"; }

  std::shared_ptr<card::CardVo> cardVo;
  // Gives the portrait back to the card widget pool.
  void setNull();

 private:
  card::ItemBase* photo_ = nullptr;
};

}  // namespace card::shop

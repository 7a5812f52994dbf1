#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}
namespace card::card {
class CardVo;
}

namespace card::dwarfShop {

// A hand-in tile of the point-exchange panel: the card's photo, the count
// the player can hand in and the points one card is worth.
class ExchangeItem : public platform::Sprite {
 public:
  ExchangeItem();
  const char* className() const override { return "ExchangeItem"; }
  // The card's picture and record; an id the static table lacks gets
  // neither (the tile shows only its count and takes no taps).
  void setItem(int cardId);
  void update(int num, int point);
  void dispose();
  std::shared_ptr<card::CardVo> cardVo;
  platform::Sprite* clip() const { return clip_; }

 private:
  platform::Bitmap* picture_ = nullptr;
  platform::Sprite* clip_ = nullptr;
};

// A row of the reward list: what a point threshold grants, its points and
// whether the total has reached it.
class ExchangeInfoBar : public platform::Sprite {
 public:
  static constexpr uint32_t kReached = 0x66FF99;
  static constexpr uint32_t kOpen = 0xFFFF66;
  ExchangeInfoBar();
  const char* className() const override { return "ExchangeInfoBar"; }
  void update(const std::string& itemType, const std::string& itemId, int num, int point, int status);
  void dispose() {}
  platform::Sprite* clip() const { return clip_; }
  // The name text of a row.
  static std::string itemName(const std::string& itemType, const std::string& itemId, int num);

 private:
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::dwarfShop

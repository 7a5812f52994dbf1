#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::peakWar {

// A row of the peak war's rankings: the peak level (promotion list, type
// 1) or the place (rank list, type 2), the player's portrait, name and
// level, the win rate, and the battles (type 1) or the score (type 2).
class OrderListItem : public platform::Sprite {
 public:
  explicit OrderListItem(int type);
  ~OrderListItem() override;
  const char* className() const override { return "OrderListItem"; }

  void setData(const platform::Json& row);

  // The win rate as shown: wins / (wins + losses) x 100, cut to a whole
  // number, with "%"; "0%" without battles.
  static std::string winRate(int64_t win, int64_t lose);
  platform::Sprite* ui() const { return ui_; }
  int portraitCard() const { return portraitCard_; }

 private:
  const int type_;
  platform::Sprite* ui_ = nullptr;
  int portraitCard_ = 0;
};

}  // namespace card::peakWar

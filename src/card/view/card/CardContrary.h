#pragma once
#include <any>

#include "card/view/card/ItemBase.h"

namespace card::card {

// The back of a card for the card carousel: the middle picture of card 0.
class CardContrary : public ItemBase {
 public:
  CardContrary();
  const char* className() const override { return "CardContrary"; }
  // Keeps the record (anything) for getData, shows the back and scales the
  // widget.
  void setCardVo(const std::any& record, double scaleX, double scaleY);
  std::any getData() const override { return record_; }

 private:
  platform::Bitmap* back_ = nullptr;
  std::any record_;
};

}  // namespace card::card

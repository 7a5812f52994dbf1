#pragma once
#include <any>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::card {
class ItemBase;
}

namespace card::action {

// The picture of a welfare row by its welfare code (1 card, 2 rune,
// 3 magic coins, 4 coins, 5 cash): a card or rune widget in the photo
// frame, or the big ticket, coin or diamond in the goods-item frame. A row
// without a reward, or a card or rune the static data lacks, shows the
// empty goods-item frame.
class WelfareIcon : public platform::Sprite {
 public:
  WelfareIcon();
  ~WelfareIcon() override;
  const char* className() const override { return "WelfareIcon"; }

  void set(const platform::Json& row);
  void clear();
  // The card or rune record a tap opens; empty for the other codes.
  const std::any& record() const { return record_; }
  card::ItemBase* widget() const { return widget_; }
  platform::Bitmap* picture() const { return picture_; }

 private:
  platform::Bitmap* frame_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  card::ItemBase* widget_ = nullptr;
  std::any record_;
};

}  // namespace card::action

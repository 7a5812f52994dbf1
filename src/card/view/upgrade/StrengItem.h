#pragma once
#include <any>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::card {
class ItemBase;
}

namespace card::upgrade {

// The row of one chosen card or rune in a vertical list (the enhancement
// materials, the sell screen's lists): its portrait in the square frame,
// its name, level and stars. Rows are pooled by UpgradeController; a list
// reports the row itself, whose children take no taps.
class StrengItem : public platform::Sprite {
 public:
  StrengItem();
  ~StrengItem() override;
  const char* className() const override { return "StrengItem"; }

  std::any data;

  void setMaterial(const std::any& record);
  // Gives the portrait and the stars back to their pools.
  void dispose();

 private:
  card::ItemBase* photo_ = nullptr;
  std::vector<platform::Bitmap*> stars_;
};

}  // namespace card::upgrade

#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::factionBattle {

// One row of the bought buffs: the icon of the tool that gave the buff,
// what the buff does and how many were bought.
class BuffBanner : public platform::Sprite {
 public:
  BuffBanner();
  const char* className() const override { return "BuffBanner"; }

  // What a buff record shows: the tool icon's index (PropId - 1; an id no
  // tool has gives no icon), the description and the bought line.
  struct Shown {
    int32_t iconIndex = -1;
    std::string des;
    std::string num;
  };
  static Shown shownOf(const platform::Json& buff);

  void updateData(const platform::Json& buff);
  // The icon is the row's own picture: there is nothing to give back.
  void dispose() {}

  platform::Bitmap* icon() const { return icon_; }

 private:
  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* icon_ = nullptr;
};

}  // namespace card::factionBattle

#pragma once
#include "card/vo/arena/MeritoriousVo.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::arena {

// A row of the honour ranking: the player's portrait, place, name, level
// and honour.
class MeritoriousItem : public platform::Sprite {
 public:
  MeritoriousItem();
  const char* className() const override { return "MeritoriousItem"; }

  void setData(const MeritoriousVo& vo);
  platform::TextField* field(const char* name) const;
  platform::Bitmap* portrait() const { return portrait_; }
  int32_t portraitCardId() const { return portraitId_; }

 private:
  void setText(const char* name, const std::string& text);

  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* portrait_ = nullptr;
  int32_t portraitId_ = 0;
};

}  // namespace card::arena

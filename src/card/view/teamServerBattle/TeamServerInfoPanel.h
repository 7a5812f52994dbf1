#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::teamServerBattle {

// A server of a pairing: its number in digit pictures above its name on a
// banner; side 1 mirrors the banner, for the right-hand server.
class TeamServerInfoPanel : public platform::Sprite {
 public:
  explicit TeamServerInfoPanel(int side = 0);
  const char* className() const override { return "TeamServerInfoPanel"; }
  // Either value empty leaves the panel empty.
  void setInfo(const std::string& number, const std::string& name);
  void disposeServerIdBitmap();
  void dispose() { disposeServerIdBitmap(); }
  platform::Bitmap* serverIdBitmap() const { return digits_; }
  platform::Sprite* clip() const { return clip_; }

 private:
  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* digits_ = nullptr;
};

}  // namespace card::teamServerBattle

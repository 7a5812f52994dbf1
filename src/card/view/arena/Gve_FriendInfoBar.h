#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class MouseEvent;
class TextField;
}  // namespace platform

namespace card::arena {

// A row of the friends' journey-boss contributions: the friend's head
// picture, name and level, the friend's points, the points the friend has
// given, and RECEIVE, which collects them.
class Gve_FriendInfoBar : public platform::Sprite {
 public:
  Gve_FriendInfoBar();
  ~Gve_FriendInfoBar() override;
  const char* className() const override { return "Gve_FriendInfoBar"; }

  // {friendId, nickName, totalPoint, contributePoint, level, avatar, sex};
  // null draws the empty row.
  void update(const platform::Json& vo);
  void setCurrentPoint(int64_t points);
  void setPoint(int64_t points);
  void setPlayerName(const std::string& name);
  void setLevel(int64_t level);
  void setHeadIcon(int32_t cardId);
  void dispose();

  platform::TextField* field(const std::string& name) const;
  platform::Bitmap* headIcon() const { return head_; }

 private:
  void tapped(platform::MouseEvent& e);

  platform::Sprite* clip_ = nullptr;
  platform::DisplayObject* place_ = nullptr;
  platform::DisplayObject* receive_ = nullptr;
  platform::Bitmap* head_ = nullptr;
  platform::Json vo_;
};

}  // namespace card::arena

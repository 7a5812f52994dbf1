#pragma once
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::fight {

// One row of the duel-invitation list: the inviter's picture, name and
// seconds left, and the buttons to accept or refuse. The row stays until the
// server's outcome removes the invitation, so a second tap answers again.
class ManualFightInviteInfo : public platform::Sprite {
 public:
  // The answer for the inviter (1 accept, 2 refuse).
  using Answer = std::function<void(const std::string& uid, int answer)>;
  explicit ManualFightInviteInfo(Answer answer);
  const char* className() const override { return "ManualFightInviteInfo"; }

  void setData(const platform::Json& invite);
  // The picture: the avatar card's photo, or the default card of the sex.
  void setHeadIcon(int avatar, int sex);
  static int headIconId(int avatar, int sex) { return avatar != 0 ? avatar : (sex == 0 ? 10000 : 10001); }

  const platform::Json& vo() const { return vo_; }
  int headId() const { return headId_; }
  platform::TextField* nameField() const { return name_; }

 private:
  Answer answer_;
  platform::Json vo_;
  int headId_ = 0;
  platform::Sprite* clip_ = nullptr;
  platform::TextField* name_ = nullptr;
  platform::Bitmap* head_ = nullptr;
};

}  // namespace card::fight

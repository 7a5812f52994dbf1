#pragma once
#include <memory>

#include "card/vo/friends/FriendVo.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::friends {

// One friend in a list: name, level, rank and win rate over a dark or blue
// background with the portrait, and either the send and collect energy
// buttons or the duel invitation button. A disabled button stays in place,
// greyed, and ignores taps.
class FriendItem : public platform::Sprite {
 public:
  FriendItem();
  ~FriendItem() override;
  const char* className() const override { return "FriendItem"; }

  std::shared_ptr<FriendVo> data;

  void setData(std::shared_ptr<FriendVo> record);
  // 1 enables the send button; anything else disables it.
  void sendable(int flag);
  void disableGetButton();
  void setButtonsVisible(bool energy);
  void setInviteFightBtnVisible(bool invite);
  void allBtnsUnvisible();
  void setSelected(bool blue);
  void setDeleteBtn(bool) {}
  void dispose();

  // A tap inside the row (the list reports the object under the pointer):
  // true when it fell on one of the row's shown buttons, which then acted.
  bool tapButton(platform::DisplayObject* target);

  platform::Sprite* sendButton() const { return send_; }
  platform::Sprite* getButton() const { return get_; }
  platform::Sprite* inviteButton() const { return invite_; }
  bool sendEnabled() const { return sendOn_; }
  bool getEnabled() const { return getOn_; }
  bool blue() const { return blue_; }

 private:
  void enable(platform::Sprite* button, bool on);
  platform::Bitmap* background_ = nullptr;
  platform::Bitmap* portrait_ = nullptr;
  platform::Sprite* send_ = nullptr;
  platform::Sprite* get_ = nullptr;
  platform::Sprite* invite_ = nullptr;
  bool sendOn_ = true;
  bool getOn_ = true;
  bool blue_ = false;
};

}  // namespace card::friends

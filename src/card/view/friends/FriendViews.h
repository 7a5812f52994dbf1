#pragma once
#include <functional>
#include <memory>
#include <string>

#include "card/vo/friends/FriendVo.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::util {
class VerticalAchSlide;
}

namespace card::user {
class UserInfoVo;
}

namespace card::card {
class ItemBase;
}

namespace card::friends {

class FriendItem;

// What the friend screens share: the full-screen background, the return
// button at the bottom right, named buttons that call the controller, and
// a list of pooled friend rows whose taps land on the row's buttons or the
// row itself.
class FriendScreen : public ria::ViewComponent {
 public:
  ~FriendScreen() override;
  void update();
  // Hands every row back to the pool and drops the list.
  void setNull();

  util::VerticalAchSlide* list() const { return list_; }
  // The rows the list holds now, in order.
  std::vector<FriendItem*> rows() const;
  platform::Sprite* button(const std::string& name) const;

 protected:
  FriendScreen(const std::string& name);
  platform::Sprite* addButton(const std::string& name, const std::string& label, double x, double y,
                              std::function<void()> tapped);
  void makeList(double x, double y, double width, double height);
  // Fills the list; decorate sets a row up after the pool filled it.
  void showRows(const FriendList& records, std::function<void(FriendItem&)> decorate);
  virtual void rowTapped(FriendItem& row) = 0;
  // A tapped row turns blue and becomes the selection; the others dark.
  void select(FriendItem& row);

  std::shared_ptr<FriendVo> selected_;

 private:
  util::VerticalAchSlide* list_ = nullptr;
};

// The friend list in duel mode (rows offer the duel invitation) or energy
// mode (rows offer sending and collecting energy), with the friend count,
// the new-request badge and the find, invite, requests and energy buttons.
class FriendMainView : public FriendScreen {
 public:
  FriendMainView();
  const char* className() const override { return "FriendMainView"; }

  bool isInviteStatus = false;
  int32_t friendNumMax = 0;
  size_t shownCount = 0;

  void init();
  void setFriendList(const FriendList& records);
  void userInfo(const user::UserInfoVo& profile);
  // The friend count clip; it moves to the search and request screens.
  platform::Sprite* friendNumItem() const { return friendNum_.get(); }
  platform::Bitmap* newBadge() const { return badge_; }
  // Disables the send button of every row held (the send cap).
  void disableAllSend();

 private:
  void rowTapped(FriendItem& row) override;
  void writeCount();
  platform::WeakRef<platform::Sprite> friendNum_;
  platform::Bitmap* badge_ = nullptr;
  platform::Sprite* energy_ = nullptr;
};

// Suggested players and search results: a nickname input, search, refresh
// and send-a-friend-request buttons.
class FriendSearchView : public FriendScreen {
 public:
  FriendSearchView();
  const char* className() const override { return "FriendSearchView"; }
  void init(platform::Sprite* countClip);
  void setFriends(const FriendList& records);
  void setUserInfo(const user::UserInfoVo& profile);
  platform::TextField* input() const { return input_; }

 private:
  void rowTapped(FriendItem& row) override { select(row); }
  platform::TextField* input_ = nullptr;
  platform::Bitmap* badge_ = nullptr;
};

// Requests other players sent: agree and refuse the selected one.
class FriendApplyView : public FriendScreen {
 public:
  FriendApplyView();
  const char* className() const override { return "FriendApplyView"; }
  void init(platform::Sprite* countClip);
  void setApplyList(const FriendList& records);
  void setUserInfo(const user::UserInfoVo&) {}

 private:
  void rowTapped(FriendItem& row) override { select(row); }
};

// One friend: portrait, figures, legion, coins and friends, with private
// chat, the free fight (from level 11), delete and return.
class FriendDetailView : public ria::ViewComponent {
 public:
  FriendDetailView();
  const char* className() const override { return "FriendDetailView"; }
  void setFriendData(std::shared_ptr<FriendVo> record);
  void updateVo();
  void setNull();
  const std::shared_ptr<FriendVo>& record() const { return record_; }

 private:
  void text(const char* name, const std::string& value);
  std::shared_ptr<FriendVo> record_;
  platform::Sprite* panel_ = nullptr;
  platform::Bitmap* portrait_ = nullptr;
};

// The player's invitation code and the number of players invited, with the
// invitation share.
class FriendInviteView : public ria::ViewComponent {
 public:
  // The card an invitation earns.
  static constexpr int kInviteCardId = 121;

  FriendInviteView();
  const char* className() const override { return "FriendInviteView"; }
  void setUserInfo(const user::UserInfoVo& profile);
  void setNull() {}
  // The invitation's card widget; none when the static data lacks the card.
  card::ItemBase* inviteCard() const { return inviteCard_; }

 private:
  platform::Sprite* panel_ = nullptr;
  card::ItemBase* inviteCard_ = nullptr;
};

}  // namespace card::friends

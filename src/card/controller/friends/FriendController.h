#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/friends/FriendVo.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace card::friends {

class FriendItem;
class FriendMainView;
class FriendSearchView;
class FriendApplyView;
class FriendDetailView;
class FriendInviteView;

// A friend screen that is made once and then moved on and off the main
// clip: while off it is held here, while on the main clip owns it.
template <class T>
class ParkedView {
 public:
  T* get() const { return ref_.get(); }
  explicit operator bool() const { return get() != nullptr; }
  T* make();
  bool shown() const;
  void show(platform::DisplayObjectContainer* parent);
  void hide();
  // Takes the screen off and lets it go at the end of the frame (a tap of
  // its own may still be under way).
  void drop();

 private:
  std::unique_ptr<T> off_;
  platform::WeakRef<T> ref_;
};

// The friend screens: the list with its two modes (duel invitations or
// energy gifts), a friend's detail with private chat, free fight and
// delete, the search with the server's suggestions and friend requests
// sent, the requests received with agree and refuse, and the invitation
// screen. Views call the actions by name; the friend model's answers come
// back to the methods without the suffix.
class FriendController : public ria::Controller<FriendController> {
 public:
  // What the friend screens reach of features they do not own.
  struct Hooks {
    // The live duel invitation over the chat connection (own uid, sex,
    // avatar, nickname, the friend's uid and nickname). Default: the home
    // chat's client, only while it is connected.
    std::function<void(const std::string& uid, int16_t sex, int32_t avatar, const std::string& nick,
                       const std::string& friendUid, const std::string& friendNick)>
        sendFightInvite;
    // Opens the chat window's private tab addressed to the friend.
    std::function<void(int64_t uid, const std::string& nick)> toPrivateChat;
    // Hides the social hub page beneath the friend screens.
    std::function<void()> hideSocialPage;
    // The invitation share (default: the share dialog's Facebook invitation).
    std::function<void()> inviteShare;
    // The main clip the screens go on. Default: the application's.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static const ria::ActionTable<FriendController>& actions();

  // Set when a free fight was started from a friend's page; the battle
  // clears it on leaving.
  static inline bool FRIEND_FREE = false;

  FriendController();
  ~FriendController() override;

  ParkedView<FriendMainView> friendMainView;
  ParkedView<FriendSearchView> friendSearchView;
  ParkedView<FriendApplyView> applyView;
  ParkedView<FriendInviteView> inviteView;
  ParkedView<FriendDetailView> friendDetailView;
  std::vector<std::unique_ptr<FriendItem>> friendItems;
  FriendList friendList;
  size_t friendNum = 0;

  // The friend count text: the localised label, four blanks, count/limit.
  static std::string countText(size_t count, int32_t limit);

  void init();
  void update();
  void updateDetail();

  void callMainViewAction();
  void closeMainViewAction();
  void closeSeachViewAction();
  void closeApplyViewAction();
  void getFriendListAction();
  void getFriendListRes(const FriendList& list);
  void friendDetailAction(std::shared_ptr<FriendVo> record);
  void closeFriendDetailAction();
  void deleteFriendAction(int64_t uid);
  void friendPrivateChatAction(int64_t uid, const std::string& nickName);
  void freeFightAction(int64_t uid);
  void getAddListAction();
  void searchFriendAction(const std::string& nickName);
  void updateAddFriendList(const FriendList& list);
  void addFriendAction(int64_t uid);
  void applySucceed();
  void getApplyNotifyAction();
  void getApplyNotifyRes(const FriendList& list);
  void agreeApplyAction(int64_t uid);
  void deleteApplyAction(int64_t uid);
  void showInviteAction();
  void closeInviteAction();
  void weiboAction(const std::string& name);
  void setNullAction();

  platform::Sprite* getFriendNumItem();
  std::unique_ptr<FriendItem> getFriendItem(std::shared_ptr<FriendVo> record);
  void collectItem(std::unique_ptr<FriendItem> row);

  // A row's duel button: the invitation with the player's own figures.
  void inviteToDuel(const FriendVo& friendVo);
  // The send cap holds: every send button of the list goes grey.
  void disableAllSendButtons();
  void showTip(const std::string& text);

 private:
  platform::DisplayObjectContainer* mainClip() const;
  // Makes the list screen, subscribes to the profile and reloads it.
  void makeMainView();
  void profileChanged();
};

}  // namespace card::friends

#pragma once
#include <cstdint>
#include <string>

#include "card/vo/friends/FriendVo.h"
#include "platform/core/Trackable.h"
#include "ria/model/Model.h"

namespace card::friends {

class FriendItem;

// The friend feature's game-server requests: the friend list, the search,
// the suggestions, friend requests sent, received and answered, deleting a
// friend, the free fight and the energy friends give each other. Answers
// become friend records for the friend controller; what they change of the
// profile goes through the profile model.
class FriendModel : public ria::Model<FriendModel> {
 public:
  // Energy gifts a player may send a day, as far as the client counts them.
  static constexpr int kSendCap = 20;

  // The last friend list, in the server's order.
  FriendList friendList;
  // Gifts already sent: the list's FEnergySend 0 entries plus the sends
  // answered since.
  int sendCounter = 0;

  // True while no more energy may be sent today.
  bool capHolds() const { return sendCounter >= kSendCap; }

  void getFriendList();
  void searchFriend(const std::string& nickName);
  void getApplyList();
  void apply(int64_t uid);
  void getApplyNotifyList();
  // type is "agree" or "reject".
  void applyDeal(int64_t uid, const std::string& type);
  void deleteFriendReq(int64_t uid);
  void requestFreeFight(int64_t uid, int isManual);
  void sendEnergy(int64_t uid, FriendItem* row);
  void getEnergy(int64_t uid, FriendItem* row);

  // The answers, public so that a test can feed one directly.
  void friendListRes(const platform::Json& answer);
  void sendEnergyRes(const platform::Json& answer);
  void getEnergyRes(const platform::Json& answer);

 private:
  platform::WeakRef<FriendItem> sendRow_;
  platform::WeakRef<FriendItem> getRow_;
};

}  // namespace card::friends

/*
 * Sends the friend feature's requests through post() and routes their answers to the friend
 * controller, the profile or the fight code. Some answers start a further request: a dealt
 * application reloads the applications, a deletion reloads the friend list. The energy calls hold
 * the given row in a weak reference from request to answer, so that the answer can update it. The
 * list answer and the send answers share sendCounter, which tells through capHolds() when sending
 * ends.
 */
#include "card/model/friends/FriendModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/friends/FriendController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/friends/FriendItem.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::friends {

using config::LanConfig;
using config::UrlConfig;
using platform::Json;
using platform::member;

namespace {

const Json& dataList(const Json& answer, const char* key) { return member(member(answer, "data"), key); }

// The callbacks passed in may capture a bare this. The guard below watches the singleton, so they
// rely on this being that same instance.
void post(const std::string& path, ria::HttpLoader::JsonCallback done, const Json& vars = Json::object()) {
  dialog::DataLoading::show();
  // The answer may come after the model is gone (a restart with it in
  // flight): then it is dropped.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path,
                            platform::whileAlive(FriendModel::getInstance(), std::move(done)), vars);
}

FriendController& controller() { return FriendController::getInstance(); }

}  // namespace

void FriendModel::getFriendList() {
  post(UrlConfig::GET_FRIENDLIST_URL, [this](const Json& answer) { friendListRes(answer); });
}

void FriendModel::friendListRes(const Json& answer) {
  // Counted afresh from each list, so sends counted since the last one are not counted twice. Both
  // the counter and friendList are renewed before the controller is told.
  sendCounter = 0;
  friendList = FriendVo::listOf(dataList(answer, "Friends"));
  for (const auto& f : friendList)
    if (f->FEnergySend == 0) ++sendCounter;
  controller().getFriendListRes(friendList);
}

void FriendModel::searchFriend(const std::string& nickName) {
  post(UrlConfig::SEARCH_FRIEND_URL,
       [](const Json& answer) { controller().updateAddFriendList(FriendVo::listOf(dataList(answer, "Friends"))); },
       Json{{"NickName", nickName}});
}

void FriendModel::getApplyList() {
  post(UrlConfig::GET_APPLYFRIENDLIST_URL, [](const Json& answer) {
    // With any other status the controller is not called at all, not even with an empty list.
    if (platform::toInt32(member(answer, "status")) == 1)
      controller().updateAddFriendList(FriendVo::listOf(dataList(answer, "AddFriends")));
  });
}

void FriendModel::apply(int64_t uid) {
  post(UrlConfig::FRIEND_APPLY_URL, [](const Json&) { controller().applySucceed(); }, Json{{"FUid", uid}});
}

void FriendModel::getApplyNotifyList() {
  post(UrlConfig::GET_FRIEND_APPLY_URL,
       [](const Json& answer) { controller().getApplyNotifyRes(FriendVo::listOf(dataList(answer, "FriendApplys"))); });
}

void FriendModel::applyDeal(int64_t uid, const std::string& type) {
  post(
      UrlConfig::DEAL_FRIEND_APPLY_URL,
      [this](const Json&) {
        // The applications are requested again instead of removing the one dealt with here. The
        // profile's count is lowered without waiting for that second answer.
        getApplyNotifyList();
        user::UserInfo& profile = user::UserInfo::getInstance();
        // Floored at 0: a count of 3 becomes 2, while a count already at 0 stays 0 instead of
        // turning to -1.
        const int32_t left = std::max(0, platform::minus32(profile.userInfoVo.FriendApplyNum, 1));
        profile.setUserInfo(Json{{"FriendApplyNum", left}});
      },
      Json{{"ApplyUid", uid}, {"type", type}});
}

void FriendModel::deleteFriendReq(int64_t uid) {
  post(
      UrlConfig::DELETE_APPLY_URL,
      [this](const Json&) {
        // The detail view closes first, then the list is loaded again; its answer replaces
        // friendList and recounts sendCounter.
        controller().closeFriendDetailAction();
        getFriendList();
      },
      Json{{"FUid", uid}});
}

void FriendModel::requestFreeFight(int64_t uid, int isManual) {
  // Set before the request goes out, so the type is already right when initFightData() runs on the
  // answer. It stays set even if no answer comes.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_FREE;
  post(
      UrlConfig::START_FREE_FIGHT_URL,
      [](const Json& answer) {
        FriendController::FRIEND_FREE = true;
        fight::FightController::getInstance().initFightData(answer);
      },
      Json{{"Competitor", uid}, {"isManual", isManual}, {"NoChip", 1}});
}

void FriendModel::sendEnergy(int64_t uid, FriendItem* row) {
  // Only the row of the latest send is remembered; the reference is weak because the row may be
  // destroyed before the answer arrives.
  sendRow_ = row;
  post(UrlConfig::SEND_ENERGY, [this](const Json& answer) { sendEnergyRes(answer); }, Json{{"Fid", uid}});
}

void FriendModel::sendEnergyRes(const Json&) {
  std::string nick;
  // When the row is gone, only its update is skipped: the gift still counts and the tip still
  // shows, with an empty name.
  if (FriendItem* row = sendRow_.get()) {
    row->sendable(0);
    if (row->data) {
      row->data->FEnergySend = 0;
      nick = row->data->NickName;
    }
  }
  ++sendCounter;
  // Tested after the increment, so the 20th gift itself disables the buttons: 19 becomes 20, which
  // reaches kSendCap.
  if (capHolds()) controller().disableAllSendButtons();
  dialog::DialogController::getInstance().showTip(LanConfig::replace(LanConfig::get("SentEnergyOk"), nick));
}

void FriendModel::getEnergy(int64_t uid, FriendItem* row) {
  getRow_ = row;
  post(UrlConfig::GET_ENERGY, [this](const Json& answer) { getEnergyRes(answer); }, Json{{"Fid", uid}});
}

void FriendModel::getEnergyRes(const Json&) {
  std::string nick;
  if (FriendItem* row = getRow_.get()) {
    // The button and the record are both changed, so the record no longer shows energy left to
    // take from this friend.
    row->disableGetButton();
    if (row->data) {
      row->data->FEnergySurplus = 0;
      nick = row->data->NickName;
    }
  }
  user::UserInfo& profile = user::UserInfo::getInstance();
  // Taken energy may go above the maximum.
  profile.setUserEnergy(platform::plus32(profile.userInfoVo.Energy, 1), profile.userInfoVo.EnergyMax);
  dialog::DialogController::getInstance().showTip(LanConfig::replace(LanConfig::get("GetEnergyOk"), nick));
}

}  // namespace card::friends

/*
 * Sends the dungeon requests and folds their answers into the shared userInfo record and the
 * player's cash before the controller is told. Queries mostly pass a part of the answer straight
 * on, while purchases have a handler that updates the record first. Those handlers work without a
 * record too, so a purchase answered before the first info answer still charges the profile and
 * reaches the controller. exchangeBuffer leaves its arguments in members for its answer handler to
 * pick up.
 */
#include "card/model/dungeons/DungeonsModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::dungeons {

using config::UrlConfig;
using platform::member;

namespace {

DungeonsController& controller() { return DungeonsController::getInstance(); }

const platform::Json& dataOf(const platform::Json& answer) { return member(answer, "data"); }

// Tells a missing key from one that is present with the value 0, which the handlers below treat
// differently: a present 0 is taken as the server's figure, a missing key brings in the fallback.
bool has(const platform::Json& obj, const char* key) { return obj.is_object() && obj.contains(key); }

// Takes a price the server names (Cash spent) off the profile, or the
// client's own figure when the answer carries none.
void spendCash(const platform::Json& data, int fallback) {
  user::UserInfo& profile = user::UserInfo::getInstance();
  const int spent = has(data, "Cash") ? platform::toInt32(data["Cash"]) : fallback;
  // With nothing spent the profile is not touched, so no cash update is made.
  if (spent == 0) return;
  // Cash stops at 0: with 80 in the profile and 100 spent, the difference of -20 is stored as 0.
  profile.updateUserCash(std::max(0, platform::minus32(profile.userInfoVo.Cash, spent)));
}

}  // namespace

void DungeonsModel::post(const std::string& path, const Json& vars, std::function<void(const Json&)> answer) {
  dialog::DataLoading::show();
  // The answer may come after the model is gone (a restart with it in
  // flight): then it is dropped.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, platform::whileAlive(*this, std::move(answer)), vars);
}

void DungeonsModel::getDungeonsUserInfo() {
  post(UrlConfig::GET_USER_DUNGEONS_INFO, nullptr, [this](const Json& a) {
    // A new record replaces the old one on each answer, so whoever still holds the earlier pointer
    // keeps the earlier figures.
    userInfo = std::make_shared<UserDungeonInfo>(UserDungeonInfo::fromAnswer(dataOf(a)));
    controller().userInfoRes(userInfo);
  });
}

void DungeonsModel::sweepReq() {
  post(UrlConfig::DUNGEON_SWEEP, nullptr, [this](const Json& a) {
    sweepData = member(dataOf(a), "Award");
    controller().startWipeDungeon();
  });
}

void DungeonsModel::fight(int layer) {
  // The flag is the reverse of the setting: auto fight open sends 0, closed sends 1.
  const int manual = settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1;
  fight::FightInfo::getInstance().playDungeonFight(layer, manual);
}

// The whole answer goes to the fight controller, not just its data member.
void DungeonsModel::manualMazeFight(int manual, const std::string& battleId, const std::string& stage) {
  post(UrlConfig::DUNGEON_MANUAL_FIGHT, Json{{"battleid", battleId}, {"manual", manual}, {"stage", stage}},
       [](const Json& answer) { fight::FightController::getInstance().initManualFightData(answer); });
}

void DungeonsModel::getDailyRank(int start, int amount) {
  post(UrlConfig::GET_DUNGEONS_ALL_RANK, Json{{"StartRank", start}, {"Amount", amount}},
       [](const Json& a) { controller().dailyRankRes(member(dataOf(a), "Ranks")); });
}

void DungeonsModel::getOldRank(int start, int amount) {
  post(UrlConfig::GET_DUNGEONS_OLD_RANK, Json{{"StartRank", start}, {"Amount", amount}},
       [](const Json& a) { controller().oldRankRes(member(dataOf(a), "Ranks")); });
}

void DungeonsModel::buyResurrectionReq() {
  post(UrlConfig::BUY_RESURRECTION, nullptr, [this](const Json& a) { buyResurrectionRes(a); });
}

// NextCash, when given, becomes the price held for the next purchase, while Cash is what this one
// cost. The count rises by one either way. The fallback of 0 means that an answer without Cash
// takes nothing off the profile.
void DungeonsModel::buyResurrectionRes(const Json& answer) {
  const Json& data = dataOf(answer);
  if (userInfo) {
    if (has(data, "NextCash")) userInfo->RCash = platform::toInt32(data["NextCash"]);
    userInfo->Resurrection = platform::plus32(userInfo->Resurrection, 1);
  }
  spendCash(data, 0);
  controller().addResurrectionRes();
}

void DungeonsModel::getBufferReq() {
  post(UrlConfig::GET_DUNGEON_BUFFER, nullptr, [](const Json& a) { controller().getBufferRes(dataOf(a)); });
}

// A refresh is answered like a plain fetch, so both end in the same controller entry.
void DungeonsModel::refreshBufferReq() {
  post(UrlConfig::REFRESH_BUFFER, nullptr, [](const Json& a) { controller().getBufferRes(dataOf(a)); });
}

void DungeonsModel::exchangeBuffer(int id, int anger, const std::string& description) {
  // The three members are set before the post because exchangeBufferRes reads them when the answer
  // comes. They hold one exchange, that of the latest call.
  angerId = id;
  buffAnger = anger;
  content = description;
  post(UrlConfig::BUY_BUFFER, Json{{"BuffId", id}}, [this](const Json& a) { exchangeBufferRes(a); });
}

void DungeonsModel::exchangeBufferRes(const Json& answer) {
  const Json& data = dataOf(answer);
  // This stays 0 for the controller when there is no record. With one, 500 points and a price of
  // 120 give 380 unless the answer names its own count.
  int anger = 0;
  if (userInfo) {
    // The server's own count of anger points left, when it gives one.
    userInfo->Anger = has(data, "Anger") ? platform::toInt32(data["Anger"]) : userInfo->Anger - buffAnger;
    userInfo->BuffId = angerId;
    userInfo->Content = content;
    anger = userInfo->Anger;
  }
  controller().exchangeBufferRes(angerId, anger, content, member(data, "DisableBuff"));
}

void DungeonsModel::clearBufferCd() {
  post(UrlConfig::CLEAR_BUFFER_CD, nullptr, [this](const Json& a) { clearBufferCdRes(a); });
}

void DungeonsModel::clearBufferCdRes(const Json& answer) {
  spendCash(dataOf(answer), 0);
  controller().clearBufferCdRes();
}

void DungeonsModel::buyAngerReq() {
  post(UrlConfig::DUNGEON_BUY_ANGER, nullptr, [this](const Json& a) { buyAngerRes(a); });
}

// Without figures in the answer, the client books 500 anger for 100 cash: 40 anger and 250 cash
// become 540 and 150. Each figure falls back separately, so an answer may supply only one of them.
void DungeonsModel::buyAngerRes(const Json& answer) {
  const Json& data = dataOf(answer);
  if (userInfo)
    userInfo->Anger = has(data, "Anger") ? platform::toInt32(data["Anger"]) : platform::plus32(userInfo->Anger, 500);
  spendCash(data, 100);
  controller().buyAngerRes();
}

void DungeonsModel::getAwardInfoReq() {
  post(UrlConfig::DUNGEON_GET_AWARD_INFO, nullptr,
       [](const Json& a) { controller().setAwardInfo(member(dataOf(a), "Awards")); });
}

// The controller gets the complete answer here, unlike the award and rank queries, which pass on
// one member of data.
void DungeonsModel::dungeonVideo(int layer) {
  post(UrlConfig::DUNGEON_GET_VIDEO, Json{{"Layer", layer}},
       [](const Json& a) { controller().openStageFightVideoView(a); });
}

}  // namespace card::dungeons

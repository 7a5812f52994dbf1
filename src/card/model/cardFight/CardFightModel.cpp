/*
 * Sends the card tournament's requests and prepares their answers for CardFightController. Free
 * requests go through post; the application and the re-deal go through postPaid, which lets one of
 * them out at a time and books the price on success. getFightGroup stores whose group was asked
 * for, and groupRes later reads the answer with those fields. A successful application also sets
 * isApply, which the next group shown turns into a one-time tip. A successful deployment asks for
 * the player's own group again.
 */
#include "card/model/cardFight/CardFightModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/cardFight/CardFightController.h"
#include "card/controller/error/ErrorController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/model/user/UserInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::cardFight {

using config::UrlConfig;
using platform::member;

namespace {

CardFightController& controller() { return CardFightController::getInstance(); }
const platform::Json& dataOf(const platform::Json& answer) { return member(answer, "data"); }
std::string textOf(const platform::Json& v) { return v.is_null() ? std::string() : platform::toText(v); }

}  // namespace

void CardFightModel::post(const std::string& path, const Json& vars, std::function<void(const Json&)> answer) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(answer), vars);
}

bool CardFightModel::postPaid(const std::string& path, int type, int price, const char* expense,
                              std::function<void(const Json&)> answer) {
  // Checked before the fields below are written, so a refused call leaves the type and price of
  // the request still out untouched.
  if (paidOut_) return false;
  applyType = type;
  applyPrice = price;
  // The pass list and the loader are given this same string, so that the entry matches the
  // request.
  const std::string url = UrlConfig::HTTPROOT + path;
  // On the pass list so that an error answer comes back here too and the
  // request is known to be over; the filter still shows it.
  error::ErrorController::getInstance().setMaze(url, false);
  paidOut_ = true;
  dialog::DataLoading::show();
  // The lambda keeps expense as a bare pointer until the answer comes, so callers must pass text
  // that lives that long; both pass string literals.
  ria::HttpLoader::httpJson(
      url,
      [this, type, price, expense, answer = std::move(answer)](const Json& a) {
        // Cleared before the error check, so a refused payment also allows the next try. An error
        // then returns before anything is deducted.
        paidOut_ = false;
        if (error::ErrorController::getInstance().takeError(a)) return;
        // The price of this request, not of whatever was sent since.
        user::UserInfo& profile = user::UserInfo::getInstance();
        // A negative price counts as 0, so a payment can never add to the balance.
        const int spent = std::max(0, price);
        if (type == GOLD_FIGHT) {
          // With 100 coins and a price of 150 the balance becomes 0, not -50.
          profile.updateUserCoins(std::max(0, platform::minus32(profile.userInfoVo.Coins, spent)));
        } else {
          // A type other than GOLD_FIGHT is paid in cash, and only cash payments are reported as
          // an expense.
          user::TalkingDataManager::getInstance().expense(expense, spent);
          profile.updateUserCash(std::max(0, platform::minus32(profile.userInfoVo.Cash, spent)));
        }
        // Runs after the deduction, so the controller already finds the new balance in the
        // profile.
        answer(a);
      },
      Json{{"type", type}});
  return true;
}

void CardFightModel::getCardFightInfo() {
  post(UrlConfig::CARD_FIGHT_INFO, Json::object(), [](const Json& a) {
    // A copy, because the type is written into it. It must be an object before the lookups below:
    // operator[] with a text key throws on an array or a number, while on an object it adds a
    // missing key as null, which is_object then rejects.
    Json data = dataOf(a);
    if (!data.is_object()) data = Json::object();
    if (data["coins"].is_object()) data["coins"]["type"] = GOLD_FIGHT;
    if (data["cash"].is_object()) data["cash"]["type"] = CASH_FIGHT;
    controller().callApplyView(data);
  });
}

bool CardFightModel::cardFightApply(int type, int price) {
  return postPaid(UrlConfig::CARD_FIGHT_APPLY, type, price, "大乱斗申请", [this, type](const Json& a) {
    controller().applyRes(dataOf(a), type);
    // Consumed by groupRes, which shows the tip once with the next group. restCard does not set
    // it, so a re-deal gives no such tip.
    isApply = true;
  });
}

bool CardFightModel::restCard(int type, int price) {
  return postPaid(UrlConfig::CARD_FIGHT_CARDREST, type, price, "大乱斗充值卡牌", [type](const Json& a) {
    controller().closeCardGroupAction();
    controller().closeCardListView();
    controller().applyRes(dataOf(a), type);
  });
}

void CardFightModel::deployCard(int prizeCardId, const std::string& otherCardIds, int type) {
  deployType = type;
  post(UrlConfig::CARD_FIGHT_DEPLOYCARD, Json{{"PrizeCardId", prizeCardId}, {"OtherCardId", otherCardIds}, {"type", type}},
       [this, type](const Json&) {
         // Reached on a good answer: the deploy view closes and the group is fetched anew for the
         // player's own id. The captured type is used, so a later deployCard that changes
         // deployType does not affect it.
         controller().closeDeployViewAction();
         const auto& me = user::UserInfo::getInstance().userInfoVo;
         getFightGroup(type, me.Uid, me.NickName);
       });
}

void CardFightModel::getFightGroup(int type, const std::string& who, const std::string& name, bool viewing) {
  // groupRes reads these four fields when the answer comes, so they are written before sending.
  groupType = type;
  uid = who;
  playerName = name;
  isRaceing = viewing;
  post(UrlConfig::CARD_FIGHT_CARDGROUP, Json{{"type", type}, {"Uid", who}}, [this](const Json& a) { groupRes(a); });
}

// Takes an id as text or as a number. 0, "0", empty text, null and false name nothing, while "00"
// or an object counts as set.
bool CardFightModel::emptyId(const Json& value) {
  if (value.is_null()) return true;
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    return s.empty() || s == "0";
  }
  if (value.is_number()) return platform::toNumber(value) == 0;
  if (value.is_boolean()) return !value.get<bool>();
  return false;
}

CardFightModel::Json CardFightModel::assembleGroup(const Json& data) {
  // A Group of 0 is treated like a missing one.
  if (!data.is_object() || platform::toInt32(member(data, "Group")) == 0) return nullptr;
  Json out = data;
  const Json& other = member(data, "OtherCardId");
  const Json& prize = member(data, "PrizeCardId");
  // OtherCardId "12_7" with PrizeCardId 9 becomes "12_7_9". If either is empty, OtherCardId stays
  // as the server sent it.
  if (!emptyId(other) && !emptyId(prize)) out["OtherCardId"] = textOf(other) + "_" + textOf(prize);
  return out;
}

void CardFightModel::groupRes(const Json& answer) {
  Json group = assembleGroup(dataOf(answer));
  // Without a group the views stay as they are and isApply is kept for a later answer.
  if (group.is_null()) return;
  group["PlayerName"] = playerName;
  controller().closeCardGroupAction();
  // Editable only for the player's own group, and not when it was opened for viewing.
  const bool editable = !isRaceing && uid == user::UserInfo::getInstance().userInfoVo.Uid;
  controller().callCardView(group, groupType, editable);
  if (isApply) {
    controller().showApplyTips();
    isApply = false;
  }
}

void CardFightModel::getRecord(int type) {
  post(UrlConfig::CARDFIGHT_GET_RECORD, Json{{"type", type}},
       [](const Json& a) { controller().getRecordRes(dataOf(a)); });
}

void CardFightModel::getFightRecord(int who) {
  post(UrlConfig::CARD_FIGHT_FIGHTRECORD, Json{{"Uid", who}}, [](const Json&) {});
}

void CardFightModel::playFightRecord(const std::string& url) {
  video::VideoModel::getInstance().requestFightVideo(url, fight::FightInfo::FIGHT_TYPE_CARD_FIGHT_VIDEO);
}

}  // namespace card::cardFight

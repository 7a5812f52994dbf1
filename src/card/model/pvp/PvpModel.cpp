/*
 * Player-versus-player requests go out through post, or through postPaid when they cost cash, and
 * their readers unpack the answer's data for the controller or a caller's callback. A paid request
 * is held back while its own flag says one is still out, and the price comes off the local balance
 * only once a good answer is in. Fights take another path: the answer goes to the fight controller
 * after the fight type has been set. Replays are loaded from a full address, which must first pass
 * replayAllowed.
 */
#include "card/model/pvp/PvpModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/pvp/PvpController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/ports/WebAddress.h"
#include "ria/utils/ServerAddress.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::pvp {

using config::UrlConfig;
using platform::member;

namespace {

constexpr const char* kLog = "pvp";

PvpController& controller() { return PvpController::getInstance(); }
const platform::Json& dataOf(const platform::Json& answer) { return member(answer, "data"); }
// The parameters of a request that carries the new-version mark.
platform::Json versioned(platform::Json vars = platform::Json::object()) {
  vars["pvpNewVersion"] = 1;
  return vars;
}
// A null value becomes an empty string here instead of going through toText.
std::string textOf(const platform::Json& v) { return v.is_null() ? std::string() : platform::toText(v); }

// The type is set first, so the fight controller already finds it when it takes in the data.
void playBattle(const platform::Json& answer) {
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_PVP;
  fight::FightController::getInstance().initFightData(answer);
}

}  // namespace

// The list starts with an empty entry, followed by the zone names in order, and zoneName uses the
// zone number as index. The texts are fetched once, at construction.
PvpModel::PvpModel() {
  BATTLEFILED_NAME.emplace_back();
  for (int zone = BATTLEFIELD1; zone <= BATTLEFIELD6; ++zone)
    BATTLEFILED_NAME.push_back(config::LanConfig::get("pvpBattleField" + std::to_string(zone)));
}

std::string PvpModel::zoneName(int zone) const {
  return zone >= 0 && zone < static_cast<int>(BATTLEFILED_NAME.size()) ? BATTLEFILED_NAME[size_t(zone)] : std::string();
}

void PvpModel::post(const std::string& path, const Json& vars, AnswerCallback answer) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(answer), vars);
}

// The out flag belongs to the caller and is captured by reference, so it must outlive the request;
// callers pass members of the model.
void PvpModel::postPaid(const std::string& path, const Json& vars, bool& out, AnswerCallback answer) {
  const std::string url = UrlConfig::HTTPROOT + path;
  error::ErrorController::getInstance().setMaze(url, false);
  out = true;
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      url,
      [&out, answer = std::move(answer)](const Json& a) {
        // Cleared before the error check, so that an error answer also lets the player try again.
        // The caller's reader runs only when takeError finds nothing.
        out = false;
        if (error::ErrorController::getInstance().takeError(a)) return;
        answer(a);
      },
      vars);
}

void PvpModel::spend(int price) {
  if (price == 0) return;
  user::UserInfo& profile = user::UserInfo::getInstance();
  // The balance never drops below 0, and a negative price counts as 0. With Cash 100 a price of 30
  // leaves 70, and with Cash 20 it leaves 0.
  profile.updateUserCash(std::max(0, platform::minus32(profile.userInfoVo.Cash, std::max(0, price))));
}

void PvpModel::getProgress(AnswerCallback callback) {
  post(UrlConfig::PVP_GET_PROGRESS, versioned(), [callback = std::move(callback)](const Json& a) {
    // The callback may be empty, and calling an empty std::function would throw.
    if (callback) callback(a);
  });
}

void PvpModel::getUserPvpInfo() {
  post(UrlConfig::PVP_GET_USERINFO, nullptr, [this](const Json& a) {
    pvpInfo = dataOf(a);
    controller().openFieldTips();
  });
}

void PvpModel::choiceCardView() {
  post(UrlConfig::PVP_CHOICE_CARD, versioned(), [](const Json& a) { controller().createDeckRes(dataOf(a)); });
}

// Asks the same address as choiceCardView, but reads only the extra-card fields for a different
// controller method.
void PvpModel::getExtraCardReq() {
  post(UrlConfig::PVP_CHOICE_CARD, versioned(), [](const Json& a) {
    const Json& data = dataOf(a);
    // A missing ExtraCount is passed on as -1, which keeps it apart from a real count of 0.
    const Json& count = member(data, "ExtraCount");
    controller().getExtraCardRes(textOf(member(data, "OptionalCardIds")),
                                 count.is_null() ? -1 : platform::toInt32(count));
  });
}

void PvpModel::selectCard(int cardId) {
  post(UrlConfig::PVP_SELECT_CARD, versioned({{"CardId", cardId}}),
       [](const Json& a) { controller().deckSelectedRes(textOf(dataOf(a))); });
}

void PvpModel::extraCardReq() {
  post(UrlConfig::PVP_EXTRA_CARD, versioned(), [](const Json& a) { controller().extraCardRes(textOf(dataOf(a))); });
}

void PvpModel::getDeployCards() {
  post(UrlConfig::PVP_DEPLOY_CARD, versioned(), [](const Json& a) {
    const Json& data = dataOf(a);
    controller().setDeployCards(member(data, "CardInfos"), platform::toNumber(member(data, "Cost")));
  });
}

// Uses the deploy request again and reduces its CardInfos to the card ids.
void PvpModel::getPlayerCards() {
  post(UrlConfig::PVP_DEPLOY_CARD, versioned(),
       [](const Json& a) { controller().getPlayerCardsRes(PvpAnswers::cardIdsOf(member(dataOf(a), "CardInfos"))); });
}

void PvpModel::saveCardGroup(const std::string& userCardIds, const std::string& runeIds, int groupId) {
  Json vars{{"UserCardIds", userCardIds}, {"RuneIds", runeIds}};
  // Group 0 means no particular group, and the parameter is then left out altogether.
  if (groupId != 0) vars["GroupId"] = groupId;
  post(UrlConfig::PVP_SAVE_CARDGROUP, versioned(std::move(vars)), [](const Json&) { controller().saveGroupRes(); });
}

void PvpModel::getDeploySkills(int userCardId) {
  post(UrlConfig::PVP_GET_DEPLOY_SKILL, versioned({{"UserCardId", userCardId}}),
       [](const Json& a) { controller().getDeploySkillRes(dataOf(a)); });
}

// A second call does nothing while a refresh is still unanswered.
void PvpModel::skillRefresh(int userCardId, int price) {
  if (refreshOut_) return;
  postPaid(UrlConfig::PVP_REFRESH_SKILL, versioned({{"UserCardId", userCardId}}), refreshOut_, [price](const Json& a) {
    // The price is booked first, so groupViewUpdateCash finds the new balance.
    spend(price);
    controller().groupViewUpdateCash();
    controller().getDeploySkillRes(dataOf(a));
  });
}

void PvpModel::saveSkill(int userCardId, int skillId) {
  post(UrlConfig::PVP_SAVE_SKILL, versioned({{"UserCardId", userCardId}, {"Skill", skillId}}),
       [userCardId, skillId](const Json&) { controller().saveSkillRes(userCardId, skillId); });
}

void PvpModel::loadCardGroup() {
  post(UrlConfig::PVP_ENTER_HALL, versioned(), [](const Json& a) { controller().setGroups(dataOf(a)); });
}

void PvpModel::switchGroupReq(int groupId) {
  post(UrlConfig::PVP_SWITCH_GROUP, versioned({{"GroupId", groupId}}),
       [](const Json&) { controller().switchGroupRes(); });
}

// After a good answer the progress is fetched again and the view is rebuilt from it.
void PvpModel::resetCardGroup(int price) {
  if (resetOut_) return;
  postPaid(UrlConfig::PVP_RESET_CARD, versioned(), resetOut_, [this, price](const Json&) {
    getProgress([](const Json& progress) {
      // The old hall goes first: a new season stage of 1 then opens a
      // fresh hall instead of reusing the one that is about to close.
      controller().closeGroupViewAction();
      controller().openView(progress);
    });
    // Stands outside the progress reader: the reset is already paid for, so the price is booked
    // even if the progress request fails.
    spend(price);
  });
}

void PvpModel::buyBattles(int price) {
  if (buyOut_) return;
  postPaid(UrlConfig::PVP_BUY_BATTLES, versioned(), buyOut_, [price](const Json& a) {
    spend(price);
    controller().buyBattlesRes(price, platform::toInt32(member(dataOf(a), "NextCash")));
  });
}

void PvpModel::getPlayers() {
  post(UrlConfig::PVP_GET_PLAYERS, versioned(), [](const Json& a) { controller().setPlayersInfo(dataOf(a)); });
}

void PvpModel::toFight(int opponent) {
  post(UrlConfig::PVP_FIGHT, versioned({{"Opponent", opponent}}), [](const Json& a) {
    playBattle(a);
    controller().hideGameView();
  });
}

// With a callback the caller gets the whole answer; without one only the Ranks list goes to the
// rank view. One call asks for RANK_PAGE rows from startRank on.
void PvpModel::getRanks(int startRank, int zoneId, AnswerCallback callback) {
  post(UrlConfig::PVP_GET_BATTLEFIELD_RANK,
       versioned({{"StartRank", startRank}, {"Amount", RANK_PAGE}, {"ZoneId", zoneId}}),
       [callback = std::move(callback)](const Json& a) {
         if (callback)
           callback(a);
         else
           controller().rankViewRes(member(dataOf(a), "Ranks"));
       });
}

void PvpModel::getMyRanks() {
  post(UrlConfig::PVP_GET_MYRANKS, versioned({{"Amount", MY_RANK_AMOUNT}}),
       [](const Json& a) { controller().rankViewRes(member(dataOf(a), "Ranks")); });
}

void PvpModel::getRankRewards() {
  post(UrlConfig::PVP_GET_RANK_REWARD, versioned(), [](const Json& a) {
    const Json& data = dataOf(a);
    controller().rankRewardList(member(data, "RankReward"), member(data, "WarZoneReward"));
  });
}

void PvpModel::getReports() {
  post(UrlConfig::PVP_GET_REPORTS, versioned(), [](const Json& a) { controller().setReports(dataOf(a)); });
}

// The revenge list is shown through the same setReports as the ordinary reports.
void PvpModel::getRevengeList() {
  post(UrlConfig::PVP_GET_REVENGE_LIST, nullptr, [](const Json& a) { controller().setReports(dataOf(a)); });
}

void PvpModel::revenge(int opponent) {
  post(UrlConfig::PVP_REVENGE, Json{{"Opponent", opponent}}, [](const Json& a) {
    // The report view is closed before the fight data is handed over, and the game view is hidden
    // last, as in toFight.
    controller().reportViewCloseAction(true);
    playBattle(a);
    controller().hideGameView();
  });
}

// Accepts an address whose host and port match the game server or an entry of the comma-separated
// replay host setting. The scheme is not compared, and an address that can't be parsed is refused.
bool PvpModel::replayAllowed(const std::string& url) {
  // An address with user information is no replay address of anybody's.
  if (!platform::isWebAddress(url)) return false;
  auto address = ria::ServerAddress::parse(url);
  if (!address) return false;
  auto sameServer = [&address](const ria::ServerAddress& other) {
    return other.host == address->host && other.port == address->port;
  };
  if (auto game = ria::ServerAddress::parse(UrlConfig::HTTPROOT); game && sameServer(*game)) return true;
  std::stringstream hosts(platform::Settings::instance().get(REPLAY_HOSTS_SETTING));
  std::string host;
  while (std::getline(hosts, host, ',')) {
    // For a piece made only of blanks this erases everything. The next line then finds nothing and
    // its npos + 1 wraps to 0, so the piece stays empty and is skipped.
    host.erase(0, host.find_first_not_of(' '));
    host.erase(host.find_last_not_of(' ') + 1);
    if (host.empty()) continue;
    // A host without a port stands for either scheme's default port.
    for (const char* scheme : {"http://", "https://"}) {
      // An entry "a.example" is tried with port 80 and then 443, while "a.example:8080" gives port
      // 8080 both times.
      auto other = ria::ServerAddress::parse(scheme + host + "/");
      if (!other) continue;
      if (sameServer(*other)) return true;
    }
  }
  return false;
}

// True means only that the request was sent, not that the replay loaded. The address is complete,
// so it bypasses post, and no busy overlay is shown here.
bool PvpModel::getFightData(const std::string& url) {
  if (!replayAllowed(url)) {
    platform::Log::warn(kLog, "a replay address off the game server and the replay hosts is refused");
    dialog::DialogController::getInstance().showTip(config::LanConfig::get("pvpReplayRefused"));
    return false;
  }
  // Set before the request goes out, and only after the address was accepted, so a refused replay
  // leaves the current fight type untouched.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_PVP;
  ria::HttpLoader::httpJson(url, [](const Json& a) { fight::FightController::getInstance().initFightData(a); });
  return true;
}

void PvpModel::getBattleField() {
  post(UrlConfig::PVP_GET_BATTLEFIELD, nullptr,
       [](const Json& a) { controller().getFieldRes(platform::toInt32(member(dataOf(a), "maxWarZoneId"))); });
}

}  // namespace card::pvp

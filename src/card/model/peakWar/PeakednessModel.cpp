/*
 * Requests go out through the local post helper, and the readers pass parts of the answer's data
 * to the peak war controller, several of them keeping a copy in a member first. The order of calls
 * matters: getPeakednessInfos must have been answered before the watch list and rankings can go
 * out, because masterRoot takes their address from the masterSerevr it stored. The two ranking
 * requests share rankUsersData, so it holds whichever answer came last. A change of default deck
 * runs on into a fresh deck list and a fresh profile.
 */
#include "card/model/peakWar/PeakednessModel.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/LiveIdentity.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::peakWar {

using config::UrlConfig;
using platform::Json;

namespace {

constexpr const char* kLog = "peakwar";

// Language keys of the fallback deck names, in picker order. The length of this table, 20, also
// caps how many entries buildDecks creates.
const char* const kDeckKeys[] = {"第一卡组",   "第二卡组",   "第三卡组",   "第四卡组",   "第五卡组",
                                 "第六卡组",   "第七卡组",   "第八卡组",   "第九卡组",   "第十卡组",
                                 "第十一卡组", "第十二卡组", "第十三卡组", "第十四卡组", "第十五卡组",
                                 "第十六卡组", "第十七卡组", "第十八卡组", "第十九卡组", "第二十卡组"};

// The overlay goes up before the request is sent, so a reader that hides it can't run ahead of it.
// A caller that passes its own busyKey has to hide that same key, as getGroupInfoReq does with
// "group".
void post(const std::string& url, const Json& vars, PeakednessModel::AnswerCallback callback,
          const std::string& busyKey = "default") {
  dialog::DataLoading::show(busyKey);
  ria::HttpLoader::httpJson(url, std::move(callback), vars);
}

PeakednessController& controller() { return PeakednessController::getInstance(); }

}  // namespace

// Works in two passes: the first fills the entries and moves the battle deck to the front, the
// second looks up the default deck. Groups that are no array give an empty list, an empty
// battleName and index -1.
PeakednessModel::Decks PeakednessModel::buildDecks(const Json& groups, int32_t defaultGroupId) {
  Decks d;
  const size_t count = groups.is_array() ? groups.size() : 0;
  for (size_t i = 0; i < count && i < std::size(kDeckKeys); ++i)
    d.entries.push_back({config::LanConfig::get(kDeckKeys[i]), 0, 0});
  std::vector<int32_t> ids;
  for (size_t i = 0; i < count; ++i) {
    const Json& g = groups[i];
    const int32_t id = platform::toInt32(platform::member(g, "GroupId"));
    if (platform::toInt32(platform::member(g, "Type")) == 1) {
      // The placeholder dropped at the end makes room for the battle deck at the front, so the
      // list keeps its length and later groups still land at their own index. With ids 11, 12 and
      // 13, where 12 has Type 1, the entries end as battle deck 12, first name 11, second name 13.
      if (!d.entries.empty()) d.entries.pop_back();
      d.entries.insert(d.entries.begin(), {config::LanConfig::get("对战卡组"), id, 1});
    } else if (i < d.entries.size()) {
      d.entries[i].value = id;
      // A deck without a name, or with an empty one, keeps its numbered fallback label.
      const Json& given = platform::member(g, "Name");
      const std::string name = given.is_null() ? std::string() : platform::toText(given);
      if (!name.empty()) d.entries[i].label = name;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    // The default id must belong to a group of the answer before the entries are searched.
    // Otherwise a default of 0 could match an entry whose value was never filled in.
    if (platform::toInt32(platform::member(groups[i], "GroupId")) != defaultGroupId) continue;
    for (size_t k = 0; k < d.entries.size(); ++k) {
      if (d.entries[k].value != defaultGroupId) continue;
      d.battleName = d.entries[k].label;
      d.defaultIndex = static_cast<int32_t>(k);
      break;
    }
    break;
  }
  return d;
}

// An empty result tells the caller to send nothing. Callers test it before post, so no busy
// overlay is raised for a request that never leaves.
std::string PeakednessModel::masterRoot(const std::string& key) const {
  const Json& named = platform::member(masterSerevr, key.c_str());
  if (!masterSerevr.is_object() || named.is_null()) {
    platform::Log::debug(kLog, "no master server " + key + " to ask");
    return "";
  }
  // The master servers get the player's id and name, and name the fight
  // servers to watch: they are held to the game server's rule.
  const std::string root = platform::toText(named);
  if (std::string why; !config::TransportRules::namedServerAllowed(root, why)) {
    platform::Log::warn(kLog, "master server " + key + " was refused: " + why);
    dialog::DialogController::getInstance().showInfo(config::LanConfig::get("gsCodeError6"));
    return "";
  }
  return root;
}

std::string PeakednessModel::hostParameter() { return fight::LiveIdentity::hostOf(UrlConfig::HTTPROOT); }

void PeakednessModel::getPeakednessInfos() {
  post(UrlConfig::HTTPROOT + UrlConfig::BOP_GET_PEAKEDNESS_INFO, Json::object(), [this](const Json& answer) {
    const Json& data = platform::member(answer, "data");
    // Stored before the controller is told, so a master request started from setPeakednessInfo
    // already finds its root.
    masterSerevr = platform::member(data, "masterserver");
    controller().setPeakednessInfo(data);
  });
}

void PeakednessModel::getGroupInfoReq() {
  post(
      UrlConfig::HTTPROOT + UrlConfig::GETCARDGROUP_URL, Json::object(),
      [this](const Json& answer) {
        dialog::DataLoading::hide("group");
        // DefaultGroupId is read when the answer arrives, not when the request is sent, so a
        // default changed in between is the one marked.
        Decks d = buildDecks(platform::member(platform::member(answer, "data"), "Groups"),
                             user::UserInfo::getInstance().userInfoVo.DefaultGroupId);
        // This copy must come before the next line, which moves the entries out of d.
        groupNames = d.entries;
        controller().setGroupsName(std::move(d.entries), d.battleName, d.defaultIndex);
      },
      "group");
}

// changeGroup takes the new id at once, while the profile's DefaultGroupId waits for the answer.
void PeakednessModel::setDefaultGroup(int32_t groupId) {
  changeGroup = groupId;
  post(UrlConfig::HTTPROOT + UrlConfig::SET_DEFAULTGROUP_URL, Json{{"GroupId", groupId}},
       [this, groupId](const Json&) {
         // Has to be set before the deck list is asked for again, since that answer's reader marks
         // the default from this field.
         user::UserInfo::getInstance().userInfoVo.DefaultGroupId = groupId;
         getGroupInfoReq();
         user::UserInfo::getInstance().getUserInfo();
       });
}

void PeakednessModel::getPairServer(int32_t type) {
  gameType = type;
  post(UrlConfig::HTTPROOT + UrlConfig::BOP_GET_PAIR_INFO, Json{{"Type", type}}, [this](const Json& answer) {
    pairServerInfo = platform::member(answer, "data");
    controller().setMyInfo(pairServerInfo);
  });
}

// The caller's callback gets the whole answer, and pairServerInfo keeps its earlier content.
void PeakednessModel::refreshPairServerData(int32_t type, AnswerCallback callback) {
  gameType = type;
  post(UrlConfig::HTTPROOT + UrlConfig::BOP_GET_PAIR_INFO, Json{{"Type", type}}, std::move(callback));
}

// The type doubles as the key of the master server, so type 2 asks server "2". Unlike the ranking
// requests, this one leaves gameType alone.
void PeakednessModel::getBattleList(int32_t type) {
  const std::string root = masterRoot(std::to_string(type));
  if (root.empty()) return;
  const auto& profile = user::UserInfo::getInstance().userInfoVo;
  post(root + UrlConfig::BOP_GET_BATTLE_LIST,
       Json{{"Type", type}, {"uid", profile.Uid}, {"nickname", profile.NickName}, {"host", hostParameter()}},
       [this](const Json& answer) {
         onlookerData = platform::member(answer, "data");
         controller().setBattleList(platform::member(onlookerData, "List"));
       });
}

void PeakednessModel::getUserServer(int32_t type, int32_t startRank, int32_t amount) {
  // Changes even when no master root is found and the request is dropped.
  gameType = type;
  const std::string root = masterRoot("2");
  if (root.empty()) return;
  post(root + UrlConfig::BOP_GET_USER_INFO, Json{{"Type", type}, {"StartRank", startRank}, {"Amount", amount}},
       [this](const Json& answer) {
         rankUsersData = platform::member(answer, "data");
         // No rank of the player's own is read from this answer, so 0 is passed in its place.
         controller().setUsersList(platform::member(rankUsersData, "Users"), 0);
       });
}

void PeakednessModel::getRanksServer(int32_t type, int32_t startRank) {
  gameType = type;
  // The ranks are asked of master server "1" whatever the type, and the user list of server "2".
  const std::string root = masterRoot("1");
  if (root.empty()) return;
  post(root + UrlConfig::BOP_GET_RANKS_INFO, Json{{"Type", type}, {"StartRank", startRank}, {"Amount", 10}},
       [this](const Json& answer) {
         rankUsersData = platform::member(answer, "data");
         controller().setUsersList(platform::member(rankUsersData, "RankUsers"),
                                   platform::toInt32(platform::member(rankUsersData, "MyRank")));
       });
}

void PeakednessModel::getAwardServer() {
  post(UrlConfig::HTTPROOT + UrlConfig::BOP_GET_AWARD_INFO, Json::object(), [](const Json& answer) {
    const Json& data = platform::member(answer, "data");
    controller().setAwardList(platform::member(data, "RankReward"), platform::member(data, "LevelReward"),
                              platform::toInt32(platform::member(data, "MyLevel")),
                              platform::toInt32(platform::member(data, "MyRank")));
  });
}

}  // namespace card::peakWar

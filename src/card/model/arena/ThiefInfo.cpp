/*
 * Sends the requests about thieves, journey bosses and rank rewards, and puts a placeholder into
 * the thief list on demand. Each request gives post a path, a callback and, where needed,
 * parameters; post raises the overlay and sends them. Most answers go through toHub to an
 * ArenaController method, fights go to FightController, and a few go to RewardSlideshow or
 * PeakArenaRankController. The request methods store nothing from the answers; the two fight
 * requests keep the id of their target. thievesOf and journeyBossesOf turn JSON lists into
 * ThievesVo entries for their callers.
 */
#include "card/model/arena/ThiefInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/peakArena/PeakArenaRankController.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::arena {

using config::UrlConfig;
using platform::Json;

namespace {

// The callback is taken by value and moved on, so a lambda, toBattle or a caller's own
// AnswerCallback can be passed alike. Requests without parameters leave vars as JSON null, not as
// an empty object.
void post(const std::string& path, ria::HttpLoader::JsonCallback callback, const Json& vars = nullptr) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, std::move(callback), vars);
}

// The answer to a hub handler of that name.
ria::HttpLoader::JsonCallback toHub(void (ArenaController::*handler)(const Json&)) {
  // Only the member pointer is captured. The controller is looked up when the answer arrives, so
  // no reference to it is held while the request is out.
  return [handler](const Json& answer) { (ArenaController::getInstance().*handler)(answer); };
}

void toBattle(const Json& answer) { fight::FightController::getInstance().initFightData(answer); }

}  // namespace

void ThiefInfo::requestExplore(int32_t stageId) {
  post(UrlConfig::EXPLORE, toHub(&ArenaController::responseExplore), Json{{"MapStageDetailId", stageId}});
}

void ThiefInfo::requestThievesList() { post(UrlConfig::GET_PLAYER_THIEVES, toHub(&ArenaController::responseThieves)); }

// Same path as requestThievesList, but the answer goes to the caller's callback instead of the
// hub.
void ThiefInfo::requestHasThieves(AnswerCallback callback) { post(UrlConfig::GET_PLAYER_THIEVES, std::move(callback)); }

void ThiefInfo::requestThiefDetail(int32_t userThievesId) {
  post(UrlConfig::GET_THIEVES_DETAIL, toHub(&ArenaController::responseThievesDetail),
       Json{{"UserThievesId", userThievesId}});
}

void ThiefInfo::requestThievesFight(int32_t userThievesId) {
  // Set before sending, so the id is in place when the battle data arrives; it also stays set if
  // the request fails.
  currentUserThievesId = userThievesId;
  post(UrlConfig::FIGHT_TO_THIEVES, toBattle, Json{{"UserThievesId", userThievesId}, {"OpenCardChip", 1}});
}

void ThiefInfo::requestThievesReward(int32_t userThievesId) {
  post(
      UrlConfig::GET_THIEVES_REWARD, [](const Json& a) { fight::RewardSlideshow::showThievesReward(a); },
      Json{{"UserThievesId", userThievesId}});
}

void ThiefInfo::buyThievesTime() {
  post(UrlConfig::BUY_THIEVES_TIME, [](const Json& a) { fight::RewardSlideshow::updateTime(a); });
}

void ThiefInfo::requestGveBossList() {
  post(UrlConfig::GET_GVE_BOSS_LIST, toHub(&ArenaController::responseGveBossList));
}

void ThiefInfo::requestGveBossFight(const std::string& journeyId) {
  // Thieves and journey bosses share this one numeric field, so the text id is converted for it,
  // while the request below still sends the text. The next fight of either kind overwrites it.
  currentUserThievesId = platform::toInt32(Json(journeyId));
  post(UrlConfig::GET_GVE_BOSS_FIGHT, toBattle, Json{{"userJourneyId", journeyId}});
}

void ThiefInfo::requestGveBossDetail(const std::string& journeyId) {
  post(UrlConfig::GET_GVE_BOSS_DETAIL, toHub(&ArenaController::responseGveBossDetail),
       Json{{"userJourneyId", journeyId}});
}

void ThiefInfo::requestGveFriendContribution() {
  post(UrlConfig::GET_GVE_FRIEND_CONTRIBUTION, toHub(&ArenaController::responseGveFriendContribution));
}

void ThiefInfo::requestGveGetContributionPoint(const std::string& friendUid) {
  post(UrlConfig::GET_GVE_RECEIVE_CONTRIBUTION_POINT, toHub(&ArenaController::responseGveGetContributionPoint),
       Json{{"friendUid", friendUid}});
}

void ThiefInfo::requestGvePointRank(int start, int amount) {
  // This ranking and the player's own one below both end in responseGveRank, so a change to that
  // handler has to suit both answers. The two legion rankings share responseGveLegionRank in the
  // same way.
  post(UrlConfig::GET_GVE_POINT_RANK, toHub(&ArenaController::responseGveRank),
       Json{{"StartRank", start}, {"Amount", amount}});
}

void ThiefInfo::requestMyGvePointRank(int amount) {
  post(UrlConfig::GET_GVE_MY_POINT_RANK, toHub(&ArenaController::responseGveRank), Json{{"Amount", amount}});
}

void ThiefInfo::requestGvePointReward() {
  post(UrlConfig::GET_GVE_POINT_REWARD, toHub(&ArenaController::responseGveRankReward));
}

void ThiefInfo::requestGveLegionPointRank(int start, int amount) {
  post(UrlConfig::GET_GVE_LEGION_RANK, toHub(&ArenaController::responseGveLegionRank),
       Json{{"StartRank", start}, {"Amount", amount}});
}

void ThiefInfo::requestMyLegionGvePointRank(int amount) {
  post(UrlConfig::GET_GVE_MY_LEGION_RANK, toHub(&ArenaController::responseGveLegionRank), Json{{"Amount", amount}});
}

void ThiefInfo::requestGveLegionPointReward() {
  post(UrlConfig::GET_GVE_LEGION_POINT_REWARD, toHub(&ArenaController::responseGveLegionRankReward));
}

void ThiefInfo::requestGveReceiveBossReward(const std::string& journeyId) {
  post(UrlConfig::GET_GVE_RECEIVE_BOSS_REWARD, toHub(&ArenaController::responseGveReceiveBossReward),
       Json{{"userJourneyId", journeyId}});
}

void ThiefInfo::requestGveReceiveReward(const std::string& journeyId) {
  // Answered by responseThieves, the handler of the thief list, and not by a handler of its own as
  // the boss reward above is.
  post(UrlConfig::GET_GVE_RECEIVE_REWARD, toHub(&ArenaController::responseThieves), Json{{"userJourneyId", journeyId}});
}

void ThiefInfo::getGvePointStatus() { post(UrlConfig::GVE_POINT_STATUS, toHub(&ArenaController::showGvePointStatus)); }

void ThiefInfo::getGveRules() { post(UrlConfig::GVE_GET_RULES, toHub(&ArenaController::responseGveRule)); }

void ThiefInfo::requestGveClearCD() {
  post(UrlConfig::GET_GVE_CLEAR_CD, [](const Json& a) { fight::RewardSlideshow::updateGveFightTime(a); });
}

void ThiefInfo::requestArenaRankReward() {
  post(UrlConfig::GET_ARENA_RANK_REWARD, toHub(&ArenaController::responseArenaRankReward));
}

void ThiefInfo::requestPeakArenaRankReward() {
  post(UrlConfig::PEAK_ARENA_GET_RANK_REWARD, [](const Json& answer) {
    peakArena::PeakArenaRankController::getInstance().responsePeakArenaRankReward(answer);
  });
}

void ThiefInfo::addPlaceholderThief() {
  ThievesVo placeholder;
  placeholder.FleeTime = 600;
  placeholder.Status = 0;
  placeholder.HPCurrent = 9999;
  // Id 0 is what marks an entry as the placeholder; the loop below finds it by this value.
  placeholder.UserThievesId = 0;
  // An entry with id 0 is overwritten where it stands, so the list neither grows nor changes its
  // order. Ids 7, 0 stay 7, 0 with FleeTime back at 600, while a list with 7 alone becomes 7, 0.
  for (ThievesVo& thief : ThievesList)
    if (thief.UserThievesId == 0) {
      thief = placeholder;
      return;
    }
  ThievesList.push_back(placeholder);
}

std::vector<ThievesVo> ThiefInfo::thievesOf(const Json& list) {
  std::vector<ThievesVo> out;
  // Entries are mapped one for one and in order, without filtering, so out[i] comes from list[i].
  if (list.is_array())
    for (const Json& entry : list) out.push_back(ThievesVo::fromThief(entry));
  return out;
}

std::vector<ThievesVo> ThiefInfo::journeyBossesOf(const Json& list) {
  std::vector<ThievesVo> out;
  if (list.is_array())
    for (const Json& entry : list) out.push_back(ThievesVo::fromJourneyBoss(entry));
  return out;
}

}  // namespace card::arena

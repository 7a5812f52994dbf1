/*
 * Builds the campaign's map list, looks stages up in it and sends the campaign's three requests
 * through one shared helper. The progress and clearing answers go straight on to StageController,
 * while the deck answer comes back to this class. There it is matched against the player's profile
 * and the card table, and ends either in the fight or in a question that can still lead to it. A
 * look-up over all maps walks stageData, so it finds nothing until resetMapVo has run.
 */
#include "card/model/stage/StageInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/stage/StageController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::stage {

using platform::Json;

void StageInfo::resetMapVo() {
  // Cleared first, so that a repeated call does not list the maps twice.
  stageData.clear();
  for (const auto& [id, map] : factory::VoFactory::getInstance().mapVoDictionary) {
    if (!map) continue;
    for (const auto& s : map->MapStageDetails) {
      if (!s) continue;
      s->CounterAttackTime = 0;
      s->FinishedStage = 0;
    }
    // Null maps were skipped above, so the sort below can dereference its elements without a
    // check.
    stageData.push_back(map);
  }
  // The table is unordered; equal ranks keep the order of their ids, so the
  // list is the same on every run.
  std::stable_sort(stageData.begin(), stageData.end(), [](const auto& a, const auto& b) {
    if (a->Rank != b->Rank) return a->Rank < b->Rank;
    return a->MapStageId < b->MapStageId;
  });
}

// The pointer is borrowed from the shared map record: it must not be deleted, nor kept longer than
// that record lives.
StageVo* StageInfo::getStageVoById(const std::string& stageId) const {
  for (const auto& map : stageData)
    if (StageVo* s = map ? getStageVoByMapVo(*map, stageId) : nullptr) return s;
  return nullptr;
}

StageVo* StageInfo::getStageVoByMapVo(const MapVo& map, const std::string& stageId) {
  for (const auto& s : map.MapStageDetails)
    if (s && s->MapStageDetailId == stageId) return s.get();
  return nullptr;
}

void StageInfo::post(const std::string& path, AnswerCallback callback) {
  dialog::DataLoading::show();
  // The answer may come after the model is gone (a restart with it in
  // flight): then it is dropped.
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + path, platform::whileAlive(*this, std::move(callback)),
                            Json::object());
}

void StageInfo::requestUserStageData() {
  StageController::getInstance().init();
  post(config::UrlConfig::GET_USER_STAGE_DATA_URL,
       [](const Json& answer) { StageController::getInstance().getUserStageData(answer); });
}

void StageInfo::getUserCardGroup() {
  // Capturing this is fine here because post wraps the callback so that it runs only while the
  // model is alive.
  post(config::UrlConfig::GETCARDGROUP_URL, [this](const Json& answer) { onUserCardGroup(answer); });
}

void StageInfo::clearAllMonster() {
  post(config::UrlConfig::CLEAR_ALL_MONSTER,
       [](const Json& answer) { StageController::getInstance().responseClearAllMonster(answer); });
}

bool StageInfo::defaultDeckHasGrade(const Json& answer, int grade) {
  const Json& groups = platform::member(platform::member(answer, "data"), "Groups");
  if (!groups.is_array()) return false;
  // Group ids are compared as text, so an answer may carry the id as a number or as a string: 7
  // and "7" both match a DefaultGroupId of 7.
  const std::string defaultGroup = std::to_string(user::UserInfo::getInstance().userInfoVo.DefaultGroupId);
  const auto& cards = factory::VoFactory::getInstance().cardVoDictionary;
  for (const Json& group : groups) {
    if (platform::toText(platform::member(group, "GroupId")) != defaultGroup) continue;
    const Json& entries = platform::member(group, "UserCardInfo");
    if (!entries.is_array()) return false;
    for (const Json& entry : entries) {
      if (!entry.is_object()) continue;
      auto it = cards.find(platform::toText(platform::member(entry, "CardId")));
      // The colour must equal the grade exactly: with grade 3 a card of Color 4 does not count.
      // Cards missing from the card table are passed over.
      if (it != cards.end() && it->second && it->second->Color == grade) return true;
    }
    // Only the first group with the default id is judged; later groups are not searched.
    return false;
  }
  return false;
}

void StageInfo::onUserCardGroup(const Json& answer) {
  // Copied, because the question below may be answered much later, when curStageId could already
  // name another stage.
  const std::string stageId = fight::FightInfo::getInstance().curStageId;
  const int grade = stageId == "4" ? 2 : 3;
  if (defaultDeckHasGrade(answer, grade)) {
    StageController::getInstance().enterFightAction(stageId);
    return;
  }
  dialog::DialogController::getInstance().showInfo(app::Application::langFunc("fightWarning"),
                                                   std::vector<std::string>{"OK", "CANCEL"},
                                                   [stageId](const std::string& button) {
                                                     // Any other button just leaves the player where he
                                                     // is.
                                                     if (button == "OK")
                                                       StageController::getInstance().enterFightAction(stageId);
                                                   });
}

}  // namespace card::stage

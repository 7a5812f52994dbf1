/*
 * Posts a start rank and an amount for the world boss ranking, then turns the answer into a list
 * of players for MeritoriousController and the player's own place for UserInfo.
 */
#include "card/model/arena/MeritoriousModel.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/arena/MeritoriousController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::arena {

using config::UrlConfig;
using platform::Json;
using platform::member;

void MeritoriousModel::getUrlReq(int startRank, int amount) {
  dialog::DataLoading::show();
  ria::HttpLoader::httpJson(
      UrlConfig::HTTPROOT + UrlConfig::GET_WORLDBOSS_RANK,
      [](const Json& a) { MeritoriousModel::getInstance().rankAnswer(a); },
      Json{{"StartRank", startRank}, {"Amount", amount}});
}

std::vector<MeritoriousVo> MeritoriousModel::readRanks(const Json& answer) {
  std::vector<MeritoriousVo> list;
  const Json& users = member(member(answer, "data"), "RankUsers");
  // A missing or malformed RankUsers gives an empty list, which rankAnswer still passes on.
  if (!users.is_array()) return list;
  for (const Json& u : users) {
    // Entries that are not objects are skipped, so the page can hold fewer players than the answer
    // had entries.
    if (!u.is_object()) continue;
    MeritoriousVo vo;
    vo.fill(u);
    list.push_back(std::move(vo));
  }
  return list;
}

void MeritoriousModel::rankAnswer(const Json& answer) {
  std::vector<MeritoriousVo> list = readRanks(answer);
  const Json& rank = member(member(answer, "data"), "Rank");
  // The player's own place; an answer without one keeps the old.
  if (!rank.is_null()) user::UserInfo::getInstance().setBossFightRank(platform::toInt32(rank));
  // Called after the profile is written, so a new place is already there for whatever the
  // controller reads.
  MeritoriousController::getInstance().updateRank(list);
}

}  // namespace card::arena

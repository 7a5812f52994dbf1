/*
 * Reads match, server and betting values out of the cross-server status record and the match-infos
 * answer, both held as plain JSON. Each reader walks down to the member it needs and converts it
 * on the spot; nothing is cached, so a change to the record is seen by the next call. The readers
 * that return a reference or pointer into the record need it to outlive the result.
 */
#include "card/vo/teamServerBattle/TeamServerRecords.h"

#include <nlohmann/json.hpp>

#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"

namespace card::teamServerBattle {

using platform::Json;
using platform::member;

namespace {
// A static null value, so that sign() and time() have something lasting to return by reference
// when the record is not an object.
const Json& nothing() {
  static const Json none;
  return none;
}
const Json& actStatus(const Json& obj) { return member(obj, "actStatus"); }
}  // namespace

TeamVo TeamVo::from(const Json& team) {
  return {platform::toText(member(team, "Server")), platform::toText(member(team, "ServerName"))};
}

MatchVo MatchVo::from(const Json& match) {
  MatchVo m;
  m.BattleId = platform::toText(member(match, "BattleId"));
  m.BlueTeam = TeamVo::from(member(match, "BlueTeam"));
  m.RedTeam = TeamVo::from(member(match, "RedTeam"));
  m.BetStatus = platform::toInt32(member(match, "BetStatus"));
  return m;
}

BattleServerVo BattleServerVo::from(const Json& server) {
  return {platform::toText(member(server, "Domain")), platform::toInt32(member(server, "Port")),
          platform::toText(member(server, "serverName"))};
}

int32_t TeamServerStatus::openStatus(const Json& obj) { return platform::toInt32(member(actStatus(obj), "openStatus")); }
int32_t TeamServerStatus::countDown(const Json& obj) {
  return platform::toSecondsLeft(member(actStatus(obj), "countDown"));
}
std::string TeamServerStatus::roundType(const Json& obj) { return platform::toText(member(actStatus(obj), "type")); }

std::optional<MatchVo> TeamServerStatus::teamInfo(const Json& obj) {
  const Json& info = member(actStatus(obj), "teamInfo");
  if (!info.is_object()) return std::nullopt;
  return MatchVo::from(info);
}

Json* TeamServerStatus::battleServerRecord(Json& obj) {
  // Each level is tested with contains() before it is indexed, because operator[] on a non-const
  // Json inserts a missing key as null and would alter the record just by looking.
  if (!obj.is_object() || !obj.contains("actStatus") || !obj["actStatus"].is_object()) return nullptr;
  Json& status = obj["actStatus"];
  if (!status.contains("teamInfo") || !status["teamInfo"].is_object()) return nullptr;
  Json& info = status["teamInfo"];
  if (!info.contains("BattleServer") || !info["BattleServer"].is_object()) return nullptr;
  return &info["BattleServer"];
}

const Json* TeamServerStatus::battleServerRecord(const Json& obj) {
  const Json& server = member(member(actStatus(obj), "teamInfo"), "BattleServer");
  return server.is_object() ? &server : nullptr;
}

std::optional<BattleServerVo> TeamServerStatus::battleServer(const Json& obj) {
  const Json* server = battleServerRecord(obj);
  if (!server) return std::nullopt;
  return BattleServerVo::from(*server);
}

std::string TeamServerStatus::editionRound(const Json& obj) {
  return platform::toText(member(member(obj, "actInfo"), "Round"));
}
int32_t TeamServerStatus::betType(const Json& obj) { return platform::toInt32(member(member(obj, "actInfo"), "BetType")); }
int32_t TeamServerStatus::betStatus(const Json& obj) { return platform::toInt32(member(obj, "betStatus")); }

const Json& TeamServerStatus::sign(const Json& obj) { return obj.is_object() ? member(obj, "sign") : nothing(); }
const Json& TeamServerStatus::time(const Json& obj) { return obj.is_object() ? member(obj, "time") : nothing(); }

std::vector<std::vector<MatchVo>> TeamServerStatus::rounds(const Json& matchInfos) {
  std::vector<std::vector<MatchVo>> out;
  const Json& rule = member(member(matchInfos, "data"), "matchRule");
  if (!rule.is_array()) return out;
  for (const Json& round : rule) {
    // Rounds past the fourth are dropped: a matchRule of six entries gives four.
    if (out.size() == 4) break;
    std::vector<MatchVo> matches;
    const Json& list = member(round, "BattleServer");
    if (list.is_array())
      for (const Json& m : list)
        if (m.is_object()) matches.push_back(MatchVo::from(m));
    // A round without a usable match is still added, as an empty list, so an index in the result
    // equals the index in matchRule.
    out.push_back(std::move(matches));
  }
  return out;
}

std::optional<TeamVo> TeamServerStatus::champion(const Json& matchInfos) {
  const Json& list = member(member(matchInfos, "data"), "champion");
  // The order matters: list[0] may be read only once the list is known to be a non-empty array.
  if (!list.is_array() || list.empty() || !list[0].is_object()) return std::nullopt;
  return TeamVo::from(list[0]);
}

}  // namespace card::teamServerBattle

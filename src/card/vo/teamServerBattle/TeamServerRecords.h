#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::teamServerBattle {

// One server of a cross-server match: its number (digits) and its name.
struct TeamVo {
  std::string Server;
  std::string ServerName;
  static TeamVo from(const platform::Json& team);
  // "<Server> <ServerName>", as the winner banner names a server.
  std::string title() const { return Server + " " + ServerName; }
};

// One match of the knockout (in teamInfo and in the rounds of the match
// infos). BetStatus is only in the match infos; absent counts as 0.
struct MatchVo {
  std::string BattleId;
  TeamVo BlueTeam;
  TeamVo RedTeam;
  int32_t BetStatus = 0;
  static MatchVo from(const platform::Json& match);
};

// The battle server the home server names for the current match: its root
// address, its chat port and the home server's name there.
struct BattleServerVo {
  std::string Domain;
  int32_t Port = 0;
  std::string serverName;
  static BattleServerVo from(const platform::Json& server);
};

// Readers of the status record (data.actTeamInfo of the cross-server status
// answer), kept whole as the home server sent it. Every reader copes with
// a record that lacks the field: 0, "" or none.
class TeamServerStatus {
 public:
  using Json = platform::Json;

  static int32_t openStatus(const Json& obj);
  static int32_t countDown(const Json& obj);
  // The round as the number of servers still in ("16" ... "2"; "1" a plain
  // list of pairs).
  static std::string roundType(const Json& obj);
  // The home server's current match; none without teamInfo.
  static std::optional<MatchVo> teamInfo(const Json& obj);
  // The battle-server record inside teamInfo itself (so that serverName can
  // be written into it); nullptr without one.
  static Json* battleServerRecord(Json& obj);
  static const Json* battleServerRecord(const Json& obj);
  static std::optional<BattleServerVo> battleServer(const Json& obj);
  // The edition of the event (actInfo.Round) and the stake currency
  // (actInfo.BetType: 1 premium currency, 2 coins).
  static std::string editionRound(const Json& obj);
  static int32_t betType(const Json& obj);
  static int32_t betStatus(const Json& obj);
  // The values that authorise requests to the battle server, passed on as
  // they came (never logged).
  static const Json& sign(const Json& obj);
  static const Json& time(const Json& obj);

  // The rounds of a match-infos answer (data.matchRule, up to four, each a
  // list of matches) and the champion (data.champion[0]) once there is one.
  static std::vector<std::vector<MatchVo>> rounds(const Json& matchInfos);
  static std::optional<TeamVo> champion(const Json& matchInfos);
};

}  // namespace card::teamServerBattle

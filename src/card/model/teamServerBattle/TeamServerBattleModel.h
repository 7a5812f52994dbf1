#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::teamServerBattle {

// The cross-server battle's requests. The status and the match infos go to
// the home game server; entering the battle, the reward lists and the
// battle records go to the battle server that the status record names,
// with the player's home id, the home root and the home server's signature
// and time, and only while that record is held. Every request shows the
// busy overlay; only answers that are not errors reach their handler.
class TeamServerBattleModel : public ria::Model<TeamServerBattleModel> {
 public:
  using Json = platform::Json;
  using Answer = std::function<void(const Json& answer)>;

  // Where a battle-server request goes and what it carries.
  struct Target {
    std::string url;
    Json fields;
  };
  // The address and fields of a request to the battle server at domain:
  // none without a battle-server record from a status answer, or when
  // domain is not an http or https address.
  static std::optional<Target> battleTarget(const std::string& domain, const std::string& path, Json own);

  void getTeamServerBattleStatus(Answer handler);
  void getTeamServerBattleMatchInfos(Answer handler);
  void enterTeamServerBattle(const std::string& domain, Answer handler);
  // Rank rewards (Type 0) and win and loss rewards (Type 1), shown in the
  // arena's list screen.
  void requestTeamServerBattleRewards(const std::string& domain);
  void requestTSBWinAndLoseRewards(const std::string& domain);
  // The battle records of the cross-server map, listed by the replays.
  void requestTeamServerBattleVideoData();

 private:
  void sendToBattleServer(const std::string& domain, const std::string& path, Json own, Answer handler);
};

}  // namespace card::teamServerBattle

#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::factionBattle {

// Every request of the faction battle and of the cross-server battle's
// castle map. In the faction battle all go to the home game server; on the
// cross-server map the eleven requests of the map itself go to that
// battle's own server, under "crossServerBattle.php" in place of
// "forceBattle.php", with the player's home id, the home root and the
// signature and time the home server issued behind their own fields. Each
// request shows the busy overlay; its answer reaches the callback only
// when the answer filter lets it through.
class FactionBattleModel : public ria::Model<FactionBattleModel> {
 public:
  using Json = platform::Json;
  using Answer = std::function<void(const Json& answer)>;

  // Where a request goes and what it carries.
  struct Target {
    std::string url;
    Json fields;  // null for none
  };
  // The address and fields of a request by the controller's fightType.
  // onBattleServer: the request is one of the eleven. None when the
  // cross-server map has no battle server to talk to (no teamInfo, or a
  // Domain that is not an http or https address).
  static std::optional<Target> target(const std::string& path, Json own, bool onBattleServer);
  // The battle server's root from its Domain: "http(s)://host[:port]/...",
  // with a closing "/" added when it lacks one; none for anything else.
  static std::optional<std::string> battleRoot(const std::string& domain);

  void requestBattleStatus();
  void requestBattleGroupInfo();
  void requestBattleMapDatas(Answer done);
  void requestBattleAttack(int32_t castleId, Answer done);
  void requestBattleFight(int32_t castleId, Answer done);
  void requestBattleToolsInfo(Answer done);
  void requestBuyBattleTool(const std::string& propId, Answer done);
  void requestBattleItemsInfo(Answer done);
  void requestExchangeItem(const std::string& exchangeId, Answer done);
  void requestBattleRank(int32_t startRank, Answer done);
  void requestBattleMyRank(Answer done);
  void requestBattleCollect(int32_t castleId, Answer done);
  void requestBattlePlayersInfo(int32_t camp, Answer done);
  void requestClearBattleCD(int32_t type, Answer done);
  void requestPlayerBuffs(Answer done);
  void requestClearCdTimePrice(int32_t type, Answer done);

  static constexpr int kRankAmount = 150;

 private:
  void send(const std::string& path, Json own, bool onBattleServer, Answer done);
};

}  // namespace card::factionBattle

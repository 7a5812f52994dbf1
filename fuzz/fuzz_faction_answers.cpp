// Arbitrary texts as the faction battle's answers (map data, collecting,
// an exchange, the bought buffs' rows) and as the bodies of its pushes (121 camp, 203 and 205 own
// result, 204 stones, 122 notice as a banner line), and as the cross-server
// status record and match infos. No crash, no hang; every owner stays 0 to
// 2, every count, stone and countdown at 0 or more, the health ratios
// within 0 to 1 and the player on a castle of the map or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/view/factionBattle/BuffBanner.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {
void check(const card::factionBattle::FactionBattleController& c) {
  for (const auto& castle : c.castleConfig)
    if (castle.castleStatus < 0 || castle.castleStatus > 2 || castle.castlePlayerNum < 0 ||
        castle.castleMaxPlayerNum < 0)
      std::abort();
  for (int32_t v : {c.actionTime, c.moveCdTime, c.collectCdTime, c.allMapInfoShowCdTime, c.military, c.stoneNum,
                    c.leftFactionStoneNum, c.rightFactionStoneNum})
    if (v < 0) std::abort();
  if (!(c.heroHp >= 0 && c.heroHp <= 1 && c.cardHp >= 0 && c.cardHp <= 1)) std::abort();
  if (c.currentMapIdx < 0 || c.currentMapIdx > 21) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  using platform::Json;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json v = Json::parse(text, nullptr, false);
  if (v.is_discarded()) return 0;
  auto& c = card::factionBattle::FactionBattleController::getInstance();
  c.fightType = size % 2 == 0 ? 0 : 1;
  c.responseFactionBattleMapData(v);
  check(c);
  c.responseFactionBattleMapData(Json{{"data", {{"mapInfo", v}}}});
  check(c);
  c.updateChannelData_121(v);
  check(c);
  c.updateChannelData_203(v);
  check(c);
  c.applyExchange(v);
  check(c);
  (void)c.mapPointBuff();
  // The buff list's rows, each from an element of the buff answer's list.
  const Json& buffs = platform::member(platform::member(v, "data"), "userBuffInfo");
  if (buffs.is_array())
    for (const Json& b : buffs) (void)card::factionBattle::BuffBanner::shownOf(b);
  (void)card::factionBattle::FactionBattleView::noticeOf(v);
  (void)card::factionBattle::FactionBattleView::barOffset(c.leftFactionStoneNum, c.rightFactionStoneNum);
  using card::teamServerBattle::TeamServerStatus;
  (void)TeamServerStatus::openStatus(v);
  (void)TeamServerStatus::countDown(v);
  (void)TeamServerStatus::roundType(v);
  (void)TeamServerStatus::teamInfo(v);
  (void)TeamServerStatus::battleServer(v);
  (void)TeamServerStatus::editionRound(v);
  (void)TeamServerStatus::betType(v);
  (void)TeamServerStatus::betStatus(v);
  (void)TeamServerStatus::sign(v);
  (void)TeamServerStatus::rounds(v);
  (void)TeamServerStatus::champion(v);
  Json copy = v;
  if (Json* server = TeamServerStatus::battleServerRecord(copy)) (*server)["serverName"] = "x";
  c.itemsDatas = Json::array();
  return 0;
}

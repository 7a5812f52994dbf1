// Arbitrary texts as the world boss's answers and pushes: the boss data in
// both award layouts (the records it gives, the award rows built from them
// and drawn), the boss-data, status, purchase and automatic-attack answers
// through the model and the controller (the shared cooldowns never
// negative, the diamonds never below 0, the automatic attack never left
// "on" without a count or "off" with one), the honour ranking's answer, and
// the text of an HP push (a value only for digits). No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/chat/ChatController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/model/arena/MeritoriousModel.h"
#include "card/model/user/UserInfo.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/view/worldBoss/WorldBossRewardItem.h"
#include "card/view/worldBoss/WorldBossRewardView.h"
#include "card/vo/worldBoss/BossVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"
#include "ria/utils/loader/HttpLoader.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::worldBoss::WorldBossRewardItem> row =
      std::make_unique<card::worldBoss::WorldBossRewardItem>(true);
};

size_t listSize(const platform::Json& v) { return v.is_array() ? v.size() : 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  using platform::Json;
  using platform::member;
  using namespace card::worldBoss;
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (auto hp = card::chat::ChatController::bossHpOf(text)) {
    if (*hp < 0 || text.empty()) __builtin_trap();
    for (char c : text)
      if (c < '0' || c > '9') __builtin_trap();
  }

  const Json answer = Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& body = member(answer, "data");
  const Json& boss = member(body, "Boss");

  for (bool newLayout : {false, true}) {
    const BossVo vo = BossVo::read(body, newLayout);
    size_t awards = 0;
    for (const Json& range : member(boss, "RankAwards").is_array() ? member(boss, "RankAwards") : Json::array())
      awards += newLayout ? listSize(member(range, "Awards")) : 1;
    if (vo.rankAwards.size() > awards) __builtin_trap();
    if (vo.honorAwards.size() > listSize(member(boss, "HonorAwards"))) __builtin_trap();
    if (!newLayout && vo.winAward.size() > 1) __builtin_trap();
    const auto rows = WorldBossRewardView::rowsOf(vo, newLayout);
    if (rows.size() != vo.rankAwards.size() + (newLayout ? vo.winAward.size() : 1) + vo.honorAwards.size())
      __builtin_trap();
    for (size_t i = 0; i < rows.size() && i < 12; ++i) world.row->setData(rows[i]);
  }

  card::user::UserInfoVo& profile = card::user::UserInfo::getInstance().userInfoVo;
  profile.Cash = static_cast<int32_t>(size * 37 % 100000);
  profile.Coins = static_cast<int32_t>(size % 5000);
  profile.BossNew = static_cast<int32_t>(size % 3);

  BossModel::getInstance().bossDataAnswer(answer);
  if (BossModel::canLineUpCd < 0 || BossModel::bossEndTime < 0) __builtin_trap();

  WorldBossController& c = WorldBossController::getInstance();
  c.getStatus(answer);
  const int32_t before = profile.Cash;
  c.getBuyTimeResult(answer);
  if (profile.Cash < 0 || (platform::toInt(member(body, "Cash")) >= 0 && profile.Cash > before)) __builtin_trap();
  if (BossModel::canLineUpCd != 0) __builtin_trap();

  const int modes[] = {WorldBossController::kFiveTimes, WorldBossController::kThreeTimes,
                       WorldBossController::kEndless};
  c.isAutoAttackBoss = true;
  c.autoAttackNum = modes[size % 3];
  c.responseClearCDTime(answer);
  c.responseIntoAutoAttackList(answer);
  c.responseAutoAttackWorldBoss(answer);
  c.responseAutoAttackWorldBossList(answer);
  c.responseAutoAttackWorldBossPrice(answer);
  if (c.hasRequestNum < 0 || profile.Cash < 0 || profile.Coins < 0) __builtin_trap();
  if (c.isAutoAttackBoss != (c.autoAttackNum != 0)) __builtin_trap();
  if (c.autoAttackNum < WorldBossController::kEndless || c.autoAttackNum > WorldBossController::kFiveTimes)
    __builtin_trap();
  c.updateHp(platform::toInt(member(body, "Hp")));

  const auto ranks = card::arena::MeritoriousModel::readRanks(answer);
  if (ranks.size() > listSize(member(body, "RankUsers"))) __builtin_trap();

  // Nothing carries over to the next text.
  c.stopAutoAttack();
  c.bossGone();
  c.hasRequestNum = 0;
  ria::HttpLoader::release();
  return 0;
}

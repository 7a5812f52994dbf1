// Arbitrary texts as the arena's and the thieves' answers: rival and rank
// lists read into the model (figures kept or replaced, the cooldown never
// negative), each rival and each reward record shown in its row, the
// purchase answers' diamonds (never below 0, never more than the player
// had for a price that is not negative), and the thief and journey-boss
// entries through both mappings. No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/arena/RankRewardInfoBar.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::arena::PlayerInfoBar> rival = std::make_unique<card::arena::PlayerInfoBar>();
  std::unique_ptr<card::arena::RankRewardInfoBar> reward = std::make_unique<card::arena::RankRewardInfoBar>(2);
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  using platform::Json;
  using platform::member;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json answer = Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& body = member(answer, "data");

  card::arena::ArenaInfo model;
  model.readCompetitors(answer);
  if (model.Countdown < 0) __builtin_trap();
  const Json& rivals = member(body, "Competitors");
  if (model.competitors.size() > (rivals.is_array() ? rivals.size() : 0)) __builtin_trap();
  for (size_t i = 0; i < model.competitors.size() && i < 20; ++i) world.rival->update(&model.competitors[i]);
  (void)card::arena::PlayerInfoBar::winRate(static_cast<int32_t>(size), -static_cast<int32_t>(size % 7));

  for (const char* list : {"rankList", "rankRewardList", "legionRewardList"}) {
    const Json& rows = member(body, list);
    if (!rows.is_array()) continue;
    for (size_t i = 0; i < rows.size() && i < 20; ++i) {
      world.reward->update(rows[i]);
      (void)card::arena::RankRewardInfoBar::rankText(rows[i]);
    }
  }

  const int32_t cash = static_cast<int32_t>(size * 37 % 100000);
  const int32_t left = card::arena::ArenaController::cashAfterPurchase(cash, answer);
  if (left < 0) __builtin_trap();
  if (platform::toInt32(member(body, "Cash")) >= 0 && left > cash) __builtin_trap();

  for (const auto& thief : card::arena::ThiefInfo::thievesOf(member(body, "Thieves")))
    if (thief.Level != thief.ThievesId) __builtin_trap();
  for (const auto& boss : card::arena::ThiefInfo::journeyBossesOf(member(member(body, "journeyList"), "journeyList")))
    if (!boss.isJourneyBoss()) __builtin_trap();
  (void)card::arena::ThiefInfoVo::fromThief(member(body, "ThievesInfo"));
  auto boss = card::arena::ThiefInfoVo::fromJourneyBoss(member(body, "userJourneyInfo"));
  if (!boss->isJourneyBoss()) __builtin_trap();

  (void)card::arena::ArenaUI::cooldownPrice(static_cast<int>(size % 8), platform::toNumber(member(body, "Countdown")),
                                            platform::toInt32(member(body, "time")),
                                            platform::toInt32(member(body, "cash")));
  (void)card::arena::ArenaUI::formToTimeString(platform::toNumber(member(body, "Countdown")));
  return 0;
}

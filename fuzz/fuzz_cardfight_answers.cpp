// Arbitrary answer texts as the card tournament's answers, against a small
// static table: the race rows, the dealt pack, the card group (the prize
// appended, the pack and the deployment split), the schedule's days, the
// match rows and the friend rows, and the rules text are read without a
// crash; every card made is a card of the table at level 10, and a
// deployment is always drawn from its pack.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/cardFight/CardFightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/view/cardFight/CardFightApplyItem.h"
#include "card/view/cardFight/CardFightDailyView.h"
#include "card/view/cardFight/CardFightDescView.h"
#include "card/view/cardFight/CardFightFriendRaceView.h"
#include "card/view/cardFight/CardFightMatchDetailView.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {

using card::cardFight::CardFightController;
using platform::Json;
using platform::member;

struct World {
  World() {
    (void)card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[
      {"CardId":1,"Cost":3,"HpArray":[1,2,3,4,5,6,7,8,9,10,11],"AttackArray":[4]},{"CardId":3,"Cost":9}]}})"));
  }
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::cardFight::CardFightApplyItem> race = std::make_unique<card::cardFight::CardFightApplyItem>();
  std::unique_ptr<card::cardFight::CardFightMatchDetailItem> match =
      std::make_unique<card::cardFight::CardFightMatchDetailItem>();
  std::unique_ptr<card::cardFight::CardFightFriendItem> friendRow = std::make_unique<card::cardFight::CardFightFriendItem>();
  std::unique_ptr<card::cardFight::CardFightDailyView> daily = std::make_unique<card::cardFight::CardFightDailyView>();
};

void checkCard(const CardFightController::CardPtr& c) {
  if (!c || (c->CardId != 1 && c->CardId != 3) || c->Level != 10) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)card::cardFight::CardFightDescView::plainText(text);
  const Json answer = Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& body = member(answer, "data");

  // Races.
  for (const char* key : {"coins", "cash"}) {
    world.race->setData(member(body, key));
    world.race->timeUpdate();
  }
  // A pack and a card group.
  for (const char* key : {"CardAll", "OtherCardId"}) (void)CardFightController::tournamentCard(platform::toText(member(body, key)));
  const Json group = card::cardFight::CardFightModel::assembleGroup(body);
  CardFightController::Cards pack, deployed;
  CardFightController::splitGroup(group.is_null() ? body : group, pack, deployed);
  for (const auto& c : pack) checkCard(c);
  for (const auto& c : deployed)
    if (std::find(pack.begin(), pack.end(), c) == pack.end()) __builtin_trap();
  if (!deployed.empty()) (void)CardFightController::otherCardIds(deployed, deployed.back());

  // A race record.
  world.daily->setFightData(static_cast<int>(size % 3), member(body, "1"), member(body, "2"), member(body, "3"));
  for (const char* day : {"1", "2", "3"}) {
    const Json& d = member(body, day);
    for (const char* list : {"me", "friend", "last4"}) {
      const Json& rows = member(d, list);
      if (!rows.is_array() && !rows.is_object()) continue;
      size_t n = 0;
      for (const Json& row : rows) {
        if (++n > 20) break;
        world.match->setData(row);
        world.friendRow->setDatas(Json{{"matches", row}, {"type", 1}});
      }
    }
  }
  return 0;
}

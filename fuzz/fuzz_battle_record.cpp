// Arbitrary battle answers through the record parser and the playback's
// state machine on a stand-in screen: every record ends in its result or
// stops cleanly at the player's choice within a bounded number of ticks,
// then its continuation and the way out run too; no crash, no hang. The
// record read from its text (BattleRecordReader) must agree with the
// request layer's parser: it reads only texts the parser takes, and gives
// the same answer without its rounds and the same rounds field by field;
// half the runs play the battle from that reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../tests/card/controller/fight/StandInFightScreen.h"
#include "card/controller/fight/FightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/fight/BattleRecordReader.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/QuietFight.h"

namespace {

using card::fight::FightController;
using card::fight::FightInfo;
using platform::Json;

int animationTicks = 0;

struct World {
  World() : runtime(std::make_unique<platform::VirtualClock>(1.5e12)) {
    card::factory::VoFactory::initCard(Json::parse(
        R"({"data":{"Cards":[{"CardId":1,"Race":1},{"CardId":2,"Race":3},{"CardId":3,"Race":100,"Evolution":1}]}})"));
    card::factory::VoFactory::initRune(Json::parse(R"({"data":{"Runes":[{"RuneId":1,"Property":2,"SkillTimes":3},
        {"RuneId":2,"Property":9,"SkillTimes":0}]}})"));
    card::user::UserInfo::getInstance().userInfoVo.Uid = "1";
    // No reward widgets here: the slideshow closes at once.
    FightController::Hooks hooks = fuzzsupport::quietFightHooks(
        main, [] { return std::make_unique<fight_standin::StandInFightScreen>(animationTicks, false); });
    FightController::setHooks(hooks);
  }
  platform::Runtime runtime;
  platform::Sprite main;
};

size_t countOf(const Json& record) {
  size_t n = 0;
  const Json& battle = record.is_object() && record.contains("Battle") ? record["Battle"] : Json();
  if (!battle.is_array()) return 0;
  for (const Json& round : battle) {
    ++n;
    if (round.is_object() && round.contains("Opps") && round["Opps"].is_array()) n += round["Opps"].size();
  }
  return n;
}

// Ticks until the result shows or the choice opens; false past the bound.
bool playOut(FightController& fc, size_t steps) {
  const size_t bound = 40 * steps + 200;
  for (size_t i = 0; i < bound; ++i) {
    auto* screen = static_cast<fight_standin::StandInFightScreen*>(fc.fightView.get());
    if (!screen || screen->resultShown || fc.actionStatus == FightController::STATE_ACTION_SELECT) return true;
    if (fc.roundStatus == FightController::STATE_NONE && fc.actionStatus == FightController::STATE_NONE &&
        !screen->hasResult)
      return true;  // a decided battle whose result panel could not be made has stopped
    fc.onTick();
  }
  return false;
}

std::string dumpRounds(const card::fight::FightVo::Rounds& rounds) {
  Json out = Json::array();
  for (const auto& r : rounds) {
    Json round;
    card::fight::RoundItem::fields().toJson(*r, round);
    out.push_back(std::move(round));
  }
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void agree(bool same) {
  if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  static const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 94, 100};
  FightInfo::getInstance().type = types[data[0] % (sizeof(types) / sizeof(types[0]))];
  animationTicks = data[size - 1] % 3;
  const bool fromText = (data[size - 1] / 3) % 2 == 1;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto read = card::fight::BattleRecordReader::read(text);
  if (read) {
    auto parsed = ria::HttpLoader::parseAnswer(text);
    agree(parsed.ok());
    Json expected = *parsed;
    const auto rounds = card::fight::FightVo::roundsOf(platform::member(platform::member(expected, "data"), "Battle"));
    // find, not operator[]: an answer without data must stay without it.
    if (auto d = expected.find("data"); d != expected.end() && d->is_object()) d->erase("Battle");
    agree(read->answer.dump(-1, ' ', false, Json::error_handler_t::replace) ==
          expected.dump(-1, ' ', false, Json::error_handler_t::replace));
    agree(dumpRounds(read->rounds) == dumpRounds(rounds));
  }
  Json answer = Json::parse(data + 1, data + size, nullptr, false);
  if (answer.is_discarded()) return 0;

  FightController& fc = FightController::getInstance();
  if (fromText && read && FightInfo::getInstance().type != FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO) {
    fc.initFightData(read->answer, std::move(read->rounds));
  } else {
    fc.initFightData(answer);
  }
  if (fc.fightView) {
    const Json& record = FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO
                             ? answer
                             : platform::member(answer, "data");
    if (!playOut(fc, countOf(record))) std::abort();
    if (fc.actionStatus == FightController::STATE_ACTION_SELECT) {
      // The choice is answered with the rest of the battle.
      const Json& more = platform::member(answer, "more");
      fc.initManualFightData(Json{{"status", 1}, {"data", {{"Win", 1}, {"Battle", more}}}});
      if (!playOut(fc, countOf(Json{{"Battle", more}}))) std::abort();
    }
    if (auto* screen = static_cast<fight_standin::StandInFightScreen*>(fc.fightView.get())) screen->tapResult();
  }
  fc.resetFight();
  world.runtime.advance(world.runtime.frameIntervalMs());
  return 0;
}

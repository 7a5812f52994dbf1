// A whole 200-round battle: the answer text read (the record's rounds
// straight from the text by simdjson), the battle built from the record,
// every action played through the state machine on a stand-in screen whose
// animations end at once, the result shown and the battle left. Goals:
// under 5 ms for the whole battle and at most 20 times a bare parse of the
// same text by a warm simdjson parser, and the record's reading at most 3
// times that bare parse (each measured in turn in one run). The reading
// through the request layer's parser, as every other answer is read, is
// measured beside them.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../tests/card/controller/fight/StandInFightScreen.h"
#include "card/controller/fight/FightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/fight/BattleRecordReader.h"
#include "card/vo/fight/FightVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace {

using card::fight::FightController;
using card::fight::FightInfo;
using platform::Json;

constexpr int kRounds = 200;
constexpr int kCardsPerSide = 8;

std::string uuid(bool attacker, int i) {
  std::string id = attacker ? "atk_" : "def_";
  id += std::to_string(i);
  return id;
}

Json act(const std::string& who, int opp, Json target = Json::array(), int value = 0) {
  return Json{{"UUID", who}, {"Opp", opp}, {"Target", std::move(target)}, {"Value", value}};
}

// Both sides draw, play, attack, take damage, die and come back, with
// skills, buffs, hero damage, a rune and a regroup every tenth round.
std::string record() {
  Json side[2];
  for (int s = 0; s < 2; ++s) {
    Json cards = Json::array();
    for (int i = 0; i < kCardsPerSide; ++i)
      cards.push_back(Json{{"UUID", uuid(s == 0, i)},
                           {"CardId", 1 + i % 3},
                           {"UserCardId", i},
                           {"Attack", 100},
                           {"HP", 500},
                           {"Wait", 0},
                           {"Level", 5}});
    side[s] = Json{
        {"Uid", s == 0 ? 1 : 2},
        {"NickName", s == 0 ? "A" : "D"},
        {"Level", 30},
        {"HP", 100000},
        {"Cards", cards},
        {"Runes",
         Json::array({Json{{"UUID", s == 0 ? "atk_rune" : "def_rune"}, {"RuneId", 1}, {"RemainSkillTimes", 50}}})}};
  }
  Json battle = Json::array();
  for (int r = 1; r <= kRounds; ++r) {
    const bool attacker = r % 2 == 1;
    const int i = (r / 2) % kCardsPerSide;
    const std::string me = uuid(attacker, i);
    const std::string foe = uuid(!attacker, i);
    const std::string foeHero = attacker ? "def" : "atk";
    Json opps =
        Json::array({act("", 1021), act(me, 1001), act(me, 1002), act(me, 1030, {foe}), act("", 1040, {foe}, -60),
                     act(me, 1101, {me}, 1), act(me, 12, {foe, foeHero}), act("", 1020, {foe}, -10),
                     act("", 1022, {foeHero}, -20), act(foe, 1003), act(foe, 1005), act(me, 1101, Json::array(), 0)});
    if (r % 10 == 0) {
      opps.push_back(act(attacker ? "atk_rune" : "def_rune", 30, {foe}));
      opps.push_back(act("", 1060, Json::array(), 3));
    }
    battle.push_back(Json{{"Round", r}, {"isAttack", attacker}, {"Opps", opps}});
  }
  Json data{{"BattleId", "bench"},     {"Win", 1},         {"AttackPlayer", side[0]},
            {"DefendPlayer", side[1]}, {"Battle", battle}, {"ExtData", {{"Award", {{"Coins", 10}}}}}};
  return Json{{"status", 1}, {"data", data}}.dump();
}

struct World {
  World() : runtime(std::make_unique<platform::VirtualClock>(1.5e12)), text(record()) {
    card::factory::VoFactory::initCard(
        Json::parse(R"({"data":{"Cards":[{"CardId":1,"Race":1},{"CardId":2,"Race":3},{"CardId":3,"Race":2}]}})"));
    card::factory::VoFactory::initRune(
        Json::parse(R"({"data":{"Runes":[{"RuneId":1,"Property":2,"SkillTimes":50}]}})"));
    card::user::UserInfo::getInstance().userInfoVo.Uid = "1";
    FightController::Hooks hooks;
    hooks.makeScreen = [] { return std::make_unique<fight_standin::StandInFightScreen>(0, false); };
    hooks.mainMc = [this] { return &main; };
    hooks.hideFeatureScreens = [] {};
    // No reward widgets here: the slideshow closes at once.
    hooks.showRewards = [](const Json&, const Json&, const Json&, const Json&, const Json&, const Json&,
                           std::function<void()> done) {
      if (done) done();
      FightController::getInstance().rewardPopupClose();
    };
    FightController::setHooks(hooks);
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FREE;
  }
  platform::Runtime runtime;
  platform::Sprite main;
  std::string text;
};

World& world() {
  static World w;
  return w;
}

// The record as the client reads it: the rounds straight from the text
// (simdjson), the rest of the answer as the request layer's value, and the
// battle built from both.
std::shared_ptr<card::fight::FightVo> readRecord(const std::string& text) {
  auto read = card::fight::BattleRecordReader::read(text);
  if (!read) return nullptr;
  auto vo = card::fight::FightVo::fromRecord(platform::member(read->answer, "data"));
  vo->appendRounds(std::move(read->rounds));
  return vo;
}

// The same through the request layer's own parser, as every other answer is
// read (and as the battle was read before).
std::shared_ptr<card::fight::FightVo> readRecordAsAnswer(const std::string& text) {
  Json answer = Json::parse(text);
  const Json& data = platform::member(answer, "data");
  auto vo = card::fight::FightVo::fromRecord(data);
  vo->appendRounds(platform::member(data, "Battle"));
  return vo;
}

void BM_ParseRecord(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) benchmark::DoNotOptimize(readRecord(w.text)->Battle.size());
  state.counters["bytes"] = static_cast<double>(w.text.size());
}

void BM_ParseRecordAsAnswer(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) benchmark::DoNotOptimize(readRecordAsAnswer(w.text)->Battle.size());
}

void BM_JsonOnly(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(w.text).size());
}

void BM_SimdjsonOnly(benchmark::State& state) {
  World& w = world();
  simdjson::dom::parser parser;
  simdjson::padded_string padded(w.text);
  for (auto _ : state) benchmark::DoNotOptimize(parser.parse(padded).is_object());
}

// The record's reading and the bare parse of the same text by a warm
// simdjson parser in turn within each round, so that a busy machine slows
// them alike: the goal is a record read at most 3 times the bare parse.
void BM_ParseAgainstBareParse(benchmark::State& state) {
  World& w = world();
  simdjson::dom::parser parser;
  simdjson::padded_string padded(w.text);
  double bareMs = 0, readMs = 0;
  auto timed = [](auto&& step) {
    auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    bareMs += timed([&] { benchmark::DoNotOptimize(parser.parse(padded).is_object()); });
    readMs += timed([&] { benchmark::DoNotOptimize(readRecord(w.text)->Battle.size()); });
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["simdjson_warm_ms"] = bareMs / n;
  state.counters["record_ms"] = readMs / n;
  state.counters["record_x_simdjson_warm"] = readMs / bareMs;
}

void BM_PlayOnly(benchmark::State& state) {
  World& w = world();
  FightController& fc = FightController::getInstance();
  const Json answer = Json::parse(w.text);
  for (auto _ : state) {
    fc.initFightData(answer);
    auto* screen = static_cast<fight_standin::StandInFightScreen*>(fc.fightView.get());
    while (screen && !screen->resultShown) fc.onTick();
    if (screen) screen->tapResult();
    state.PauseTiming();
    w.runtime.advance(w.runtime.frameIntervalMs());
    state.ResumeTiming();
  }
}

// The whole battle from the answer's text, as the client takes an arena
// free fight: the record read, the battle screen made, every action played,
// the result left and the arena shown again. Between battles, with the
// clock stopped, a warm simdjson parser reads the same text bare, so that a
// busy machine slows the two alike: the goal is a whole battle at most 20
// times the bare parse ("whole_x_simdjson_warm").
void BM_WholeBattle(benchmark::State& state) {
  World& w = world();
  FightController& fc = FightController::getInstance();
  simdjson::dom::parser parser;
  simdjson::padded_string padded(w.text);
  int64_t ticks = 0;
  double bareMs = 0, wholeMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto read = card::fight::BattleRecordReader::read(w.text);
    if (!read) {
      state.SkipWithError("the record does not read");
      break;
    }
    fc.initFightData(read->answer, std::move(read->rounds));
    auto* screen = static_cast<fight_standin::StandInFightScreen*>(fc.fightView.get());
    if (!screen) {
      state.SkipWithError("no battle");
      break;
    }
    while (!screen->resultShown) {
      fc.onTick();
      ++ticks;
    }
    screen->tapResult();
    wholeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    w.runtime.advance(w.runtime.frameIntervalMs());  // releases the screen
    const auto bare = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(parser.parse(padded).is_object());
    bareMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bare).count();
    state.ResumeTiming();
  }
  state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
  const auto n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["whole_ms"] = wholeMs / n;
  state.counters["simdjson_warm_ms"] = bareMs / n;
  if (bareMs > 0) state.counters["whole_x_simdjson_warm"] = wholeMs / bareMs;
}

BENCHMARK(BM_ParseRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRecordAsAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAgainstBareParse)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PlayOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

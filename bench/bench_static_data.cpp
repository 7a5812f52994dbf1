// Loading the static game data from its four cached files into the tables,
// against bare parses of the same files (simdjson, which the load reads
// with, and nlohmann-json, the answers' parser), on a large synthetic data
// set in the answer format: 3,000 cards, 2,000 skills, 600 runes and 300
// maps of 20 stages. Goals: the load costs at most 5 times the bare
// simdjson parse, and its peak memory stays at most twice the files' size.
//
// Memory is counted by this program's own operator new and delete, which
// keep the bytes in use and their peak, while a step's peak is measured;
// timed rounds do not count, so that the counting costs them nothing.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/local/LocalController.h"
#include "card/factory/StaticData.h"
#include "card/factory/VoFactory.h"
#include "platform/core/Settings.h"
#include "ria/utils/managers/FileCache.h"

namespace {

// Signed: what was made while nothing was counted may be let go while
// something is. Only differences are ever read.
std::atomic<int64_t> inUse{0};
std::atomic<int64_t> peak{0};
std::atomic<bool> counting{false};

void counted(void* p) {
  if (!p || !counting.load(std::memory_order_relaxed)) return;
  auto size = static_cast<int64_t>(malloc_usable_size(p));
  int64_t now = inUse.fetch_add(size, std::memory_order_relaxed) + size;
  int64_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void* allocate(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  counted(p);
  return p;
}

void* allocateAligned(size_t n, std::align_val_t a) {
  void* p = nullptr;
  if (posix_memalign(&p, std::max(sizeof(void*), static_cast<size_t>(a)), n ? n : 1) != 0) throw std::bad_alloc();
  counted(p);
  return p;
}

void release(void* p) {
  if (!p) return;
  if (counting.load(std::memory_order_relaxed))
    inUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(size_t n) { return allocate(n); }
void* operator new[](size_t n) { return allocate(n); }
void* operator new(size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { release(p); }

namespace {

using Json = platform::Json;
using card::factory::StaticTable;
using card::factory::VoFactory;

constexpr int kCards = 3000;
constexpr int kSkills = 2000;
constexpr int kRunes = 600;
constexpr int kMaps = 300;
constexpr int kStagesPerMap = 20;

std::string text(const char* stem, int i) { return std::string(stem) + std::to_string(i); }

Json levels(int from, int count) {
  Json out = Json::array();
  for (int i = 0; i < count; ++i) out.push_back(from + i * 17);
  return out;
}

// Cards as the game server sends them: most numbers as decimal texts, the
// level lists as numbers, and keys the record does not declare.
Json cards() {
  Json list = Json::array();
  for (int i = 1; i <= kCards; ++i) {
    list.push_back({
        {"CardId", std::to_string(i)},
        {"CardName", text("Card of the North ", i)},
        {"Cost", std::to_string(5 + i % 15)},
        {"EvoCost", std::to_string(7 + i % 15)},
        {"Color", std::to_string(1 + i % 5)},
        {"Race", std::to_string(1 + i % 4)},
        {"Wait", std::to_string(2 + i % 3)},
        {"Skill", std::to_string(i % kSkills) + "_" + std::to_string((i * 7) % kSkills)},
        {"SkillNew", std::to_string((i * 13) % kSkills)},
        {"LockSkill1", std::to_string((i * 3) % kSkills)},
        {"LockSkill2", std::to_string((i * 5) % kSkills)},
        {"ImageId", std::to_string(i)},
        {"FullImageId", std::to_string(i)},
        {"Price", std::to_string(100 * (i % 50))},
        {"HpArray", levels(300 + i % 200, 16)},
        {"AttackArray", levels(100 + i % 150, 16)},
        {"ExpArray", levels(0, 16)},
        {"BaseExp", std::to_string(50 + i % 100)},
        {"SeniorPacket", std::to_string(i % 2)},
        {"MasterPacket", std::to_string(i % 3 == 0)},
        {"Maze", "0"},
        {"Robber", "1"},
        {"MagicCard", "0"},
        {"Boss", "0"},
        {"BossCounter", "0"},
        {"Glory", std::to_string(i % 7)},
        {"FightMPacket", "0"},
        {"FactionCounter", "0"},
        {"MaxInDeck", std::to_string(i % 4)},
        {"RacePacket", std::to_string(i % 5)},
        {"RacePacketRoll", "0"},
        {"CanDecompose", "1"},
        {"FragmentCanUse", "1"},
        {"Dust", std::to_string(i % 9)},
        {"DustLevel", "0"},
        {"DustNumber", "0"},
        {"PeakArenaGroupType", "0"},
        {"Rank", std::to_string(i % 10)},
        {"Description", text("A card drawn for the benchmark; it stands for one of the game's many cards, number ", i)},
    });
  }
  return {{"status", 1}, {"data", {{"Cards", list}}}, {"version", {{"http", "20160704"}, {"stop", ""}}}};
}

Json skills() {
  Json list = Json::array();
  for (int i = 1; i <= kSkills; ++i) {
    list.push_back({
        {"SkillId", std::to_string(i)},
        {"Name", text("Fireball ", i)},
        {"Type", std::to_string(i % 60)},
        {"Desc", text("Deals damage to one enemy card and burns it for two rounds; skill number ", i)},
        {"LanchType", std::to_string(i % 8)},
        {"LanchCondition", std::to_string(i % 4)},
        {"LanchConditionValue", std::to_string(i % 3)},
        {"AffectType", std::to_string(i % 70)},
        {"AffectValue", std::to_string(i % 300)},
        {"AffectValue2", std::to_string(i % 20)},
        {"SkillCategory", std::to_string(1 + i % 5)},
    });
  }
  return {{"status", 1}, {"data", {{"Skills", list}}}};
}

Json runes() {
  Json list = Json::array();
  for (int i = 1; i <= kRunes; ++i) {
    Json rune = {
        {"RuneId", std::to_string(i)},
        {"RuneName", text("Rune of Stone ", i)},
        {"Property", std::to_string(1 + i % 4)},
        {"Color", std::to_string(1 + i % 5)},
        {"Price", std::to_string(500 + i)},
        {"ExpArray", levels(0, 5)},
        {"SkillTimes", std::to_string(i % 5)},
        {"Condition", text("When you hold more than three cards of the kingdom race, rune ", i)},
        {"SkillConditionSlide", std::to_string(i % 3)},
        {"SkillConditionType", std::to_string(i % 6)},
        {"SkillConditionRace", std::to_string(i % 4)},
        {"SkillConditionColor", "0"},
        {"SkillConditionCompare", "1"},
        {"SkillConditionValue", std::to_string(i % 10)},
        {"ThinkGet", "0"},
        {"Fragment", std::to_string(i % 30)},
        {"BaseExp", std::to_string(i % 100)},
    };
    for (int s = 1; s <= 5; ++s) rune["LockSkill" + std::to_string(s)] = std::to_string((i * s) % kSkills);
    list.push_back(std::move(rune));
  }
  return {{"status", 1}, {"data", {{"Runes", list}}}};
}

Json storyLine(int i, bool player) {
  return {
      {"Orientations", std::to_string(i % 2)},
      {"Icon", std::to_string(i % 40)},
      {"NPC", player ? "player_name" : text("Elder ", i % 40)},
      {"Dialogue", text("The road to the next castle is long.\\nTake your strongest cards with you, traveller ", i)}};
}

Json maps() {
  Json list = Json::array();
  int stageId = 1;
  for (int m = 1; m <= kMaps; ++m) {
    Json stages = Json::array();
    for (int s = 0; s < kStagesPerMap; ++s, ++stageId) {
      Json lv = Json::array();
      for (int l = 0; l < 3; ++l) {
        lv.push_back({{"Level", std::to_string(l + 1)},
                      {"EnergyExpend", std::to_string(2 + l)},
                      {"AchievementText", text("Win within ", 10 + l * 5) + " rounds"},
                      {"Hint", std::to_string(1 + (stageId + l) % 37)},
                      {"FirstBonusWin", text("Card_", stageId % kCards) + "_1"},
                      {"BonusWin", "Exp_120,Coins_300"},
                      {"BonusLose", "Exp_30"},
                      {"CardList", text("", stageId % kCards) + "_5," + text("", (stageId * 3) % kCards) + "_7"},
                      {"RuneList", ""},
                      {"HeroLevel", std::to_string(10 + l * 10)},
                      {"Dialogues", Json::array()}});
      }
      stages.push_back(
          {{"MapStageDetailId", std::to_string(stageId)},
           {"MapStageId", std::to_string(m)},
           {"Name", text("Stage ", stageId)},
           {"Rank", std::to_string(s)},
           {"Type", std::to_string(s == kStagesPerMap - 1 ? 2 : 1)},
           {"Prev", std::to_string(stageId - 1)},
           {"Next", std::to_string(stageId + 1)},
           {"NextBranch", "0"},
           {"X", std::to_string(40 + s * 43)},
           {"Y", std::to_string(100 + (s % 5) * 90)},
           {"FightName", text("Fight ", stageId)},
           {"Levels", lv},
           {"Dialogue", {storyLine(stageId, true), storyLine(stageId + 1, false), storyLine(stageId + 2, false)}},
           {"DialogueAfter", {storyLine(stageId + 3, false), storyLine(stageId + 4, true)}}});
    }
    list.push_back({{"MapStageId", std::to_string(m)},
                    {"Name", text("Map of the Far Lands ", m)},
                    {"Count", std::to_string(kStagesPerMap)},
                    {"EverydayReward", std::to_string(100 * m)},
                    {"Rank", std::to_string(m - 1)},
                    {"MazeCount", "3"},
                    {"NeedStar", std::to_string(m * 10)},
                    {"Icon", text("map_", m)},
                    {"IconFight", text("map_fight_", m)},
                    {"Prev", std::to_string(m - 1)},
                    {"Next", std::to_string(m + 1)},
                    {"MapStageDetails", stages}});
  }
  return {{"status", 1}, {"data", list}};
}

// The data set, written once into the files of a fresh storage folder.
struct DataSet {
  std::string dir;
  size_t bytes = 0;

  DataSet() {
    char tmpl[] = "/tmp/bench-static-XXXXXX";
    dir = mkdtemp(tmpl);
    platform::Settings::instance().set("storage_dir", dir);
    const Json answers[] = {cards(), runes(), skills(), maps()};
    size_t i = 0;
    for (StaticTable table : card::factory::kStaticTables) {
      platform::Bytes b = platform::toBytes(answers[i++].dump());
      bytes += b.size();
      ria::FileCache::getInstance().save(card::factory::cacheFileName(table), b);
    }
  }
  ~DataSet() { std::filesystem::remove_all(dir); }
};

DataSet& dataSet() {
  static DataSet d;
  return d;
}

bool load() { return card::local::LocalController::getInstance().InitLocaleStaticData(); }

size_t bareParse(std::vector<Json>* keep) {
  size_t values = 0;
  for (StaticTable table : card::factory::kStaticTables) {
    auto bytes = ria::FileCache::getInstance().read(card::factory::cacheFileName(table));
    Json answer = Json::parse(bytes->begin(), bytes->end());
    values += answer.size();
    if (keep) keep->push_back(std::move(answer));
  }
  return values;
}

// Each file read as the load reads it, into a padded buffer, and parsed
// whole by simdjson's own document parser: a parser made for the round
// (the load too makes its parsers afresh and keeps none), or a warm one
// kept from round to round.
size_t bareSimdjsonParse(simdjson::dom::parser& parser) {
  size_t values = 0;
  for (StaticTable table : card::factory::kStaticTables) {
    auto text =
        ria::FileCache::getInstance().readPadded(card::factory::cacheFileName(table), simdjson::SIMDJSON_PADDING);
    simdjson::dom::element root;
    if (!text || parser.parse(text->data.get(), text->size, false).get(root)) return 0;
    simdjson::dom::object answer;
    if (root.get_object().get(answer)) return 0;
    values += answer.size();
  }
  return values;
}

size_t bareSimdjsonParse() {
  simdjson::dom::parser parser;
  return bareSimdjsonParse(parser);
}

// The most memory a step holds at once beyond what was in use before it.
template <class F>
size_t peakOf(F&& step) {
  counting = true;
  int64_t before = inUse.load();
  peak.store(before);
  step();
  counting = false;
  return static_cast<size_t>(std::max<int64_t>(peak.load() - before, 0));
}

void BM_BareJsonParse(benchmark::State& state) {
  DataSet& d = dataSet();
  for (auto _ : state) benchmark::DoNotOptimize(bareParse(nullptr));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
  // All four parsed answers kept, as the tables keep their records.
  size_t held = peakOf([] {
    std::vector<Json> keep;
    bareParse(&keep);
  });
  state.counters["files_MB"] = static_cast<double>(d.bytes) / 1e6;
  state.counters["peak_x_files"] = static_cast<double>(held) / d.bytes;
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

void BM_BareSimdjsonParse(benchmark::State& state) {
  DataSet& d = dataSet();
  for (auto _ : state) benchmark::DoNotOptimize(bareSimdjsonParse());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
  size_t held = peakOf([] { bareSimdjsonParse(); });
  state.counters["files_MB"] = static_cast<double>(d.bytes) / 1e6;
  state.counters["peak_x_files"] = static_cast<double>(held) / d.bytes;
}
BENCHMARK(BM_BareSimdjsonParse)->Unit(benchmark::kMillisecond);

void BM_BareSimdjsonParseWarm(benchmark::State& state) {
  DataSet& d = dataSet();
  simdjson::dom::parser parser;
  for (auto _ : state) benchmark::DoNotOptimize(bareSimdjsonParse(parser));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
}
BENCHMARK(BM_BareSimdjsonParseWarm)->Unit(benchmark::kMillisecond);

// The client loads the files once, at start-up, into empty tables: each
// round starts from empty tables, emptied outside the timing.
void BM_LoadIntoVoFactory(benchmark::State& state) {
  DataSet& d = dataSet();
  for (auto _ : state) {
    state.PauseTiming();
    VoFactory::resetForTests();
    state.ResumeTiming();
    if (!load()) state.SkipWithError("the files did not load");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
  VoFactory::resetForTests();
  int64_t tables = 0;
  size_t held = peakOf([&] {
    int64_t before = inUse.load();
    load();
    tables = inUse.load() - before;
  });
  auto& f = VoFactory::getInstance();
  if (f.cardVoDictionary.size() != kCards || f.skillVoDictionary.size() != kSkills ||
      f.runeVoDictionary.size() != kRunes || f.mapVoDictionary.size() != kMaps) {
    state.SkipWithError("the tables are not complete");
  }
  state.counters["files_MB"] = static_cast<double>(d.bytes) / 1e6;
  state.counters["peak_x_files"] = static_cast<double>(held) / d.bytes;
  state.counters["tables_x_files"] = static_cast<double>(tables) / d.bytes;
}
BENCHMARK(BM_LoadIntoVoFactory)->Unit(benchmark::kMillisecond);

// The same load over tables that hold every record already, which it
// replaces (and so lets go of): not what the client's start-up does, but
// the cost of the records' freeing, for comparison.
void BM_LoadReplacingTables(benchmark::State& state) {
  DataSet& d = dataSet();
  load();
  for (auto _ : state) {
    if (!load()) state.SkipWithError("the files did not load");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
}
BENCHMARK(BM_LoadReplacingTables)->Unit(benchmark::kMillisecond);

// All four in turn within each round, so that a busy machine slows them
// alike: the load's time as a multiple of each bare parse's. Both sides
// read the files from the file cache into padded buffers.
void BM_LoadAgainstBareParse(benchmark::State& state) {
  dataSet();
  double simdMs = 0;
  double warmMs = 0;
  double nlohmannMs = 0;
  simdjson::dom::parser warm;
  double loadMs = 0;
  // The thread's processor time beside the wall clock: on a shared machine
  // the wall clock also counts the time other programs held the core.
  double warmCpuMs = 0;
  double loadCpuMs = 0;
  double* cpuInto = nullptr;
  auto cpuNow = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  auto timed = [&](auto&& step) {
    double cpuStart = cpuNow();
    auto start = std::chrono::steady_clock::now();
    step();
    double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (cpuInto) *cpuInto += cpuNow() - cpuStart;
    cpuInto = nullptr;
    return wall;
  };
  for (auto _ : state) {
    simdMs += timed([] { benchmark::DoNotOptimize(bareSimdjsonParse()); });
    cpuInto = &warmCpuMs;
    warmMs += timed([&warm] { benchmark::DoNotOptimize(bareSimdjsonParse(warm)); });
    nlohmannMs += timed([] { benchmark::DoNotOptimize(bareParse(nullptr)); });
    // Into empty tables, as at the client's start-up; emptying them is
    // not timed.
    VoFactory::resetForTests();
    cpuInto = &loadCpuMs;
    loadMs += timed([] { benchmark::DoNotOptimize(load()); });
  }
  auto n = static_cast<double>(state.iterations());
  state.counters["simdjson_ms"] = simdMs / n;
  state.counters["simdjson_warm_ms"] = warmMs / n;
  state.counters["load_x_simdjson_warm"] = loadMs / warmMs;
  state.counters["load_x_simdjson_warm_cpu"] = loadCpuMs / warmCpuMs;
  state.counters["nlohmann_ms"] = nlohmannMs / n;
  state.counters["load_ms"] = loadMs / n;
  state.counters["load_x_simdjson"] = loadMs / simdMs;
  state.counters["load_x_nlohmann"] = loadMs / nlohmannMs;
}
BENCHMARK(BM_LoadAgainstBareParse)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace

BENCHMARK_MAIN();

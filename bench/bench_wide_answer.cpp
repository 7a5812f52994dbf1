// Reading an answer of wide objects through the request layer's parser, the
// one every answer and payload goes through, against an answer of lists of
// the same size: 40 objects of 10,000 members each (4 MB, within every
// limit of an answer). Goal: the objects cost at most a few times the
// lists, so that reading is linear in the answer's size whatever its shape.
// The same with keys a hostile answer would choose: 40 objects of 10,000
// keys that all share one value of the standard library's string hash
// (made here, not kept as a file), against lists of those keys. Goal:
// within 5 times the lists.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../tests/support/CollidingKeys.h"
#include "ria/utils/loader/HttpLoader.h"

namespace {

constexpr int kObjects = 40;
constexpr int kMembers = 10000;

// Each member "m1234":0 and each pair of list values "m1234",0 take the
// same ten bytes, so the two answers are of one size; the same holds for
// the colliding keys.
std::string answer(bool objects, const std::vector<std::string>& keys) {
  std::string text = R"({"status":1,"data":{)";
  for (int o = 0; o < kObjects; ++o) {
    text += (o ? ",\"o" : "\"o") + std::to_string(o) + "\":" + (objects ? "{" : "[");
    for (size_t m = 0; m < keys.size(); ++m) text += (m ? ",\"" : "\"") + keys[m] + (objects ? "\":0" : "\",0");
    text += objects ? "}" : "]";
  }
  return text + "}}";
}

std::vector<std::string> plainKeys() {
  std::vector<std::string> keys;
  char key[16];
  for (int m = 0; m < kMembers; ++m) {
    std::snprintf(key, sizeof key, "m%04d", m);
    keys.push_back(key);
  }
  return keys;
}

const std::vector<std::string>& hostileKeys() {
  static const std::vector<std::string> k = [] {
    auto keys = testsupport::collidingKeys(kMembers);
    if (keys.empty()) {
      std::fprintf(stderr, "this standard library's string hash is not the one the colliding keys are made for\n");
      std::abort();
    }
    return keys;
  }();
  return k;
}

const std::string& wide() {
  static const std::string t = answer(true, plainKeys());
  return t;
}
const std::string& lists() {
  static const std::string t = answer(false, plainKeys());
  return t;
}
const std::string& colliding() {
  static const std::string t = answer(true, hostileKeys());
  return t;
}
const std::string& collidingLists() {
  static const std::string t = answer(false, hostileKeys());
  return t;
}

size_t read(const std::string& text) {
  auto parsed = ria::HttpLoader::parseAnswer(text);
  if (!parsed) std::abort();
  return parsed->size();
}

void BM_WideObjects(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(read(wide()));
  state.counters["bytes"] = static_cast<double>(wide().size());
}

void BM_ListsOfTheSameSize(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(read(lists()));
  state.counters["bytes"] = static_cast<double>(lists().size());
}

double timed(auto&& step) {
  auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two in turn within each round, so that a busy machine slows them
// alike; the counter objects_x_lists is the goal's ratio.
void objectsAgainstLists(benchmark::State& state, const std::string& objects, const std::string& sameSizeLists) {
  double listMs = 0, objectMs = 0;
  for (auto _ : state) {
    listMs += timed([&] { benchmark::DoNotOptimize(read(sameSizeLists)); });
    objectMs += timed([&] { benchmark::DoNotOptimize(read(objects)); });
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["lists_ms"] = listMs / n;
  state.counters["objects_ms"] = objectMs / n;
  state.counters["objects_x_lists"] = objectMs / listMs;
  state.counters["bytes"] = static_cast<double>(objects.size());
}

void BM_WideObjectsAgainstLists(benchmark::State& state) { objectsAgainstLists(state, wide(), lists()); }

void BM_CollidingKeysAgainstLists(benchmark::State& state) {
  objectsAgainstLists(state, colliding(), collidingLists());
}

// The JSON library's own reader on the same text, for comparison: each
// member's insert searches the members before it.
void BM_WideObjectsLibraryReader(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(wide()).size());
}

}  // namespace

BENCHMARK(BM_WideObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsOfTheSameSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideObjectsAgainstLists)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_CollidingKeysAgainstLists)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_WideObjectsLibraryReader)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();

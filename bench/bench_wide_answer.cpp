// Reading an answer of wide objects through the request layer's parser, the
// one every answer and payload goes through, against an answer of lists of
// the same size: 40 objects of 10,000 members each (4 MB, within every
// limit of an answer). Goal: the objects cost at most a few times the
// lists, so that reading is linear in the answer's size whatever its shape.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "ria/utils/loader/HttpLoader.h"

namespace {

constexpr int kObjects = 40;
constexpr int kMembers = 10000;

// Each member "m1234":0 and each pair of list values "m1234",0 take the
// same ten bytes, so the two answers are of one size.
std::string answer(bool objects) {
  std::string text = R"({"status":1,"data":{)";
  char item[16];
  for (int o = 0; o < kObjects; ++o) {
    text += (o ? ",\"o" : "\"o") + std::to_string(o) + "\":" + (objects ? "{" : "[");
    for (int m = 0; m < kMembers; ++m) {
      std::snprintf(item, sizeof item, objects ? "%s\"m%04d\":0" : "%s\"m%04d\",0", m ? "," : "", m);
      text += item;
    }
    text += objects ? "}" : "]";
  }
  return text + "}}";
}

const std::string& wide() {
  static const std::string t = answer(true);
  return t;
}
const std::string& lists() {
  static const std::string t = answer(false);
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

// The two in turn within each round, so that a busy machine slows them
// alike; the counter objects_x_lists is the goal's ratio.
void BM_WideObjectsAgainstLists(benchmark::State& state) {
  double listMs = 0, objectMs = 0;
  auto timed = [](auto&& step) {
    auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    listMs += timed([] { benchmark::DoNotOptimize(read(lists())); });
    objectMs += timed([] { benchmark::DoNotOptimize(read(wide())); });
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["lists_ms"] = listMs / n;
  state.counters["objects_ms"] = objectMs / n;
  state.counters["objects_x_lists"] = objectMs / listMs;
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
BENCHMARK(BM_WideObjectsLibraryReader)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();

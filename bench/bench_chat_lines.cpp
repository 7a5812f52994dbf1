// Another player's chat line of the wire's whole length (a chat string
// carries up to 65,535 bytes): nested brackets round the system's prefix,
// "[" 32,000 times, the prefix's word and "]" 32,000 times, against a plain
// line of the same size, in turn within each round so that a busy machine
// slows both alike. Goal: the nested line costs at most a few times the
// plain one, and neither more than a frame, through the player-line filter
// alone and through the world tab of the chat window up to the drawn
// stage.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <string>

#include "BenchStage.h"
#include "card/chat/ChatMarkup.h"
#include "card/chat/ChatPacks.h"
#include "card/config/LanConfig.h"
#include "card/view/chat/ChatView.h"

namespace {

using card::chat::ChatView;
namespace mk = card::chat::markup;

constexpr size_t kWireBytes = 65535;

std::string prefixWord() { return card::config::LanConfig::get("Chat_sys"); }

std::string nestedLine() {
  const std::string word = prefixWord();
  const size_t side = (kWireBytes - word.size()) / 2;
  return std::string(side, '[') + word + std::string(side, ']');
}

std::string plainLine() { return std::string(nestedLine().size(), 'a'); }

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two times in turn, and the nested line's as a multiple of the
// plain one's.
template <class Step>
void against(benchmark::State& state, Step&& step) {
  const std::string nested = nestedLine();
  const std::string plain = plainLine();
  double nestedMs = 0;
  double plainMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    step(nested);
    nestedMs += msSince(start);
    start = std::chrono::steady_clock::now();
    step(plain);
    plainMs += msSince(start);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["nested_ms"] = nestedMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["nested_x_plain"] = nestedMs / plainMs;
}

void BM_PlayerLineNestedAgainstPlain(benchmark::State& state) {
  bench::BenchStage s;
  const std::string prefix = "[" + prefixWord() + "]";
  against(state, [&prefix](const std::string& line) { benchmark::DoNotOptimize(mk::filterPlayerLine(line, prefix)); });
}
BENCHMARK(BM_PlayerLineNestedAgainstPlain)->Unit(benchmark::kMillisecond);

// The line as it arrives on the world channel: filtered, built into the
// window's line, laid out and drawn with the window over the stage.
void BM_WorldLineNestedAgainstPlain(benchmark::State& state) {
  bench::BenchStage s;
  auto* view = s.stage->addNew<ChatView>();
  view->uid = "7";
  view->setMenu(ChatView::MENU_WORLD);
  against(state, [&](const std::string& message) {
    card::chat::ChatChannelPack p;
    p.message_type = 101;
    p.src_uid = "8";
    p.src_name = "Mallory";
    p.message = message;
    view->reset();
    view->recvWorldMessage(p);
    s.nextFrameTime();
    s.stage->renderTo(s.canvas.surface());
    s.keepPixels();
  });
}
BENCHMARK(BM_WorldLineNestedAgainstPlain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

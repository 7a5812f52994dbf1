// Another player's chat line of the wire's whole length (a chat string
// carries up to 65,535 bytes): nested brackets round the system's prefix,
// "[" 32,000 times, the prefix's word and "]" 32,000 times, against a plain
// line of the same size, in turn within each round so that a busy machine
// slows both alike. Goal: the nested line costs at most a few times the
// plain one, and neither more than a frame, through the player-line filter
// alone and through the world tab of the chat window up to the drawn
// stage.
//
// The flood: 200 world lines of 500 letters, Hebrew and Latin in turn (each
// change of direction is a run of its own for the text layout), one a
// frame into a window whose lists are full already, hidden (as it is from
// login on) and shown. Goal: the 200th line's frame costs less than a frame
// (16.7 ms) and the whole flood less than a second, both ways.
//
// The server's own lines: a notice of the wire's whole length in one letter
// (no place to break), arriving in a shown window, and three such notices
// of three letters that came while the window was hidden, laid out when it
// opens. Goal: each within a frame (16.7 ms), drawing included.
//
// And one line laid out alone, of growing length, to show what the text
// layout costs a character: a run without a break (given places to break),
// the mixed-direction run wrapped and not, and words.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchStage.h"
#include "card/chat/ChatMarkup.h"
#include "card/chat/ChatPacks.h"
#include "card/config/LanConfig.h"
#include "card/view/chat/ChatView.h"
#include "platform/core/Concat.h"
#include "platform/display/TextField.h"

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

// A chat window over the stage, the player's own uid known. (The uid is
// made a text first: assigning the literal itself, GCC 12's -O3 sees a
// copy beyond any object's size and warns of it.)
ChatView* chatWindow(bench::BenchStage& s) {
  auto* view = s.stage->addNew<ChatView>();
  view->uid = std::string("7");
  return view;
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
  const std::string prefix = platform::concat("[", prefixWord(), "]");
  against(state, [&prefix](const std::string& line) { benchmark::DoNotOptimize(mk::filterPlayerLine(line, prefix)); });
}
BENCHMARK(BM_PlayerLineNestedAgainstPlain)->Unit(benchmark::kMillisecond);

// The line as it arrives on the world channel: filtered, built into the
// window's line, laid out and drawn with the window over the stage.
void BM_WorldLineNestedAgainstPlain(benchmark::State& state) {
  bench::BenchStage s;
  ChatView* view = chatWindow(s);
  view->setMenu(ChatView::MENU_WORLD);
  against(state, [&](const std::string& message) {
    card::chat::ChatChannelPack p;
    p.message_type = 101;
    p.src_uid = "8";
    p.src_name = "Mallory";
    p.message = message;
    view->reset();
    view->recvWorldMessage(p);
    // The frame lays the line out at its end; the stage is drawn.
    s.nextFrameTime();
    s.runtime->runFrame();
    s.stage->renderTo(s.canvas.surface());
    s.keepPixels();
  });
}
BENCHMARK(BM_WorldLineNestedAgainstPlain)->Unit(benchmark::kMillisecond);

// The window's frame: its lines laid out at the frame's end, the stage
// drawn.
void drawnFrame(bench::BenchStage& s) {
  s.nextFrameTime();
  s.runtime->runFrame();
  s.stage->renderTo(s.canvas.surface());
  s.keepPixels();
}

// A notice of the wire's length in one letter, arriving in a shown window.
void BM_ServerLineWithoutABreak(benchmark::State& state) {
  bench::BenchStage s;
  ChatView* view = chatWindow(s);
  const std::string notice(kWireBytes, 'a');
  bench::FrameTimes times;
  for (auto _ : state) {
    view->reset();
    drawnFrame(s);
    times.time([&] {
      view->recvSystemMessage(notice);
      drawnFrame(s);
    });
  }
  times.report(state, true);
  state.counters["rows_shown"] = view->messageField()->numLines();
}
BENCHMARK(BM_ServerLineWithoutABreak)->Unit(benchmark::kMillisecond);

// Three such notices came while the window was hidden; it opens on them.
void BM_OpenOnThreeServerLines(benchmark::State& state) {
  bench::BenchStage s;
  ChatView* view = chatWindow(s);
  bench::FrameTimes times;
  int round = 0;
  for (auto _ : state) {
    view->setVisible(false);
    view->reset();
    // Other letters each round, so that each opening lays its lines out.
    for (int i = 0; i < 3; ++i)
      view->recvSystemMessage(std::string(kWireBytes, static_cast<char>('a' + (round + i) % 26)));
    round += 3;
    drawnFrame(s);
    times.time([&] {
      view->show();
      drawnFrame(s);
    });
  }
  times.report(state, true);
  state.counters["rows_shown"] = view->messageField()->numLines();
}
BENCHMARK(BM_OpenOnThreeServerLines)->Unit(benchmark::kMillisecond);

// n letters, Latin and Hebrew in turn.
std::string mixedLetters(size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      out += static_cast<char>('a' + i % 26);
    } else {
      const auto hebrew = static_cast<unsigned>(0x05D0 + i % 27);
      out += static_cast<char>(0xC0 | (hebrew >> 6));
      out += static_cast<char>(0x80 | (hebrew & 0x3F));
    }
  }
  return out;
}

card::chat::ChatChannelPack floodLine(int i) {
  card::chat::ChatChannelPack p;
  p.message_type = 101;
  p.src_uid = std::to_string(100 + i % 7);
  p.src_name = "Mallory" + std::to_string(i % 7);
  // Each line its own: the letters start at another place.
  p.message = mixedLetters(500 + static_cast<size_t>(i % 2)).substr(static_cast<size_t>(i % 2));
  return p;
}

void flood(benchmark::State& state, bool shown) {
  bench::BenchStage s;
  ChatView* view = chatWindow(s);
  view->setMenu(ChatView::MENU_WORLD);
  view->setVisible(shown);
  auto frame = [&] {
    s.nextFrameTime();
    s.runtime->runFrame();
    s.stage->renderTo(s.canvas.surface());
    s.keepPixels();
  };
  double floodMs = 0, lastMs = 0, worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    view->reset();
    for (int i = 0; i < 200; ++i) view->recvWorldMessage(floodLine(i));
    frame();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
      const auto line = std::chrono::steady_clock::now();
      view->recvWorldMessage(floodLine(200 + i));
      frame();
      lastMs = msSince(line);
      worstMs = std::max(worstMs, lastMs);
    }
    floodMs += msSince(start);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["flood_ms"] = floodMs / n;
  state.counters["line200_ms"] = lastMs;
  state.counters["worst_line_ms"] = worstMs;
  state.counters["lines_kept"] = static_cast<double>(view->arr_msg_world.size());
  state.counters["rows_shown"] = view->messageField()->numLines();
}

void BM_FloodHidden(benchmark::State& state) { flood(state, false); }
BENCHMARK(BM_FloodHidden)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FloodShown(benchmark::State& state) { flood(state, true); }
BENCHMARK(BM_FloodShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// One paragraph of n characters laid out in a field as wide as the chat's
// line area: kind 0 a Latin run without a break, 1 the mixed-direction run,
// 2 the mixed run unwrapped (one row), 3 Latin words.
void BM_LayOutOneLine(benchmark::State& state) {
  bench::BenchStage s;
  const auto n = static_cast<size_t>(state.range(0));
  const int64_t kind = state.range(1);
  std::string text;
  if (kind == 0) text = std::string(n, 'a');
  if (kind == 1 || kind == 2) text = mixedLetters(n);
  if (kind == 3)
    for (size_t i = 0; i < n; ++i) text += i % 6 == 5 ? ' ' : static_cast<char>('a' + i % 26);
  auto* field = s.stage->addNew<platform::TextField>();
  field->setDefaultTextFormat(platform::TextFormat("_sans", 18, 0xFFFFFF));
  field->setWidth(688);
  field->setWordWrap(kind != 2);
  bool flip = false;
  double ms = 0;
  for (auto _ : state) {
    // Another text each round, so that each round lays it out.
    flip = !flip;
    const auto start = std::chrono::steady_clock::now();
    field->setText(flip ? text : text + " ");
    benchmark::DoNotOptimize(field->textHeight());
    ms += msSince(start);
  }
  state.counters["us_per_char"] = ms * 1000 / (static_cast<double>(n) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LayOutOneLine)->ArgsProduct({{500, 1000, 2000, 4000, 8000}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

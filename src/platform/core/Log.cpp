/*
 * Filters log messages by category and hands those written to a sink, or to standard error when
 * none is set. One shared state, set up on first use, holds the categories and the sink; write
 * itself does no filtering.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace platform {

namespace {
struct LogState {
  bool initialised = false;
  bool all = false;
  std::set<std::string> categories;
  Log::Sink sink;
};

LogState& state() {
  static LogState s;
  if (!s.initialised) {
    // Set before the call below, because setEnabled calls state() again and would otherwise
    // recurse without end.
    s.initialised = true;
    if (const char* env = std::getenv("CARD_LOG")) Log::setEnabled(env);
  }
  return s;
}

const char* levelName(Log::Level l) {
  switch (l) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warn: return "warn";
    case Log::Level::Error: return "error";
  }
  return "?";
}
}  // namespace

bool Log::enabled(const std::string& category) {
  auto& s = state();
  return s.all || s.categories.count(category) > 0;
}

void Log::setEnabled(const std::string& categories) {
  auto& s = state();
  s.all = false;
  s.categories.clear();
  std::string cur;
  // Runs one step past the end so that the last name is stored too: "net, store" gives "net" and
  // "store".
  for (size_t i = 0; i <= categories.size(); ++i) {
    if (i == categories.size() || categories[i] == ',') {
      if (cur == "all") s.all = true;
      else if (!cur.empty()) s.categories.insert(cur);
      cur.clear();
    } else if (categories[i] != ' ') {
      cur += categories[i];
    }
  }
}

void Log::write(Level level, const std::string& category, const std::string& message) {
  auto& s = state();
  if (s.sink) {
    s.sink(level, category, message);
    return;
  }
  std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), category.c_str(), message.c_str());
}

void Log::setSink(Sink sink) { state().sink = std::move(sink); }

}  // namespace platform

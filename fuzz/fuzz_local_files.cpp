// Arbitrary local files and settings as the start-up reads them: the
// settings file (JSON or NAME=VALUE lines), CARD_SET_ environment settings
// and --set assignments, the window size setting, the kept window.json, and
// the language table through the start-up's assets and edition check. All
// files live in a folder of this process. No crash, no hang; a window
// placement that loads is within the sizes a window may take and reads back
// the same after it is saved; a language table that loads gives its texts.
//
// Input: parts cut at "\n--\n": the settings file, the environment and
// assignment lines, window.json, the language file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartUpCheck.h"
#include "card/config/LanConfig.h"
#include "platform/app/WindowPlacement.h"
#include "platform/core/Settings.h"
#include "support/Parts.h"
#include "support/TempFolder.h"

namespace {

bool sane(const platform::WindowPlacement& p) {
  using W = platform::WindowPlacement;
  return p.width >= W::kMinSize && p.width <= W::kMaxSize && p.height >= W::kMinSize && p.height <= W::kMaxSize;
}

bool same(const platform::WindowPlacement& a, const platform::WindowPlacement& b) {
  return a.width == b.width && a.height == b.height && a.x == b.x && a.y == b.y && a.maximized == b.maximized;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, 4);
  parts.resize(4);
  const std::string& folder = fuzzsupport::TempFolder::path();

  // The settings: the file, then the environment, then the command line.
  platform::Settings& s = platform::Settings::instance();
  s.clear();
  s.markSecret("chat_key");
  (void)s.loadFile(fuzzsupport::TempFolder::write("settings.conf", parts[0]));
  (void)s.loadText(parts[0]);
  std::vector<std::string> env, assignments;
  for (const std::string& line : fuzzsupport::splitLines(parts[1])) {
    env.push_back("CARD_SET_" + line);
    assignments.push_back(line);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  s.loadEnvironment(envp.data());
  for (const std::string& a : assignments) (void)s.setAssignment(a);
  for (const char* name : {"storage_dir", "http_root", "window_size", "chat_port"}) s.declare(name);
  (void)s.unknownNames();
  (void)s.describe();
  (void)s.getInt("chat_port", 8000);
  int width = 0, height = 0;
  if (platform::WindowPlacement::parseSize(s.get("window_size"), width, height)) {
    platform::WindowPlacement p;
    p.width = width;
    p.height = height;
    if (!sane(p)) std::abort();
  }

  // The kept window placement, and what saving it writes.
  std::string error;
  const std::string windowFile = fuzzsupport::TempFolder::write("config/window.json", parts[2]);
  if (auto kept = platform::WindowPlacement::load(windowFile, error)) {
    if (!sane(*kept)) std::abort();
    const std::string again = folder + "/config/saved/window.json";
    if (!kept->save(again).empty()) std::abort();
    auto back = platform::WindowPlacement::load(again, error);
    if (!back || !same(*kept, *back)) std::abort();
  }

  // The language table: read as a file and as a text, then through the
  // start-up's check of the assets folder and the edition's table.
  (void)card::config::LanConfig::loadText(parts[3]);
  fuzzsupport::TempFolder::write("assets/lang/EN.json", parts[3]);
  s.set("assets_dir", folder + "/assets");
  const std::string problem = card::StartUpCheck::run("EN");
  if (problem.empty() == card::config::LanConfig::LAN.empty()) std::abort();
  for (const auto& [key, text] : card::config::LanConfig::LAN) {
    (void)card::config::LanConfig::replace(text, 1, "two", 3.5);
    break;
  }
  (void)card::config::LanConfig::get("idNull");
  s.clear();
  return 0;
}

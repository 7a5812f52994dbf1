// The static-data download as the client runs it after a login that finds
// no data or a new data version: the four answers (cards, runes, skills,
// maps) and the content-root answer arrive from a loopback game server,
// are read into the tables and written to their files, the pictures the
// first screens need are fetched from the content server and kept in the
// file cache, and the version is stored. The device starts each input with
// a good set of files and a stored version. No crash, no hang; a download
// that ends well leaves files that the next start reads; one that fails
// leaves every file and the stored version as they were.
//
// Input: parts cut at "\n--\n": a byte whose low four bits say which of
// the four answers come from the input (the others are good ones, so that
// a mutation of one answer still leads to the files and pictures), the
// four answers in the order above, the content-root answer, then what every
// other request (the pictures) gets.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/UrlConfig.h"
#include "card/controller/local/LocalController.h"
#include "card/factory/StaticData.h"
#include "card/factory/VoFactory.h"
#include "platform/app/Runtime.h"
#include "platform/codec/Bytes.h"
#include "platform/core/Settings.h"
#include "platform/time/Clock.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/Check.h"
#include "support/LoopbackServer.h"
#include "support/Parts.h"
#include "support/TempFolder.h"

namespace {

using card::config::UrlConfig;
using card::factory::StaticTable;
using card::local::LocalController;

const char* const kGood[] = {
    R"({"status":1,"data":{"Cards":[{"CardId":"1","CardName":"Knight","Cost":"9","Skill":"12"}]},"version":{"http":"good-1"}})",
    R"({"status":1,"data":{"Runes":[{"RuneId":"2","RuneName":"Stone","LockSkill1":"12"}]}})",
    R"({"status":1,"data":{"Skills":[{"SkillId":"12","Name":"Burn"}]}})",
    R"({"status":1,"data":[{"MapStageId":"1","Name":"Forest","MapStageDetails":[{"MapStageDetailId":"1","Rank":"0"}]}]})",
};

struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  fuzzsupport::LoopbackServer server;
  std::function<void()> tapped;

  World() {
    server.proxyEverything(*runtime);
    platform::Settings::instance().set("storage_dir", fuzzsupport::TempFolder::path() + "/storage");
    UrlConfig::reset();
    roots();
    ria::HttpLoader::setLogUrl("");
    auto& s = LocalController::screens();
    s.topLayer = [] { return nullptr; };
    s.openUpdateScreen = [](const std::string&) {};
    s.setUpdatePercent = [](int percent) { check(percent >= 0 && percent <= 100); };
    s.closeUpdateScreen = [] {};
    // The failure's notice is tapped as soon as it shows.
    s.showNotice = [this](const std::string&, std::function<void()> then) { tapped = std::move(then); };
    s.showTip = [](const std::string&) {};
    s.showLogin = [](bool) {};
    s.isInstalledPicture = [](const std::string&) { return false; };
  }

  void roots() {
    UrlConfig::HTTPROOT = server.root() + "game/";
    UrlConfig::CDNROOT = server.root() + "content/";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size > 262144) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, 7);
  parts.resize(7);
  const uint8_t fromInput = parts[0].empty() ? 0x0f : static_cast<uint8_t>(parts[0][0]);
  for (size_t table = 0; table < 4; ++table)
    if (!(fromInput & (1u << table))) parts[1 + table] = kGood[table];

  // The device as an earlier download left it.
  ria::FileCache& cache = ria::FileCache::getInstance();
  std::error_code ec;
  std::filesystem::remove_all(cache.getPath() + "/" + ria::FileCache::FOLDER, ec);
  for (StaticTable table : card::factory::kStaticTables) {
    platform::Bytes bytes = platform::toBytes(kGood[static_cast<size_t>(table)]);
    check(cache.save(card::factory::cacheFileName(table), bytes).ok());
  }
  ria::ShareObjManager::getInstance().saveHttpVersion("good-1");

  world.server.script({{"do=GetAllCard", {parts[1]}},
                       {"do=GetAllRune", {parts[2]}},
                       {"do=GetAllSkill", {parts[3]}},
                       {"GetMapStageALL", {parts[4]}},
                       {"do=cdnurl", {parts[5]}}},
                      parts[6]);
  LocalController& local = LocalController::getInstance();
  bool done = false;
  local.updateLocaleStaticData("seen-2", [&done] { done = true; });
  const bool ended = world.runtime->runUntil(
      [&] {
        if (world.tapped) std::exchange(world.tapped, nullptr)();
        return !local.updateLock;
      },
      20000);
  check(ended);

  if (done) {
    // What was written reads at the next start.
    card::factory::VoFactory::resetForTests();
    check(local.InitLocaleStaticData());
  } else {
    for (StaticTable table : card::factory::kStaticTables) {
      auto kept = cache.read(card::factory::cacheFileName(table));
      check(kept && platform::toString(*kept) == kGood[static_cast<size_t>(table)]);
    }
    check(ria::ShareObjManager::getInstance().loadHttpVersion() == std::optional<std::string>("good-1"));
  }
  card::factory::VoFactory::resetForTests();
  world.roots();
  return 0;
}

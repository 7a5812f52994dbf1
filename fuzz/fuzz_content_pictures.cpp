// Arbitrary bytes as the pictures the content server sends, fetched the way
// the screens ask for them: card pictures of every size, rune pictures of
// every size, map backgrounds with their names, story portraits and
// achievement icons, each downloaded from a loopback content server into its placeholder and kept
// in the file cache; then asked for again, as after the next start, from
// the file cache. No crash, no hang; a placeholder keeps its size whatever
// arrives, and what the cache keeps is a whole picture within the sides a
// picture may have.
//
// Input: parts cut at "\n--\n": the first byte of part 0 picks the kind of
// picture and its id (the rest of it is a story icon's or achievement's
// name), part 1 is what the content server sends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "card/config/UrlConfig.h"
#include "card/resource/ImageFactory.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/time/Clock.h"
#include "ria/utils/managers/FileCache.h"
#include "support/Check.h"
#include "support/LoopbackServer.h"
#include "support/Parts.h"
#include "support/TempFolder.h"

namespace {

using card::resource::ImageFactory;

struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  fuzzsupport::LoopbackServer server;

  World() {
    server.proxyEverything(*runtime);
    auto& s = platform::Settings::instance();
    s.set("storage_dir", fuzzsupport::TempFolder::path() + "/storage");
    // No installed pictures: each one comes from the content server.
    s.set("assets_dir", fuzzsupport::TempFolder::path() + "/no-assets");
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.root() + "game/";
    card::config::UrlConfig::CDNROOT = server.root() + "content/";
  }
};

struct Shown {
  ImageFactory::Picture picture;
  int width, height;
};

// Asks for one picture, as a screen does; what it shows. Each input asks for one kind only: a placeholder is
// a bitmap filled pixel by pixel, and a run that made all of them would
// spend its time there rather than on what arrived.
std::vector<Shown> askFor(uint8_t pick, const std::string& icon) {
  ImageFactory& f = ImageFactory::getInstance();
  const int id = 1 + pick / 16 % 7;
  std::vector<ImageFactory::Picture> got;
  const int kind = pick % 16;
  if (kind < 4) {
    got.push_back(f.getCardBitmapData(id, kind));
    check(got.back() != nullptr);
  } else if (kind < 9) {
    got.push_back(f.getRuneBitmapData(id, kind - 4));
  } else if (kind < 12) {
    got.push_back(f.getMapBitmapData(id, pick / 4 % 4, kind - 9));
  } else if (kind < 14) {
    got.push_back(f.getStoryData(icon, kind == 12 ? 0 : 999));
  } else {
    got.push_back(f.getAchievementIcon(kind == 14 ? std::to_string(id) : icon));
  }
  std::vector<Shown> shown;
  for (auto& p : got)
    if (p) shown.push_back({p, p->width(), p->height()});
  return shown;
}

// Whatever arrived was drawn into the placeholders: none changed its size.
void sameSizes(const std::vector<Shown>& shown) {
  for (const Shown& s : shown) check(s.picture->width() == s.width && s.picture->height() == s.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size > 262144) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, 2);
  parts.resize(2);
  const uint8_t pick = parts[0].empty() ? 0 : static_cast<uint8_t>(parts[0][0]);
  const std::string icon = parts[0].empty() ? "" : parts[0].substr(1);

  ria::FileCache& cache = ria::FileCache::getInstance();
  std::error_code ec;
  std::filesystem::remove_all(cache.getPath() + "/" + ria::FileCache::FOLDER, ec);
  ImageFactory& f = ImageFactory::getInstance();
  f.resetForTests();
  world.server.script({}, parts[1]);

  std::vector<Shown> shown = askFor(pick, icon);
  check(world.runtime->runUntil([&] { return f.loadsInFlight() == 0; }, 20000));
  sameSizes(shown);

  // What the cache keeps is a whole picture.
  for (int type = 0; type <= 3; ++type) {
    const std::string name = ImageFactory::localName(ImageFactory::cardPath(1 + pick / 16 % 7, type));
    if (!cache.exists(name)) continue;
    auto kept = cache.readPicture(name);
    if (!kept) continue;
    check(kept->width() > 0 && kept->width() <= ImageFactory::kMaxPictureSide);
    check(kept->height() > 0 && kept->height() <= ImageFactory::kMaxPictureSide);
  }
  // The next start: the same pictures, from the cache where they are kept.
  f.resetForTests();
  shown = askFor(pick, icon);
  check(world.runtime->runUntil([&] { return f.loadsInFlight() == 0; }, 20000));
  sameSizes(shown);
  f.resetForTests();
  return 0;
}

// card-client: the game client's entry point.
// Never the fuzz build's fixed draws: its random bytes (the credential key,
// the ciphers' nonces) and its wall clock are the same in every run.
#ifdef CARD_REPEATABLE_RUNS
#error "the client is never built with CARD_REPEATABLE_RUNS"
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CardLoader.h"
#include "CardMain.h"
#include "ClientSettings.h"
#include "StartUpCheck.h"
#include "StorageFolder.h"
#include "card/config/EditionSettings.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/res/start/StartPictures.h"
#include "card/util/WebViewProbe.h"
#include "card/view/update/UpdateView.h"
#include "platform/app/Host.h"
#include "platform/app/WindowPlacement.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Quote.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/CredentialVault.h"
#include "ria/utils/managers/ShareObjManager.h"

extern char** environ;

namespace {

const char* kUsage =
    "usage: card-client [options]\n"
    "  --help                 show this text\n"
    "  --version              show the client version\n"
    "  --window WxH           the window's size at the first start (later starts keep the last one)\n"
    "  --headless             run without a window, on a virtual clock\n"
    "  --script FILE          drive the client with a script (see below)\n"
    "  --screenshot FILE      write a PNG of the stage when the run ends\n"
    "  --storage DIR          folder for stored data (default: the user's data folder)\n"
    "  --config FILE          read settings from FILE (JSON object or NAME=VALUE lines)\n"
    "  --set NAME=VALUE       set one setting (repeatable)\n"
    "  --write-icon FILE      write the program's icon as a PNG and end\n"
    "\n"
    "Script lines: wait MS | idle MAX_MS | tap X Y | down X Y | move X Y | up X Y |\n"
    "  drag X1 Y1 X2 Y2 MS | wheel X Y NOTCHES | key back | type TEXT | deactivate | activate |\n"
    "  screenshot FILE | tapname NAME | expect NAME | waitfor MS NAME | waitgone MS NAME |\n"
    "  waitfortext MS NAME TEXT | waitfile MS FILE | dump FILE | textlog FILE | quit\n"
    "  ('#' starts a comment)\n";

// A run without a display opens no browser on the machine: pages the client
// would show are refused, and the client goes on as with a page that fails.
class NoBrowser : public platform::SystemBrowser {
 public:
  platform::PortResult open(const std::string&) override {
    return platform::PortResult::failure("no browser in a headless run");
  }
};

// The program's icon as installed (hicolor 256x256).
constexpr int kIconSize = 256;

// The window's size and place at start: the one kept from the last run, or
// the first size (the setting window_size, else the stage's own).
platform::WindowPlacement startPlacement(const std::string& keptFile, int firstWidth, int firstHeight) {
  std::string error;
  if (auto kept = platform::WindowPlacement::load(keptFile, error)) return *kept;
  if (!error.empty()) std::fprintf(stderr, "card-client: warning: %s\n", error.c_str());
  platform::WindowPlacement first;
  first.width = firstWidth;
  first.height = firstHeight;
  return first;
}

int writeIcon(const std::string& path) {
  std::shared_ptr<platform::BitmapData> icon = card::start::StartPictures::icon(kIconSize);
  const std::string png = icon ? icon->encodePng() : std::string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << png;
  out.close();
  if (png.empty() || !out) {
    std::fprintf(stderr, "card-client: cannot write the icon %s\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Host::Options options;
  std::vector<std::string> configs, assignments;
  std::string storage, windowSize, iconPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "card-client: %s needs a value\n%s", a.c_str(), kUsage);
        std::exit(2);
      }
      out = argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("card-client 1.8.0 (build 2016-07-04 17:42:06)\n");
      return 0;
    } else if (a == "--window") {
      value(windowSize);
    } else if (a == "--write-icon") {
      value(iconPath);
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--script") {
      value(options.scriptPath);
    } else if (a == "--screenshot") {
      value(options.screenshotPath);
    } else if (a == "--storage") {
      value(storage);
    } else if (a == "--config") {
      std::string f;
      value(f);
      configs.push_back(f);
    } else if (a == "--set") {
      std::string s;
      value(s);
      assignments.push_back(s);
    } else {
      std::fprintf(stderr, "card-client: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }

  if (!iconPath.empty()) return writeIcon(iconPath);

  auto& settings = platform::Settings::instance();
  for (auto& f : configs) {
    std::string err = settings.loadFile(f);
    if (!err.empty()) {
      std::fprintf(stderr, "card-client: %s\n", err.c_str());
      return 2;
    }
  }
  settings.loadEnvironment(environ);
  for (auto& s : assignments) {
    if (!settings.setAssignment(s)) {
      std::fprintf(stderr, "card-client: --set needs NAME=VALUE, got %s\n", s.c_str());
      return 2;
    }
  }
  card::ClientSettings::declare(settings);
  for (const std::string& name : settings.unknownNames())
    std::fprintf(stderr, "card-client: warning: unknown setting %s is ignored\n",
                 platform::quoteForMessage(name).c_str());
  if (!windowSize.empty()) settings.set(card::ClientSettings::WINDOW_SIZE, windowSize);
  if (!storage.empty()) settings.set("storage_dir", storage);
  // Every value once, before anything reads one: a value the client cannot
  // use is refused here rather than quietly replaced by the default later.
  if (std::string problem = settings.checkValues(); !problem.empty()) {
    std::fprintf(stderr, "card-client: %s\n", problem.c_str());
    return 2;
  }
  int firstWidth = platform::Stage::kWidth, firstHeight = platform::Stage::kHeight;
  if (settings.has(card::ClientSettings::WINDOW_SIZE) &&
      !platform::WindowPlacement::parseSize(settings.get(card::ClientSettings::WINDOW_SIZE), firstWidth, firstHeight)) {
    std::fprintf(stderr, "card-client: the window size needs WIDTHxHEIGHT, each from %d to %d, got %s\n",
                 platform::WindowPlacement::kMinSize, platform::WindowPlacement::kMaxSize,
                 platform::quoteForMessage(settings.get(card::ClientSettings::WINDOW_SIZE)).c_str());
    return 2;
  }
  // Without its assets and texts the client would show raw keys: it stops.
  if (std::string problem = card::StartUpCheck::run(card::CardMain::LANGUAGE); !problem.empty()) {
    std::fprintf(stderr, "card-client: %s\n", problem.c_str());
    return 1;
  }
  const bool storageNamed = settings.has("storage_dir");
  if (!storageNamed) {
    // An earlier version kept its data where an install into ~/.local puts
    // the assets: it is moved out of their way before anything opens it.
    const std::string folder = card::StorageFolder::defaultFolder();
    const card::StorageFolder::Move move =
        card::StorageFolder::moveEarlier(card::StorageFolder::earlierFolder(), folder);
    if (!move.error.empty()) {
      std::fprintf(stderr, "card-client: %s\n", move.error.c_str());
      return 1;
    }
    if (move.moved)
      std::fprintf(stderr, "card-client: the stored data of an earlier version was moved from %s to %s\n",
                   card::StorageFolder::earlierFolder().c_str(), folder.c_str());
    settings.set("storage_dir", folder);
  }
  // The user's data and the program's files never share a folder: deleting
  // either must leave the other whole, and the folder of stored data is
  // made private below, which the assets must not be.
  if (std::string why =
          card::StorageFolder::sharedWithAssets(settings.get("storage_dir"), platform::Assets::instance().folder());
      !why.empty()) {
    std::fprintf(stderr, "card-client: %s; name another storage folder with --storage DIR\n", why.c_str());
    return storageNamed ? 2 : 1;
  }
  // What the client keeps is the user's alone: the folder, and whatever an
  // earlier run (or the web view's own engine) left wider than that. The
  // process's umask is left as it is: the browser the client may start
  // inherits it.
  const std::string storageDir = settings.get("storage_dir");
  // The folders above it are the user's own business (~/.local/share).
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(storageDir).parent_path(), ec);
  platform::PrivateFiles::makeFolders(storageDir);
  if (size_t n = platform::PrivateFiles::tighten(storageDir) +
                 platform::PrivateFiles::tighten(ria::CredentialVault::keyPathFor(storageDir)))
    platform::Log::info("store", std::to_string(n) + " stored files and folders made private");
  // One database file in the storage folder holds every local store.
  platform::SharedObject::setDatabasePath(settings.get("storage_dir") + "/local.db");
  options.frameRate = static_cast<double>(settings.getInt("frame_rate", 60));
  // The addresses and edition values come from the settings just read.
  card::config::EditionSettings::markSecrets();
  card::config::UrlConfig::reset();

  // The window keeps its size and place across starts; a headless run
  // neither reads nor writes them.
  const std::string keptWindow =
      options.headless ? std::string() : platform::WindowPlacement::defaultPath("card-client");
  options.placement = startPlacement(keptWindow, firstWidth, firstHeight);
  options.title = card::start::StartPictures::GAME_NAME;
  options.icon = card::start::StartPictures::icon(kIconSize);

  platform::Host host(options);
  std::string err = host.start(/*fallBackToHeadless=*/true);
  if (!err.empty()) std::fprintf(stderr, "card-client: %s; running headless\n", err.c_str());
  // A headless run plays no sound.
  if (host.headless() && !settings.has("audio")) settings.set("audio", "off");
  // Before anything draws at random: a headless run's draws start from one
  // seed, so that a script played again shows the same pictures.
  if (settings.has(card::ClientSettings::RANDOM_SEED))
    platform::seedRandom(static_cast<uint64_t>(settings.getInt(card::ClientSettings::RANDOM_SEED, 0)));
  else if (host.headless())
    platform::seedRandom(card::ClientSettings::HEADLESS_SEED);
  if (host.headless()) platform::Ports::installBrowser(std::make_unique<NoBrowser>());
  // The back key's "OK" and the update screen end the program through the
  // host, so that the run ends between frames with its exit code.
  card::app::Application::setExitHandler([&host](int code) { host.quit(code); });
  card::update::UpdateView::setExitFunction([&host] { host.quit(0); });
  host.stage().addChild(std::make_unique<card::CardLoader>());
  card::util::WebViewProbe::startFromSettings(host.stage());
  // The application is told it was started, as a later re-open would tell it.
  host.invoke({});
  int code = host.run();
  if (auto placed = host.windowPlacement(); placed && !keptWindow.empty()) {
    const std::string error = placed->save(keptWindow);
    if (!error.empty()) std::fprintf(stderr, "card-client: warning: %s\n", error.c_str());
  }
  card::util::WebViewProbe::stop();
  // Everything kept for later writes reaches the device before the end.
  ria::ShareObjManager::getInstance().flushAll();
  card::app::Application::setExitHandler(nullptr);
  card::update::UpdateView::setExitFunction(nullptr);
  return code;
}

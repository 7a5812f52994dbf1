#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "card/ShellFixture.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/user/PassportController.h"
#include "card/view/action/ActionView.h"
#include "platform/app/DisplayDump.h"
#include "platform/ports/FakeVideoPlayer.h"
#include "support/world/World.h"

namespace worldtest {

// The client from its first line on, against the local game world: the
// default scenario, with the variant folders a case adds on top.
class WorldTest : public shelltest::ShellTest {
 protected:
  static std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

  // Starts the world with the default scenario and the given variant
  // folders and points every setting of the client at it.
  void startWorld(std::vector<std::string> variants = {}) {
    std::vector<std::string> dirs{scenario("default")};
    for (auto& v : variants) dirs.push_back(v.find('/') == std::string::npos ? scenario(v) : v);
    world = std::make_unique<testsupport::World>(dirs);
    ASSERT_TRUE(world->ok()) << world->error();
    auto& s = platform::Settings::instance();
    for (const std::string& kv : world->clientSettings()) {
      const size_t eq = kv.find('=');
      s.set(kv.substr(0, eq), kv.substr(eq + 1));
    }
    card::config::UrlConfig::reset();
    installVideo();
  }

  void installVideo() {
    auto v = std::make_unique<platform::FakeVideoPlayer>();
    video = v.get();
    platform::Ports::installVideoPlayer(std::move(v));
  }

  void TearDown() override {
    shelltest::ShellTest::TearDown();
    auto& s = platform::Settings::instance();
    for (const char* name : {"cdn_root", "pay_passport_root", "chat_host", "chat_port"}) s.erase(name);
    card::config::UrlConfig::reset();
    card::user::PassportController::username.reset();
    card::user::PassportController::userId.clear();
    card::user::PassportController::ServierName.clear();
    card::user::PassportController::PlayingTipsUrl.clear();
    world.reset();
  }

  void restartClient() {
    restart();
    installVideo();
  }

  // A variant folder of this case: files relative to it, with their texts.
  std::string variant(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string dir = dir_ + "/variant" + std::to_string(++variants_);
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories(std::filesystem::path(dir + "/" + path).parent_path());
      std::ofstream(dir + "/" + path) << text;
    }
    return dir;
  }

  bool lobbyOpen() { return card::main::MainController::getInstance().mainView.get() != nullptr; }
  // Through the quick login to the lobby, once it has settled: nothing
  // asked is still on its way and the busy overlay is down.
  void quickLoginToLobby() {
    startToLogin();
    tapOn(find("btn_udid"));
    ASSERT_TRUE(waitFor([&] { return lobbyOpen() && find("btn_menu") != nullptr; }, 30000));
    closeActivities();
    ASSERT_TRUE(settled());
  }
  // The activities panel that a login without a tutorial opens over the
  // lobby: once it shows, its close button.
  void closeActivities() {
    auto& actions = card::action::ActionController::getInstance();
    ASSERT_TRUE(waitFor([&] { return actions.view() && actions.view()->visible(); }, 30000))
        << "no activities panel over the lobby";
    tapOn(platform::findVisibleByName(*actions.view(), "btn_close"));
    ASSERT_TRUE(waitFor([&] { return actions.view() == nullptr; }, 8000)) << "the activities panel stayed";
  }
  // Nothing asked is still on its way and the busy overlay is down, so
  // that a tap reaches the screen (bounded, for loaded machines).
  bool settled(double realMs = 20000) {
    return waitFor([&] { return !ria::HttpLoader::pendingCount() && !card::dialog::DataLoading::isShown(); }, realMs);
  }
  // Opens the lobby's menu and taps one of its entries.
  void menuEntry(const std::string& name) {
    tapOn(find("btn_menu"));
    ASSERT_TRUE(waitFor([&] { return find(name) != nullptr && find(name)->visible(); }, 20000));
    tapOn(find(name));
  }
  bool waitFor(const std::function<bool()>& pred, double realMs = 30000) { return h.runUntil(pred, realMs); }

  std::unique_ptr<testsupport::World> world;
  platform::FakeVideoPlayer* video = nullptr;
  int variants_ = 0;
};

}  // namespace worldtest

#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/error/ErrorController.h"
#include "card/view/update/UpdateView.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/Ports.h"
#include "platform/storage/SharedObject.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/view/ViewComponent.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace filter_test {

using card::error::ErrorController;
using Json = platform::Json;

// The filter installed in the request layer, its outside services recorded
// as lines of text, the stage as the layer above everything, a store of
// its own, the English text table and a browser that only records.
class FilterTest : public testsupport::VirtualTest {
 protected:
  static constexpr const char* kRoot = "http://game.example:8080/s1/";

  void SetUp() override {
    events.clear();
    hidden.clear();
    boxHandler = nullptr;
    dir_ = testsupport::makeTempDir("filter");
    ASSERT_FALSE(dir_.empty());
    std::filesystem::create_directories(dir_ + "/storage");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
    ria::ShareObjManager::resetInstance();

    ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = kRoot;

    auto browser = std::make_unique<platform::FakeSystemBrowser>();
    browser_ = browser.get();
    platform::Ports::installBrowser(std::move(browser));

    ErrorController::Hooks hooks;
    hooks.hideBusy = [this](const std::string& key) { hidden.push_back(key); };
    hooks.showInfo = [this](const std::string& message, std::optional<std::vector<std::string>> buttons,
                            ErrorController::InfoHandler handler) {
      if (!buttons) {
        events.push_back("notice " + message);
        return;
      }
      std::string line = "box " + message;
      for (const auto& b : *buttons) line += " [" + b + "]";
      events.push_back(line);
      boxHandler = std::move(handler);
    };
    hooks.logout = [this] { events.push_back("logout"); };
    hooks.showLogin = [this](bool autoLogin) { events.push_back(autoLogin ? "login" : "login without saved"); };
    hooks.updateStaticData = [this](const std::string& v) { events.push_back("static data " + v); };
    hooks.topLayer = [this]() -> platform::DisplayObjectContainer* { return &stage(); };
    ErrorController::setHooks(hooks);

    // The seams of the later features note their calls in their logs.
    platform::Log::setEnabled("main,shop,social");
    platform::Log::setSink([this](platform::Log::Level, const std::string& category, const std::string& message) {
      if (category == "main" || category == "shop" || category == "social") events.push_back(category + ": " + message);
    });

    ria::HttpLoader::release();
    ria::HttpLoader::encryptType = 0;
    ria::HttpLoader::encryptHost.clear();
    ErrorController::install();
  }

  void TearDown() override {
    platform::Log::setSink(nullptr);
    platform::Log::setEnabled("");
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    ria::HttpLoader::encryptType = 0;
    ria::HttpLoader::encryptHost.clear();
    ErrorController::setHooks({});
    // The stop and update screens stay for the rest of a run; a test ends one.
    for (auto* s : screens()) stage().removeChild(s);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    ria::BaseController::setLanFunction(nullptr);
    ria::ViewComponent::setLanFunction(nullptr);
    platform::Ports::installBrowser(nullptr);
    card::config::UrlConfig::reset();
    ria::ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
    platform::Settings::instance().erase("storage_dir");
    if (!HasFailure()) testsupport::removeTree(dir_);
  }

  // Passes an answer text through the request layer's answer handling, as
  // an answer from that address would; true when the caller heard it.
  bool answer(const std::string& url, const std::string& text) {
    bool heard = false;
    ria::HttpLoader::answerJson(url, text, [&heard](const Json&) { heard = true; });
    return heard;
  }
  bool answer(const std::string& url, const Json& obj) { return answer(url, obj.dump()); }
  static std::string at(const std::string& path) { return std::string(kRoot) + path; }

  // The stop and update screens on the stage, bottom first.
  std::vector<card::update::UpdateView*> screens() {
    std::vector<card::update::UpdateView*> list;
    for (int i = 0; i < stage().numChildren(); ++i)
      if (auto* v = dynamic_cast<card::update::UpdateView*>(stage().getChildAt(i))) list.push_back(v);
    return list;
  }
  static std::string text(const std::string& key) { return card::config::LanConfig::get(key); }

  std::vector<std::string> events;
  std::vector<std::string> hidden;
  ErrorController::InfoHandler boxHandler;
  platform::FakeSystemBrowser* browser_ = nullptr;
  std::string dir_;
};

}  // namespace filter_test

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
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/res/dialog/InfoMc.h"
#include "card/res/dialog/TipMc.h"
#include "card/util/FontUtil.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "card/view/update/UpdateView.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/Ports.h"
#include "platform/storage/SharedObject.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/WindowManager.h"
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
    dialogsAtStart_.reset();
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

    main = stage().addNew<platform::Sprite>();
    main->setName("mainMc");
    card::dialog::DialogController::setMainClipSource([this] { return main; });
    card::dialog::DataLoading::setRes({}, &stage());

    ErrorController::Hooks hooks;
    hooks.logout = [this] { acted("logout"); };
    hooks.showLogin = [this](bool autoLogin) { acted(autoLogin ? "login" : "login without saved"); };
    hooks.updateStaticData = [this](const std::string& v) { acted("static data " + v); };
    ErrorController::setHooks(hooks);

    // The seams of the later features note their calls in their logs.
    platform::Log::setEnabled("main,shop,social");
    platform::Log::setSink([this](platform::Log::Level, const std::string& category, const std::string& message) {
      if (category == "main" || category == "shop" || category == "social") acted(category + ": " + message);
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
    card::dialog::DialogController::setMainClipSource(nullptr);
    stage().removeChild(main);
    main = nullptr;
    card::dialog::DataLoading::resetForTests();
    ria::WindowManager::resetForTests();
    card::util::FontUtil::resetForTests();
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
  // an answer from that address would; true when the caller heard it. The
  // busy overlays it took down go to hidden, the boxes and tips it put up to
  // events after what the answer did.
  bool answer(const std::string& url, const std::string& text) {
    watchBegin();
    bool heard = false;
    ria::HttpLoader::answerJson(url, text, [&heard](const Json&) { heard = true; });
    watchEnd();
    return heard;
  }
  // Around an answer: shows the busy overlays first, then notes which of
  // them went and which dialogs came.
  void watchBegin() {
    for (const char* key : kOverlays) card::dialog::DataLoading::show(key);
    dialogsAtStart_ = dialogs().size();
  }
  void watchEnd() {
    hidden.clear();
    for (const char* key : kOverlays)
      if (!card::dialog::DataLoading::isShown(key)) hidden.push_back(key);
    // The overlays left up would take every tap that follows.
    for (const char* key : kOverlays) card::dialog::DataLoading::hide(key);
    std::vector<ria::ViewComponent*> now = dialogs();
    for (size_t i = dialogsAtStart_.value_or(0); i < now.size(); ++i) events.push_back(describe(now[i]));
    dialogsAtStart_.reset();
  }
  static constexpr const char* kOverlays[] = {"default", "Main", "login"};
  bool answer(const std::string& url, const Json& obj) { return answer(url, obj.dump()); }

  // What an action of the filter did, and whether a message was up before
  // it (the action comes first).
  void acted(const std::string& what) {
    bool late = dialogsAtStart_ && dialogs().size() > *dialogsAtStart_;
    events.push_back(late ? what + " AFTER A MESSAGE" : what);
  }

  // The boxes and tips on the main clip, bottom first.
  std::vector<ria::ViewComponent*> dialogs() const {
    std::vector<ria::ViewComponent*> list;
    if (!main) return list;
    for (const auto& c : main->children()) {
      if (auto* tip = dynamic_cast<card::dialog::TipView*>(c.get())) list.push_back(tip);
      if (auto* box = dynamic_cast<card::dialog::InfoView*>(c.get())) list.push_back(box);
    }
    return list;
  }
  static std::string describe(ria::ViewComponent* view) {
    if (auto* tip = dynamic_cast<card::dialog::TipView*>(view)) return "notice " + tip->tip()->message()->text();
    auto* box = dynamic_cast<card::dialog::InfoView*>(view);
    std::string line = "box " + box->box()->message()->text();
    for (auto* b : box->buttons()) line += " [" + b->name() + "]";
    return line;
  }
  // Taps the middle of a display object, through the stage.
  void tapOn(const platform::DisplayObject* obj) {
    platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    // A box or tip leaves its parent at the end of the frame of its tap.
    h.frame();
  }
  // Closes every tip on the screen, as the player would.
  void closeTips() {
    for (auto* view : dialogs())
      if (dynamic_cast<card::dialog::TipView*>(view)) tapOn(view);
  }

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
  platform::Sprite* main = nullptr;
  std::optional<size_t> dialogsAtStart_;
  platform::FakeSystemBrowser* browser_ = nullptr;
  std::string dir_;
};

}  // namespace filter_test

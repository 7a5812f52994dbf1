#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CardLoader.h"
#include "CardMain.h"
#include "LogoView.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/NewFightGuideOne.h"
#include "card/controller/guide/NewFightGuideThree.h"
#include "card/controller/guide/NewFightGuideTwo.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/controller/local/LocalController.h"
#include "card/factory/VoFactory.h"
#include "card/resource/Sounds.h"
#include "card/util/AndroidANE.h"
#include "card/util/FontUtil.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/assets/Assets.h"
#include "platform/core/Settings.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/ports/FakeAdvertising.h"
#include "platform/ports/FakeDeviceInfo.h"
#include "platform/ports/FakeInstallTracker.h"
#include "platform/ports/FakeSoundSystem.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/Ports.h"
#include "platform/storage/SharedObject.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/SoundManager.h"
#include "ria/utils/managers/WindowManager.h"
#include "ria/view/ViewComponent.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace shelltest {

// The client from its first line on: a virtual clock and a stage, a store
// of its own on disk, the doubles of every port the start-up reaches, and a
// fake game and passport server on 127.0.0.1 that the settings point at.
// Everything process-wide that the start-up sets is put back afterwards.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("shell");
    ASSERT_FALSE(dir_.empty());
    std::filesystem::create_directories(dir_ + "/storage");
    auto& s = platform::Settings::instance();
    s.set("storage_dir", dir_ + "/storage");
    s.set("http_root", server.url("/game/"));
    s.set("passport_root", server.url("/pass/"));
    s.set("agreement_url", server.url("/terms.html"));
    // The fake passports speak plain http on 127.0.0.1.
    s.set("passport_allow_http", "1");
    s.set("payment_allow_http", "1");
    platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
    ria::ShareObjManager::resetInstance();
    card::config::UrlConfig::reset();
    // A client from its first line has asked nothing yet: what an earlier
    // test left on its way (its runtime and server gone, so never to be
    // answered) must not count as pending here.
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    installPorts();
  }

  void TearDown() override {
    clearStage();
    platform::EventDispatcher::setUncaughtHandler(nullptr);
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    ria::HttpLoader::func = nullptr;
    ria::HttpLoader::att.reset();
    ria::HttpLoader::encryptType = 0;
    ria::HttpLoader::encryptHost.clear();
    ria::HttpLoader::platform.clear();
    ria::HttpLoader::language.clear();
    ria::HttpLoader::ver_client.clear();
    ria::HttpLoader::ver_build.clear();
    card::error::ErrorController::setHooks({});
    card::app::Application::setStaticData({});
    card::local::LocalController::resetScreens();
    card::local::LocalController::effectDomain = nullptr;
    card::factory::VoFactory::resetForTests();
    card::dialog::DialogController::setMainClipSource(nullptr);
    card::app::Application::setExitHandler(nullptr);
    card::resource::Sounds::setGate({});
    card::util::UDTool::setStore({});
    card::util::UDTool::resetForTests();
    card::util::VelmADServiceManager::setPlayerIdSource(nullptr);
    card::util::VelmADServiceManager::destroyForTests();
    card::util::AndroidANE::setBusyOverlay({});
    card::util::AndroidANE::destroyForTests();
    card::util::PassportHttp::setHooks({});
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    // The start-up wired every feature's hooks to the others; a later test
    // of one feature on its own must find them as a new process does, not
    // start a tutorial or open a screen through this run's wiring.
    ria::HookRegistry::resetAll();
    using FeatureGuide = card::user::UserInfo::FeatureGuide;
    for (FeatureGuide kind : {FeatureGuide::Rune, FeatureGuide::Streng, FeatureGuide::Arena, FeatureGuide::Muse})
      card::guide::FeatureGuideTable::set(kind, {}, {});
    ria::SoundManager::destroyForTests();
    card::dialog::DataLoading::resetForTests();
    ria::WindowManager::resetForTests();
    card::util::FontUtil::resetForTests();
    ria::BaseController::setLanFunction(nullptr);
    ria::ViewComponent::setLanFunction(nullptr);
    card::config::LanConfig::LAN.clear();
    card::config::LanConfig::FONT_MB.clear();
    card::config::LanConfig::FONT_NUM.clear();
    card::CardMain::IsWeb = true;
    card::CardMain::DEBUG_MODE = false;
    for (bool* flag : guideFlags()) *flag = false;
    platform::Ports::reset();
    platform::Assets::instance().clear();
    ria::ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
    auto& s = platform::Settings::instance();
    for (const char* name :
         {"storage_dir", "http_root", "passport_root", "agreement_url", "sign_module_key", "sign_key_clip",
          "passport_allow_http", "payment_allow_http"})
      s.erase(name);
    card::config::UrlConfig::reset();
    if (!HasFailure()) testsupport::removeTree(dir_);
  }

  static std::vector<bool*> guideFlags() {
    using namespace card::guide;
    return {&NewFightGuideOne::guideIsActive, &NewCardGuideOne::guideIsActive,    &NewFightGuideTwo::guideIsActive,
            &NewCardGuideTwo::guideIsActive,  &NewFightGuideThree::guideIsActive, &NewShopGuide::guideIsActive};
  }

  // Fresh doubles of the ports, as a new process would find them.
  void installPorts() {
    auto a = std::make_unique<platform::FakeAdvertising>();
    ads = a.get();
    platform::Ports::installAdvertising(std::move(a));
    auto t = std::make_unique<platform::FakeInstallTracker>();
    tracker = t.get();
    platform::Ports::installInstallTracker(std::move(t));
    auto w = std::make_unique<platform::FakeWebView>();
    web = w.get();
    platform::Ports::installWebView(std::move(w));
    auto d = std::make_unique<platform::FakeDeviceInfo>();
    device = d.get();
    platform::Ports::installDeviceInfo(std::move(d));
    auto snd = std::make_unique<platform::FakeSoundSystem>();
    sound = snd.get();
    platform::Ports::installSound(std::move(snd));
    platform::Ports::installBrowser(std::make_unique<platform::FakeSystemBrowser>());
  }

  // Everything off the stage but its overlay layer, which stays empty.
  void clearStage() {
    for (int i = stage().numChildren() - 1; i >= 0; --i)
      if (stage().getChildAt(i) != stage().overlay()) stage().removeChildAt(i);
    stage().overlay()->removeChildren();
    h.frame();
  }

  // The loader on the stage; after its second the main clip is there.
  card::CardMain* start() {
    loader = stage().addNew<card::CardLoader>();
    h.advance(card::CardLoader::kLoadDelayMs + 20);
    return loader->main();
  }
  // As the next run of the program would begin: the same store on disk,
  // everything in memory and every port new.
  void restart() {
    clearStage();
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    ria::ShareObjManager::resetInstance();
    card::util::VelmADServiceManager::destroyForTests();
    card::dialog::DataLoading::resetForTests();
    card::config::UrlConfig::reset();
    platform::Ports::reset();
    installPorts();
    loader = nullptr;
  }
  // Until the logo has faded in (3.5 s after the logo screen was built).
  void waitForLogo() { h.advance(3600); }
  card::CardMain* main() const { return loader ? loader->main() : nullptr; }
  card::LogoView* logo() const { return main() ? main()->logoView() : nullptr; }

  std::vector<std::string> adEvents() const {
    std::vector<std::string> names;
    for (const auto& e : ads->events()) names.push_back(e.name);
    return names;
  }
  std::vector<std::string> trackerEvents() const {
    std::vector<std::string> names;
    for (const auto& e : tracker->events()) names.push_back(e.name);
    return names;
  }
  platform::DisplayObject* find(const std::string& name) { return stage().findByName(name); }
  // Taps the middle of a display object.
  void tapOn(const platform::DisplayObject* obj) {
    ASSERT_NE(obj, nullptr);
    platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    h.frame();
  }
  // Through the logo and (for a new player) the terms page to the login.
  void startToLogin() {
    start();
    waitForLogo();
    h.tap(480, 320);
    h.frame();
    if (auto* agree = find("btn_agree")) tapOn(agree);
    h.frame();
  }

  testsupport::FakeHttpServer server;
  testsupport::VirtualHarness h;
  platform::Stage& stage() { return h.stage(); }
  card::CardLoader* loader = nullptr;
  platform::FakeAdvertising* ads = nullptr;
  platform::FakeInstallTracker* tracker = nullptr;
  platform::FakeWebView* web = nullptr;
  platform::FakeDeviceInfo* device = nullptr;
  platform::FakeSoundSystem* sound = nullptr;
  std::string dir_;
};

}  // namespace shelltest

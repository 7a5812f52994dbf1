#include "card/controller/app/Application.h"

#include <nlohmann/json.hpp>

#include "card/config/EditionSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/FrameLoop.h"
#include "card/controller/app/SigningKey.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/award/AwardController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/edition/IosStoreAController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/guide/GuideRegistry.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/settings/SettingsController.h"
#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/sign/SignController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/user/AndroidFacebookController.h"
#include "card/controller/user/PassportController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/legion/LegionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/main/MainView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Timer.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/view/ViewComponent.h"
#include "card/controller/app/BackKeyHooks.h"
#include "ria/utils/HookRegistry.h"

namespace card::app {

using config::LanConfig;
using config::UrlConfig;
using platform::Json;

namespace {
constexpr const char* kLog = "app";
constexpr const char* kStaticBusyKey = "InitLocaleStaticData";
// Above every other key listener: the back key is the application's.
constexpr int kBackKeyPriority = 1000;

Application::ExitHandler& exitHandler() {
  static Application::ExitHandler* handler = new Application::ExitHandler;
  return *handler;
}

void quitProgram(int code) {
  if (exitHandler()) {
    exitHandler()(code);
  } else {
    platform::Log::info(kLog, "the program would end now with code " + std::to_string(code));
  }
}

// A failure that no handler caught. The handler it happened in has stopped
// where it failed; the program goes on with the next event.
void swallowUncaught(const std::string& what) {
#ifndef NDEBUG
  platform::Log::error(kLog, "uncaught failure: " + what);
#else
  (void)what;
#endif
}
}  // namespace

void Application::quit(int exitCode) { quitProgram(exitCode); }

void Application::setExitHandler(ExitHandler handler) { exitHandler() = std::move(handler); }

namespace {
Application::StaticData& staticData() {
  static Application::StaticData* data = new Application::StaticData;
  return *data;
}
}  // namespace

void Application::setStaticData(StaticData data) { staticData() = std::move(data); }

BackKeyHooks& BackKeyHooks::hooks() {
  static BackKeyHooks h;
  return h;
}

namespace {
[[maybe_unused]] const bool kBackKeyListed = ria::HookRegistry::add<BackKeyHooks>(
    "Application", &BackKeyHooks::hooks, {RIA_HOOK(BackKeyHooks, answerFirst)});
}  // namespace

Application::Application() : loop_(std::make_unique<FrameLoop>()) {}

Application::~Application() {
  if (auto* main = mainMc_.get()) main->removeListenersOf(this);
  if (auto* keys = keyListener_.get()) keys->removeListenersOf(this);
}

std::string Application::langFunc(const std::string& key) { return LanConfig::get(key); }

void Application::init(platform::DisplayObjectContainer* main) {
  if (started_ || !main) return;
  started_ = true;
  mainMc_ = main;
  dialog::DialogController::setMainClipSource([] { return Application::getInstance().mainMc(); });

  // Battle effects are looked up by name in the application's own assets.
  if (staticData().useOwnEffects) staticData().useOwnEffects();

  shop::GooglePlayBillingV3Controller::getInstance().googleBillingV3Init(config::EditionSettings::billingPublicKey(),
                                                                         config::EditionSettings::billingProductIds());

  initFrameSet();
  // Start-up has wired every hook whose two ends exist: the debug log names
  // the ones still waiting for their feature.
  ria::HookRegistry::logEmptyOnce();
  showLogin(true);

  main->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
  // Key presses go to the focused object or, without one, to the stage:
  // the capture listener hears the first, the other the second.
  if (platform::Stage* stage = main->stage()) {
    keyListener_ = stage;
    for (bool capture : {true, false}) {
      stage->addEventListener(
          platform::KeyboardEvent::KEY_DOWN,
          [this](platform::Event& e) {
            if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&e)) onKey(*key);
          },
          capture, kBackKeyPriority, this);
    }
  }
}

void Application::initFrameSet() {
  ria::BaseController::setLanFunction(&Application::langFunc);
  ria::ViewComponent::setLanFunction(&Application::langFunc);
  // The game-server root of this moment: the login replaces it with the
  // chosen server's later, and the log address stays as it is.
  ria::HttpLoader::setLogUrl(UrlConfig::HTTPROOT + "login.php?do=Log");

  error::ErrorController::Hooks hooks;
  hooks.logout = [] { Application::getInstance().logout(); };
  hooks.showLogin = [](bool autoLogin) { Application::getInstance().showLogin(autoLogin); };
  hooks.updateStaticData = [](const std::string& version) {
    if (staticData().update) staticData().update(version);
  };
  error::ErrorController::setHooks(std::move(hooks));
  error::ErrorController::install();

  ria::HttpLoader::setErrorMessage(langFunc("http_json"), langFunc("http_io"), langFunc("http_security"));
  platform::EventDispatcher::setUncaughtHandler(&swallowUncaught);
}

void Application::showLogin(bool autoLogin) { user::PassportController::getInstance().init(autoLogin); }

std::optional<std::string> Application::clickSoundFor(const platform::DisplayObject* target) {
  if (!target) return std::nullopt;
  const std::string kind = target->className();
  if (kind == "btn_returnBtn") return std::string(resource::Sounds::CLOSE_VIEW);
  bool button = dynamic_cast<const platform::SimpleButton*>(target) != nullptr;
  if (auto* sprite = dynamic_cast<const platform::Sprite*>(target)) button = button || sprite->buttonMode();
  if (button || kind == "MapPoint" || kind == "PlayerInfoBar" || kind == "ThiefInfoBar")
    return std::string(resource::Sounds::ROUND_BUTTON);
  return std::nullopt;
}

void Application::onTap(platform::Event& e) {
  if (auto sound = clickSoundFor(dynamic_cast<platform::DisplayObject*>(e.target())))
    resource::Sounds::playSound(*sound);
}

void Application::onKey(platform::KeyboardEvent& e) {
  if (e.keyCode != platform::KeyboardEvent::BACK) return;
  // The platform's own answer to the key is to leave the application.
  e.preventDefault();
  e.stopImmediatePropagation();
  user::PassportController& passport = user::PassportController::getInstance();
  if (passport.closePayment() || passport.closeWebLogin()) return;
  if (BackKeyHooks::hooks().answerFirst && BackKeyHooks::hooks().answerFirst()) return;
  platform::DisplayObjectContainer* main = mainMc();
  platform::DisplayObjectContainer* parent = main && main->stage() ? main->stage() : main;
  // The dialog service puts up no second box with the same text, so the
  // key pressed again while the question is open changes nothing.
  dialog::DialogController::getInstance().showInfo(
      langFunc("app_back"), std::vector<std::string>{"OK", "CANCEL"},
      [](const std::string& button) {
        if (button == "OK") quitProgram(0);
      },
      parent);
}

void Application::initControllers() {
  ria::HttpLoader::att.emplace(1, '1');
  platform::WeakRef<Application> self(this);
  user::UserInfo::getInstance().updateAppKey([self](const Json& answer) {
    if (Application* app = self.get()) app->keyAnswer(answer);
  });
}

void Application::keyAnswer(const Json& answer) {
  const Json& data = platform::member(answer, "data");
  if (platform::toInt(platform::member(data, "status")) != 1) {
    loadStaticData();
    return;
  }
  // The module itself (filecontent) is never run: only its names are kept,
  // and the key function's share comes from the settings (SigningKey).
  moduleClass_ = platform::toText(platform::member(data, "filename"));
  moduleFunction_ = platform::toText(platform::member(data, "func"));
  platform::Log::info(kLog, "signing module offered: " + moduleClass_ + "." + moduleFunction_);
  // The original loads the module asynchronously; its completion is an
  // event of its own, after this answer's handler has ended.
  platform::WeakRef<Application> self(this);
  platform::setTimeout(
      [self] {
        if (Application* app = self.get()) app->complete();
      },
      0);
}

void Application::complete() {
  if (config::EditionSettings::signModuleKey().empty()) {
    // Without the module's share there is no key to sign with: requests the
    // server wants signed with it go out plain, as with no module at all.
    platform::Log::warn(kLog, "no signing key configured; signed requests go out plain");
  } else {
    ria::HttpLoader::func = &SigningKey::make;
  }
  loadStaticData();
}

void Application::loadStaticData() {
  const StaticData& data = staticData();
  dialog::DataLoading::show(kStaticBusyKey);
  bool loaded = !data.loadFromFiles || data.loadFromFiles();
  dialog::DataLoading::hide(kStaticBusyKey);
  if (loaded || !data.download) {
    realInitControllers();
    return;
  }
  // A failed download shows its message and returns to the login; the
  // controllers are then not started.
  platform::WeakRef<Application> self(this);
  data.download([self] {
    if (Application* app = self.get()) app->realInitControllers();
  });
}

void Application::realInitControllers() {
  util::VelmADServiceManager::instance().reportEvent(util::VelmADServiceManager::EvtName_Update);
  settings::SettingsController::getInstance().init();
  main::MainController::getInstance().init();
  sign::SignController::getInstance().init();
  award::AwardController::getInstance().init();
  chat::ChatController::getInstance().init();

  if (platform::DisplayObjectContainer* main = mainMc()) {
    auto& bar = ria::Singleton::getInstance<bottomBar::BottomBar>();
    bar.setPosition(0, 510);
    if (bar.parent() != main) {
      if (std::unique_ptr<bottomBar::BottomBar> owned = ria::Singleton::takeOwnership<bottomBar::BottomBar>())
        main->addChild(std::move(owned));
      else
        main->addChild(&bar);
    }
  }
  startLoop();

  resource::Sounds::stopSounds();
  resource::Sounds::playMusic(resource::Sounds::STAGE_MUSIC, -1);

  fight::FightController::getInstance().resetFight();
  stage::StageController::getInstance().hideUI();
  maze::MazeController::getInstance().dispose();
  arena::ArenaController::getInstance().hideUI();
}

void Application::startLoop() {
  platform::DisplayObjectContainer* main = mainMc();
  if (loopStarted_ || !main) return;
  loopStarted_ = true;
  main->addEventListener(
      platform::Event::ENTER_FRAME, [this](platform::Event&) { updateHandler(); }, false, 0, this);
}

void Application::updateHandler() { loop_->run(); }

void Application::logout() {
  chat::ChatController::getInstance().close();
  guide::FightGuideController::getInstance().clearGuide();
  freshGuideClear();
  stage::StageController::getInstance().reset();
  user::UserInfo::getInstance().dispose();
  resource::Sounds::stopSounds();
  shop::GooglePlayBillingV3Controller::getInstance().googleBillingV3Destroy();
  user::AndroidFacebookController::getInstance().logout();
  if (main::MainView* lobby = main::MainController::getInstance().mainView.get()) {
    if (auto* thief = lobby->findByName("btn_thief")) thief->setVisible(false);
  }
  arena::ThiefInfo::getInstance().ThievesList.clear();
  // The next login asks for the legion's settings and the member's legion again.
  legion::LegionModel::getInstance().forget();
  chat::TeamServerChatController::getInstance().clearChatRecords();
  edition::IosStoreAController::getInstance().logout();
  // Until the next login installs it again, requests the server wants
  // signed with the module's key go out plain.
  ria::HttpLoader::func = nullptr;
}

void Application::freshGuideClear() { guide::GuideRegistry::freshGuideClear(); }

std::string Application::getKey() { return SigningKey::keyClipText(); }

}  // namespace card::app

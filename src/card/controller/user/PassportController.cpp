#include "card/controller/user/PassportController.h"

#include <nlohmann/json.hpp>

#include "card/config/EditionSettings.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/user/GameServerLogin.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/controller/user/UserController.h"
#include "card/model/user/MonitorModel.h"
#include "card/model/user/TalkingDataManager.h"
#include "card/util/CustomWebView.h"
#include "card/util/CustomWebViewEvent.h"
#include "card/util/PassportHttp.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/user/PassportView.h"
#include "card/view/user/UserView.h"
#include "platform/app/Runtime.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/ports/WebAddress.h"
#include "platform/time/Timer.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::user {

using config::TransportRules;
using config::UrlConfig;
using platform::Json;

namespace {
constexpr const char* kLog = "passport";
constexpr const char* kLoginBusy = "login";
constexpr const char* kGameLoginPath = "login.php?do=PassportLogin";

bool unusableId(const std::string& id) {
  return id == util::UDTool::NO_UDID || id.empty() || id == PassportController::kNoHardwareAddress;
}

std::optional<Json> parse(const std::string& text, std::string& error) {
  Json j = platform::parseJson(text);
  if (j.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  return j;
}

std::string text(const std::string& key) { return app::Application::langFunc(key); }
void tip(const std::string& key) { dialog::DialogController::getInstance().showTip(text(key)); }

// The code and message of a failed answer, never the whole answer: a
// passport answer may carry a login key.
std::string codeAndMessage(const Json& answer) {
  return "returnCode=" + platform::toText(platform::member(answer, "returnCode"));
}
}  // namespace

const ria::ActionTable<PassportController>& PassportController::actions() {
  static const ria::ActionTable<PassportController> table{RIA_OP(showAction), RIA_OP(bindcloseAction),
                                                          RIA_OP(bindAction), RIA_OP(bindokcloseAction),
                                                          RIA_OP(showPlatformAction)};
  return table;
}

PassportController::PassportController() = default;

PassportController::~PassportController() {
  if (pollTimer_) platform::clearTimeout(pollTimer_);
  if (webView_) webView_->dispose();
}

bool PassportController::looseZero(const Json& value) {
  if (value.is_number()) return value.get<double>() == 0;
  if (value.is_string()) {
    // A text equals 0 loosely when it reads as the number 0 (the empty
    // text too).
    double n = 0;
    return platform::parseNumber(value.get<std::string>(), n) && n == 0;
  }
  return value.is_boolean() && !value.get<bool>();
}

bool PassportController::succeeded(const Json& answer) { return looseZero(platform::member(answer, "returnCode")); }

void PassportController::failureReport(const std::string& message) {
  ria::HttpLoader::log("Passport", message);
  tip("passport_svrerror");
}

void PassportController::init(bool autoLogin) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  if (!loginView_) {
    auto view = std::make_unique<PassportView>(PassportView::TYPE_DEFAULT);
    view->setContainer(this);
    loginView_ = main->addChild(std::move(view));
  }
  ria::WindowManager::setFront(loginView_.get(), main);
  if (!autoLogin) return;
  ria::ShareObjManager& stored = ria::ShareObjManager::getInstance();
  Json saved = stored.getPassportResult();
  // The result names the game server of the servers an earlier run was
  // pointed at; a run started with other servers plays on its own, so that
  // a server that is gone (or another world still running) is never
  // reached. The account stays: the device id and a saved user name and
  // password sign in again from the login screen.
  if (saved.is_object() && !stored.passportResultServersAre(loginServers())) {
    platform::Log::info(kLog, "the saved login was made with other servers than this run's; it is set aside");
    stored.savePassportResult(nullptr);
    return;
  }
  // The login screen stays below the busy overlay until the game server
  // accepts the saved result.
  if (saved.is_object()) initGame(0, saved);
}

bool PassportController::closePayment() {
  if (auto* main = app::Application::getInstance().mainMc()) main->setVisible(true);
  return false;
}

void PassportController::close() {
  PassportView* view = loginView_.get();
  if (!view) return;
  loginView_.reset();
  view->dispose();
  if (auto* parent = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void PassportController::showAction(const std::string& kind, const std::string& fbUserId,
                                    const std::string& loginType, const std::string& accessToken) {
  isFbLogin = loginType == "facebook";
  if (kind == "udid") {
    uuidLogin(fbUserId, loginType, accessToken);
  } else {
    webLogin();
  }
}

Json PassportController::deviceFields() {
  return Json{{"udid", util::UDTool::UDID()}, {"idfa", util::UDTool::IDFA()}, {"gameName", gameName}};
}

void PassportController::uuidLogin(const std::string& fbUserId, const std::string& loginType,
                                   const std::string& accessToken) {
  if (unusableId(util::UDTool::UDID()) && util::UDTool::IDFA().empty()) {
    tip("passport_notudid");
    return;
  }
  stopPoll();
  dialog::DataLoading::show(kLoginBusy);
  Json para = deviceFields();
  const bool facebook = !loginType.empty();
  para["userId"] = facebook ? Json(fbUserId) : Json(nullptr);
  para["loginType"] = facebook ? Json(loginType) : Json(nullptr);
  para["accessToken"] = facebook ? Json(accessToken) : Json(nullptr);
  const uint64_t attempt = ++attempt_;
  platform::WeakRef<PassportController> self(this);
  util::PassportHttp::getInstance().callMethod("startGameJson", para, [self, attempt](const std::string& answer) {
    if (PassportController* c = self.get(); c && c->attempt_ == attempt) c->uuidAnswer(answer);
  });
}

void PassportController::uuidAnswer(const std::string& answerText) {
  std::string error;
  std::optional<Json> answer = parse(answerText, error);
  if (!answer) {
    dialog::DataLoading::hide(kLoginBusy);
    failureReport("passport uuid1CompleteHandler返回错误！" + error);
    return;
  }
  const Json& objs = platform::member(*answer, "returnObjs");
  if (succeeded(*answer)) {
    if (!objs.is_null()) {
      initGame(1, objs);
      return;
    }
    // Not active yet: ask again until it is, under the "login" overlay.
    pollStartedMs_ = platform::Runtime::current().now();
    platform::WeakRef<PassportController> self(this);
    pollTimer_ = platform::setTimeout(
        [self] {
          if (PassportController* c = self.get()) c->poll();
        },
        kPollDelayMs);
    return;
  }
  dialog::DataLoading::hide(kLoginBusy);
  const Json& msg = platform::member(*answer, "returnMsg");
  if (!msg.is_null()) {
    if (platform::toInt(platform::member(*answer, "returnCode")) == kBoundDeviceCode) {
      tip("passport_bind_login");
      return;
    }
    failureReport(platform::toText(msg) + "isCheckActive" + "false" + "::" + codeAndMessage(*answer));
  } else {
    failureReport(codeAndMessage(*answer) + "isCheckActive" + "false" + ":::");
  }
}

void PassportController::poll() {
  pollTimer_ = 0;
  const uint64_t attempt = attempt_;
  platform::WeakRef<PassportController> self(this);
  util::PassportHttp::getInstance().callMethod(
      "checkUserActivedWithUdidJson", deviceFields(),
      [self, attempt](const std::string& answer) {
        if (PassportController* c = self.get(); c && c->attempt_ == attempt) c->pollAnswer(answer);
      },
      [](const std::string& detail) {
        // The common handling of a passport call that cannot connect; the
        // poll ends with it.
        dialog::DataLoading::hide("default");
        dialog::DataLoading::hide(kLoginBusy);
        ria::HttpLoader::log("Passport", detail);
        tip(util::PassportHttp::failureTextKey(detail));
      });
}

void PassportController::pollAnswer(const std::string& answerText) {
  std::string error;
  std::optional<Json> answer = parse(answerText, error);
  if (!answer) {
    dialog::DataLoading::hide(kLoginBusy);
    failureReport("passport uuid2CompleteHandler返回错误！" + error);
    return;
  }
  const Json& objs = platform::member(*answer, "returnObjs");
  if (succeeded(*answer) && !objs.is_null()) {
    initGame(1, objs);
    return;
  }
  // No log line per round; after the limit the player gets a message and
  // the login screen back.
  if (platform::Runtime::current().now() - pollStartedMs_ >= kActivationLimitMs) {
    dialog::DataLoading::hide(kLoginBusy);
    ria::HttpLoader::log("Passport", "checkUserActivedWithUdidJson gave up after the time limit; " +
                                         codeAndMessage(*answer));
    tip("passport_activation_timeout");
    return;
  }
  platform::WeakRef<PassportController> self(this);
  pollTimer_ = platform::setTimeout(
      [self] {
        if (PassportController* c = self.get()) c->poll();
      },
      kPollDelayMs);
}

void PassportController::stopPoll() {
  if (pollTimer_) platform::clearTimeout(pollTimer_);
  pollTimer_ = 0;
}

void PassportController::webLogin() {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  platform::Stage* stage = main ? main->stage() : nullptr;
  if (!stage) return;
  // The page is asked for with the device id, and signs the player in: it
  // is never fetched over plain http unless the passport has no https (the
  // local world says so).
  if (!TransportRules::secretsMayGo(UrlConfig::PASSPORT_WEB, TransportRules::Channel::Passport)) {
    platform::Log::error(kLog, "the passport's web login is not an https page; it was not opened");
    tip(util::PassportHttp::failureTextKey(util::PassportHttp::kNotHttps));
    return;
  }
  if (!webView_) {
    webView_ = std::make_unique<util::CustomWebView>(*stage);
    webView_->addEventListener(
        util::CustomWebViewEvent::URL_FINISH_LOADED,
        [this](platform::Event& e) {
          if (auto* page = e.as<util::CustomWebViewEvent>()) webLoginFinished(page->url);
        },
        false, 0, this);
  }
  // The view keeps to the passport's pages: a page of another origin, and
  // any new window of a page or frame, goes to the system browser.
  webOrigins_ = TransportRules::loginWebOrigins(UrlConfig::PASSPORT_WEB);
  webView_->keepTo(webOrigins_);
  webPagesKept_ = true;
  // Every value is percent-encoded: an identifier must not change what the
  // address asks for.
  const std::string address = UrlConfig::PASSPORT_WEB + "?udid=" + platform::percentEncode(util::UDTool::UDID()) +
                              "&idfa=" + platform::percentEncode(util::UDTool::IDFA()) + "&locale=" + kLocale +
                              "&gameName=" + platform::percentEncode(gameName) + "&client=flash";
  webView_->loadUrl(address);
}

void PassportController::disposeWebView() {
  if (!webView_) return;
  webView_->removeListenersOf(this);
  webView_->dispose();
  // Released after this event: the page's own event may be what led here.
  std::shared_ptr<util::CustomWebView> done(std::move(webView_));
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(done);
}

void PassportController::webLoginFinished(const std::string& address) {
  // A result counts only from the passport web root's own origin, and only
  // while every page the view showed since the login page was opened stayed
  // on the passport's origins: a page elsewhere could have written any
  // result into the address it sends the view to.
  if (!platform::originIn(address, webOrigins_)) {
    if (webPagesKept_) platform::Log::warn(kLog, "the web login left the passport's pages; it gives no result now");
    webPagesKept_ = false;
    return;
  }
  if (platform::webOrigin(address) != platform::webOrigin(UrlConfig::PASSPORT_WEB)) return;
  if (!webPagesKept_) {
    if (address.find('#') != std::string::npos)
      platform::Log::warn(kLog, "a web login result after a page of another origin was refused");
    return;
  }
  const size_t hash = address.find('#');
  if (hash == std::string::npos || address.find('#', hash + 1) != std::string::npos) return;
  const std::string payload = platform::decodeUri(address.substr(hash + 1));
  Json answer = platform::parseJson(payload);
  if (answer.is_discarded()) {
    failureReport("passport参数json解析错误 not JSON");
    webLogin();
    return;
  }
  const Json& objs = platform::member(answer, "returnObjs");
  if (succeeded(answer)) {
    if (!objs.is_null()) {
      const Json result = objs;
      disposeWebView();
      initGame(2, result);
      return;
    }
    failureReport("passport参数json解析错误");
  } else {
    const Json& msg = platform::member(answer, "returnMsg");
    failureReport(msg.is_null() ? codeAndMessage(answer) : platform::toText(msg));
  }
  webLogin();
}

void PassportController::initGame(int type, const Json& serverResult) {
  stopPoll();
  // The result names the game server the client then trusts with the
  // device id and the login key, and that the saved login goes back to at
  // every start: it must be a server the client may talk to at all.
  {
    std::string why;
    const std::string root = platform::toText(platform::member(serverResult, "GS_IP"));
    const Json& chat = platform::member(serverResult, "GS_CHAT_IP");
    if (!TransportRules::gameServerAllowed(root, why) ||
        !TransportRules::chatHostAllowed(chat.is_null() ? std::string() : platform::toText(chat), why)) {
      dialog::DataLoading::hide(kLoginBusy);
      platform::Log::error(kLog, "a passport result was refused: " + why);
      // A saved login that points there is forgotten, so that no later
      // start goes back to it.
      if (type == 0) ria::ShareObjManager::getInstance().clearUserLoginInfo();
      failureReport("passport result refused: " + why);
      return;
    }
  }
  MobileTrackerManager& tracker = MobileTrackerManager::getInstance();
  if (type == 2) {
    tracker.trackAction("Register");
  } else if (type == 0) {
    tracker.trackAction("Login again");
  } else {
    tracker.trackAction(isFbLogin ? "FB connect" : "Quick Login");
  }
  dialog::DataLoading::hide(kLoginBusy);

  auto field = [&serverResult](const char* key) { return platform::toText(platform::member(serverResult, key)); };
  auto present = [&serverResult](const char* key) { return !platform::member(serverResult, key).is_null(); };
  Json vars = Json::object();
  vars["UserName"] = field("source");
  vars["Password"] = field("U_ID");
  vars["Udid"] = util::UDTool::UDID();
  vars["IDFA"] = util::UDTool::IDFA();
  vars["newguide"] = 1;
  vars["ppgamename"] = gameName;
  vars["Devicetoken"] = token;
  vars["time"] = field("timestamp");
  vars["key"] = field("key");
  vars["Origin"] = "googleplayer";
  if (serverResult.is_object()) {
    for (auto it = serverResult.begin(); it != serverResult.end(); ++it) vars["PP_" + it.key()] = platform::toText(*it);
  }

  username = field("source");
  userId = field("U_ID");
  LOGIN_TYPE = present("LOGIN_TYPE") ? field("LOGIN_TYPE") : "";
  if (present("GS_DESC")) ServierName = field("GS_DESC");

  GameServerLogin::Roots roots{field("GS_IP"), field("GS_CHAT_IP"),
                               GameServerLogin::port(platform::member(serverResult, "GS_CHAT_PORT"))};
  platform::WeakRef<PassportController> self(this);
  const Json result = serverResult;
  GameServerLogin::post(roots, kGameLoginPath, vars, [self, result](const Json& answer) {
    if (PassportController* c = self.get()) c->gameLoginAnswer(result, answer);
  });
}

std::string PassportController::loginServers() {
  const platform::Settings& s = platform::Settings::instance();
  // The game server's root setting is UrlConfig's "http_root".
  const char* names[] = {"http_root", config::EditionSettings::kPassportRoot};
  std::string given;
  for (const char* name : names)
    if (s.has(name)) given += std::string(name) + "=" + s.get(name) + "\n";
  // The passport root is one of the edition's secret values: the store
  // keeps only a keyed digest of this text.
  return given;
}

void PassportController::gameLoginAnswer(const Json& result, const Json& answer) {
  ria::ShareObjManager::getInstance().savePassportResult(result, loginServers());
  guide::FightGuideController::getInstance().userIsCome = false;
  util::VelmADServiceManager::instance().reportEvent(util::VelmADServiceManager::EvtName_Login);
  close();
  const Json& data = platform::member(answer, "data");
  if (!platform::member(data, "PlayingTipsUrl").is_null())
    PlayingTipsUrl = platform::toText(platform::member(data, "PlayingTipsUrl"));
  TalkingDataManager::getInstance().setAccountUserPPId(userId, ServierName, username.value_or(""), gameName);
  GameServerLogin::enterGame(answer);
}

int32_t PassportController::getGsId() {
  Json saved = ria::ShareObjManager::getInstance().getPassportResult();
  return platform::toInt32(platform::member(saved, "GS_ID"));
}

}  // namespace card::user

#include "card/controller/error/ErrorController.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/dialog/DialogController.h"
#include "ria/utils/ServerAddress.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/social/SocialController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/update/UpdateView.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/HookRegistry.h"

namespace card::error {

namespace {

constexpr const char* kLog = "error";
using config::UrlConfig;
using platform::member;

ErrorController::Hooks defaultHooks() {
  ErrorController::Hooks h;
  h.logout = [] { platform::Log::info(kLog, "log the player out"); };
  h.showLogin = [](bool autoLogin) {
    platform::Log::info(kLog, std::string("open the login") + (autoLogin ? "" : " without signing in again"));
  };
  h.updateStaticData = [](const std::string& version) {
    platform::Log::info(kLog, "download the static data of version " + version);
  };
  h.topLayer = []() -> platform::DisplayObjectContainer* {
    platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
    return main ? main->stage() : nullptr;
  };
  return h;
}

ErrorController::Hooks& hooks() {
  static ErrorController::Hooks h = defaultHooks();
  return h;
}

template <class F>
void take(F& slot, F given, F fallback) {
  slot = given ? std::move(given) : std::move(fallback);
}

// An error answer has the status 0, as a number or as the text "0".
bool isErrorStatus(const platform::Json& status) {
  if (status.is_number()) return platform::toNumber(status) == 0;
  return status.is_string() && status.get_ref<const std::string&>() == "0";
}

// The type as a number; a type given as text, or none, is no known type.
int errorType(const platform::Json& type) {
  if (!type.is_number()) return -1;
  double t = platform::toNumber(type);
  if (t < 0 || t > 1e6 || t != static_cast<double>(static_cast<int>(t))) return -1;
  return static_cast<int>(t);
}

// The page a screen's button opens: a text that is not empty, else none.
std::optional<std::string> linkOf(const platform::Json& value) {
  if (value.is_string() && !value.get_ref<const std::string&>().empty()) return value.get<std::string>();
  return std::nullopt;
}

bool fromGameServer(const std::string& url) { return ria::ServerAddress::isUnder(url, UrlConfig::HTTPROOT); }

}  // namespace

namespace {
using ListedHooks = ErrorController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ErrorController", &hooks,
    {
        RIA_HOOK(ListedHooks, logout),
        RIA_HOOK(ListedHooks, showLogin),
        RIA_HOOK(ListedHooks, updateStaticData),
        RIA_HOOK(ListedHooks, topLayer),
    },
    [] { ErrorController::setHooks({}); });
}  // namespace

void ErrorController::setHooks(Hooks h) {
  Hooks d = defaultHooks();
  Hooks& mine = hooks();
  take(mine.logout, std::move(h.logout), std::move(d.logout));
  take(mine.showLogin, std::move(h.showLogin), std::move(d.showLogin));
  take(mine.updateStaticData, std::move(h.updateStaticData), std::move(d.updateStaticData));
  take(mine.topLayer, std::move(h.topLayer), std::move(d.topLayer));
}

void ErrorController::install() {
  // Looked up on every answer rather than captured, so that the filter is
  // made at its first use and a new one is found after tests drop it.
  ria::HttpLoader::setFilterFun([](const std::string& url, const platform::Json& answer) {
    return ErrorController::getInstance().filterFunction(url, answer);
  });
}

bool ErrorController::filterFunction(const std::string& url, const Json& answer) {
  dialog::DataLoading::hide("default");

  if (isErrorStatus(member(answer, "status")) && !isOnPassList(url)) {
    dialog::DataLoading::hide("Main");
    handleError(answer);
    return true;
  }

  // The content-server root and the packing switch decide where pictures
  // come from and how requests to the game server go out, so only the
  // game server itself may change them; the root is compared by its parts,
  // not found somewhere inside the address.
  const bool own = fromGameServer(url);
  const Json& data = member(answer, "data");
  if (own) {
    takeCdnUrl(data);
    takeEncrypt(member(data, "encrypt"));
  }

  const Json& version = member(answer, "version");
  if (own && !version.is_null()) {
    takeEncrypt(member(version, "encrypt"));
    if (checkVersion(version)) return true;
  }

  raiseAchievements(answer);
  return false;
}

void ErrorController::setMaze(const std::string& url, bool on) {
  auto it = std::find(passList_.begin(), passList_.end(), url);
  if (!on && it == passList_.end()) passList_.push_back(url);
  if (on && it != passList_.end()) passList_.erase(it);
}

bool ErrorController::isErrorAnswer(const Json& answer) { return isErrorStatus(member(answer, "status")); }

bool ErrorController::takeError(const Json& answer) {
  if (!isErrorStatus(member(answer, "status"))) return false;
  dialog::DataLoading::hide("Main");
  handleError(answer);
  return true;
}

std::vector<std::string> ErrorController::passList() const {
  // The static data's error answers go to the download, which handles them
  // itself; their addresses follow the game-server root in force.
  std::vector<std::string> list{
      UrlConfig::HTTPROOT + UrlConfig::GetAllCard_URL, UrlConfig::HTTPROOT + UrlConfig::GetAllRune_URL,
      UrlConfig::HTTPROOT + UrlConfig::GetAllSkill_URL, UrlConfig::HTTPROOT + UrlConfig::GET_ALL_STAGE_DATA_URL};
  list.insert(list.end(), passList_.begin(), passList_.end());
  return list;
}

bool ErrorController::isOnPassList(const std::string& url) const {
  const std::vector<std::string> list = passList();
  return std::find(list.begin(), list.end(), url) != list.end();
}

void ErrorController::handleError(const Json& answer) {
  const Json& message = member(answer, "message");
  bool show = true;
  switch (errorType(member(answer, "type"))) {
    case TYPE_LOGOUT_LOGIN:
      hooks().logout();
      hooks().showLogin(false);
      break;
    case TYPE_FORGET_LOGIN:
    case TYPE_FORGET_LOGIN_TOO:
      ria::ShareObjManager::getInstance().clearUserLoginInfo();
      hooks().showLogin(true);
      break;
    case TYPE_PAY: {
      show = false;
      std::string text = message.is_null() ? std::string() : platform::toText(message);
      dialog::DialogController::getInstance().showInfo(text, std::vector<std::string>{"CANCEL", "PAY"},
                                                       [](const std::string& button) {
                                                         if (button == "PAY")
                                                           shop::ShopController::getInstance().openPurchaseViewAction();
                                                       });
      break;
    }
    case TYPE_MAZE_STOP:
      if (maze::MazeGame* board = maze::MazeController::getInstance().mazeGame.get()) {
        board->setTrigger(false);
        board->clearPath();
      }
      break;
    case TYPE_LOGOUT:
      hooks().logout();
      break;
    case TYPE_UPDATE:
      show = false;
      openScreen(update::UpdateView::TYPE_UPDATE, _(kUpdateKey), linkOf(member(member(answer, "version"), "appurl")));
      break;
    case TYPE_SILENT:
    case TYPE_SILENT_TOO:
      show = false;
      break;
    case TYPE_FACEBOOK_LOGIN:
      show = false;
      social::SocialController::getInstance().loginFacebook();
      break;
    case TYPE_BACK_TO_LOBBY:
      main::MainController::getInstance().backToMainView();
      user::UserInfo::getInstance().userInfoVo.endJourneyActivity();
      break;
    default:
      // 13, any other value and no type: the message alone.
      break;
  }
  if (show) showMessage(message);
}

bool ErrorController::checkVersion(const Json& version) {
  // A missing stop counts as a stop notice.
  const Json& stop = member(version, "stop");
  if (!(stop.is_string() && stop.get_ref<const std::string&>().empty())) {
    openScreen(update::UpdateView::TYPE_STOP, _(kStopKey), linkOf(stop));
    return true;
  }
  // So does a missing application version count as another one.
  const Json& app = member(version, "appversion");
  if (app.is_null() || platform::toText(app) != UrlConfig::APPVERSION) {
    openScreen(update::UpdateView::TYPE_UPDATE, _(kUpdateKey), linkOf(member(version, "appurl")));
    return true;
  }
  // An answer that names no data version starts nothing: a download would
  // find no version to store and start again with every answer.
  const Json& http = member(version, "http");
  if (!http.is_null()) {
    std::string named = platform::toText(http);
    std::optional<std::string> stored = ria::ShareObjManager::getInstance().loadHttpVersion();
    if (!stored || *stored != named) hooks().updateStaticData(named);
  }
  return false;
}

void ErrorController::takeEncrypt(const Json& value) {
  if (value.is_null()) return;
  ria::HttpLoader::encryptType = platform::toInt32(value);
  ria::HttpLoader::encryptHost = UrlConfig::HTTPROOT;
}

void ErrorController::takeCdnUrl(const Json& data) {
  const Json& cdn = member(data, "cdnurl");
  if (cdn.is_null()) return;
  // Pictures are loaded from below this root: it is held to the servers'
  // host rule.
  if (std::string why; !UrlConfig::setContentRoot(platform::toText(cdn), why))
    platform::Log::warn(kLog, "content-server root ignored: " + why);
}

void ErrorController::raiseAchievements(const Json& answer) {
  const Json& infos = member(answer, "AchievementInfos");
  if (!infos.is_array() || infos.empty()) return;
  achievement::AchievementController::List list;
  list.reserve(infos.size());
  for (const Json& element : infos) {
    auto record = std::make_shared<achievement::AchievementInfoVo>();
    record->fill(element);
    list.push_back(std::move(record));
  }
  // Notices that come with a battle record wait until the battle screen closes.
  const Json& data = member(answer, "data");
  const bool battle = data.is_object() && data.contains("BattleId");
  achievement::AchievementController::getInstance().achievementComplete(list, battle);
}

void ErrorController::openScreen(int mode, const std::string& text, std::optional<std::string> link) {
  auto view = std::make_unique<update::UpdateView>();
  view->setData(mode, text, std::move(link));
  platform::DisplayObjectContainer* top = hooks().topLayer();
  if (!top) {
    platform::Log::warn(kLog, "no layer to show the stop or update screen on");
    return;
  }
  screen_ = top->addChild(std::move(view));
}

void ErrorController::showMessage(const Json& message) {
  // An answer without a message has nothing to show.
  if (message.is_null()) return;
  dialog::DialogController::getInstance().showInfo(platform::toText(message));
}

}  // namespace card::error

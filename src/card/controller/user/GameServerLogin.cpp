#include "card/controller/user/GameServerLogin.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/user/PassportController.h"
#include "card/controller/user/UserController.h"
#include "card/model/user/MonitorModel.h"
#include "card/view/user/UserView.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::user {

using config::UrlConfig;
using platform::Json;

namespace {
uint64_t& attempts() {
  static uint64_t n = 0;
  return n;
}
}  // namespace

int GameServerLogin::port(const Json& value) {
  const int64_t p = platform::toInt(value);
  return p > 0 && p <= 65535 ? static_cast<int>(p) : 0;
}

void GameServerLogin::post(const Roots& roots, const std::string& path, const Json& vars, Success success) {
  // The server comes from an answer (a server list, a platform passport's
  // record): the login, with the player's keys, goes only to one the client
  // may talk to at all, and the client is never pointed at another.
  std::string why;
  if (!config::TransportRules::gameServerAllowed(roots.http, why) ||
      (roots.chatHost && !config::TransportRules::chatHostAllowed(*roots.chatHost, why))) {
    dialog::DataLoading::hide();
    platform::Log::error("login", "the game server a login names was refused: " + why);
    PassportController::failureReport("game server refused: " + why);
    return;
  }
  struct Saved {
    std::string http, cdn, chatHost;
    int chatPort;
  };
  const Saved before{UrlConfig::HTTPROOT, UrlConfig::CDNROOT, UrlConfig::CHATHOST, UrlConfig::CHATPORT};
  UrlConfig::HTTPROOT = roots.http;
  UrlConfig::CDNROOT = roots.http;
  if (roots.chatHost) UrlConfig::CHATHOST = *roots.chatHost;
  if (roots.chatPort) UrlConfig::CHATPORT = *roots.chatPort;

  dialog::DataLoading::show();
  const std::string address = UrlConfig::HTTPROOT + path;
  // The login's error answers come back here too, so that a failure can
  // restore the roots before the answer filter deals with it.
  error::ErrorController::getInstance().setMaze(address, false);
  const uint64_t attempt = ++attempts();
  ria::HttpLoader::httpJson(
      address,
      [attempt, address, before, success = std::move(success)](const Json& answer) {
        error::ErrorController::getInstance().setMaze(address, true);
        if (platform::toNumber(platform::member(answer, "status")) == 1) {
          if (success) success(answer);
          return;
        }
        // Only when no later login has set roots of its own since.
        if (attempt == attempts()) {
          UrlConfig::HTTPROOT = before.http;
          UrlConfig::CDNROOT = before.cdn;
          UrlConfig::CHATHOST = before.chatHost;
          UrlConfig::CHATPORT = before.chatPort;
        }
        error::ErrorController::getInstance().filterFunction(address, answer);
      },
      vars);
}

void GameServerLogin::enterGame(const Json& answer, bool channelOrder) {
  const Json& data = platform::member(answer, "data");
  if (platform::toFlag(platform::member(data, "invite"))) UrlConfig::isShowInvite = true;
  if (!data.is_null() && !PassportController::looseZero(platform::member(data, "isSetNick"))) {
    MonitorModel& monitor = MonitorModel::getInstance();
    monitor.setMonitor(channelOrder ? 106 : 1);
    monitor.setMonitor(channelOrder ? 1 : 106);
    UserController::getInstance().showView(UserView::UI_CREATE_ROLE);
  } else {
    app::Application::getInstance().initControllers();
  }
}

}  // namespace card::user

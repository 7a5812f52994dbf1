// The store-platform variant of the passport login (another edition's):
// the kit's login, signed with the platform salt, goes to the platform
// passport; nothing of this edition reaches it.
#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/user/GameServerLogin.h"
#include "card/controller/user/MpassportController.h"
#include "card/controller/user/PassportController.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/user/PassportView.h"
#include "platform/codec/Md5.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::user {

using platform::Json;

namespace {
// The variant's own paths under the platform passport and the game server.
constexpr const char* kLoginPath = "mpassport.php?do=splogin";
constexpr const char* kSelectPath = "mpassport.php?do=spselect";
constexpr const char* kConfirmPath = "mpassport.php?do=spcheck";
constexpr const char* kGameLoginPath = "login.php?do=spLogin";
// The salt the client carried; a setting now.
constexpr const char* kDefaultSalt = "Xq7mTz2Lp9Rw4";
}  // namespace

std::string PassportController::platformSign(const std::string& first, const std::string& second) {
  auto& s = platform::Settings::instance();
  s.markSecret(kPlatformSaltSetting);
  return platform::Md5::hex(first + second + s.get(kPlatformSaltSetting, kDefaultSalt));
}

void PassportController::initPlatform(bool) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  if (!loginView_) {
    auto view = std::make_unique<PassportView>(PassportView::TYPE_PLATFORM);
    view->setContainer(this);
    loginView_ = main->addChild(std::move(view));
  }
  ria::WindowManager::setFront(loginView_.get(), main);
}

void PassportController::getPlatformServer(const std::string& loginUin, const std::string& nickName,
                                           const std::string& sessionId) {
  dialog::DataLoading::show();
  platformUserInfo = Json{{"loginUin", loginUin}, {"nickName", nickName}, {"sessionId", sessionId}};
  Json vars{{"loginUin", loginUin},
            {"nickName", nickName},
            {"sessionId", sessionId},
            {"sign", platformSign(loginUin, nickName)},
            {"Udid", util::UDTool::UDID()}};
  platform::WeakRef<PassportController> self(this);
  ria::HttpLoader::httpJson(
      MpassportController::NDPASSPORT_HTTP() + kLoginPath,
      [self](const Json& answer) {
        PassportController* c = self.get();
        if (!c) return;
        const Json& data = platform::member(answer, "data");
        const Json& current = platform::member(data, "current");
        if (platform::toFlag(platform::member(data, "new"))) {
          c->currentServer = current;
        } else if (current.is_object()) {
          c->initPlatformGame(current);
        }
      },
      vars);
}

void PassportController::setServer(const Json& server) {
  currentServer = server;
  const std::string nick = platform::toText(platform::member(platformUserInfo, "nickName"));
  const std::string gsId = platform::toText(platform::member(server, "GS_ID"));
  ria::HttpLoader::httpJson(MpassportController::NDPASSPORT_HTTP() + kSelectPath, nullptr,
                            Json{{"Uin", platform::member(platformUserInfo, "loginUin")},
                                 {"nickName", nick},
                                 {"sign", platformSign(gsId, nick)},
                                 {"GS_ID", platform::member(server, "GS_ID")}});
}

void PassportController::platformSelect() {
  platform::WeakRef<PassportController> self(this);
  ria::HttpLoader::httpJson(
      MpassportController::NDPASSPORT_HTTP() + kConfirmPath,
      [self](const Json& answer) {
        if (PassportController* c = self.get()) c->platformStart(answer);
      },
      Json{{"Uin", platform::member(platformUserInfo, "loginUin")}});
}

void PassportController::platformStart(const Json&) { initPlatformGame(currentServer); }

void PassportController::initPlatformGame(const Json& server) {
  Json vars = Json::object();
  for (const char* k : {"nickName", "loginUin", "sessionId"}) vars[k] = platform::member(platformUserInfo, k);
  vars["Udid"] = util::UDTool::UDID();
  vars["IDFA"] = util::UDTool::IDFA();
  vars["newguide"] = 1;
  vars["Devicetoken"] = token;
  vars["Origin"] = "googleplayer";
  username = platform::toText(platform::member(platformUserInfo, "nickName"));
  if (!platform::member(server, "GS_NAME").is_null()) ServierName = platform::toText(platform::member(server, "GS_NAME"));
  GameServerLogin::Roots roots{platform::toText(platform::member(server, "GS_IP")),
                               platform::toText(platform::member(server, "GS_CHAT_IP")),
                               GameServerLogin::port(platform::member(server, "GS_CHAT_PORT"))};
  platform::WeakRef<PassportController> self(this);
  const Json record = server;
  GameServerLogin::post(roots, kGameLoginPath, vars, [self, record](const Json& answer) {
    PassportController* c = self.get();
    if (!c) return;
    Json saved = record;
    for (const char* k : {"nickName", "loginUin", "sessionId"}) saved[k] = platform::member(c->platformUserInfo, k);
    ria::ShareObjManager::getInstance().savePassportResult(saved, PassportController::loginServers());
    guide::FightGuideController::getInstance().userIsCome = false;
    c->close();
    GameServerLogin::enterGame(answer);
  });
}

}  // namespace card::user

/*
 * Logs a player in through the platform passport and then at a game server. The passport's answer
 * is split in two: a known player goes straight on to the game login, while for a new one the
 * offered server is kept until a choice or confirmation leads there. The stored player record
 * feeds the later requests, so the passport login has to come first. A channel that brings its own
 * server skips the passport. Both game logins close the login view and then enter the game.
 */
#include "card/controller/user/MpassportController.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/platformServer/PlatformServerController.h"
#include "card/controller/user/GameServerLogin.h"
#include "card/controller/user/PassportController.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/user/PassportView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/WindowManager.h"

namespace card::user {

using platform::Json;

namespace {
// The fields every platform-passport request carries besides its own.
void addDevice(Json& vars) {
  vars["Udid"] = util::UDTool::UDID();
  vars["IDFA"] = util::UDTool::IDFA();
  vars["newguide"] = 1;
}
// Anything but an object copies nothing, so a player record that was never filled in is accepted.
// A key already in the target is overwritten, which is why callers copy first and set their own
// fields afterwards.
void copyFields(const Json& from, Json& into) {
  if (!from.is_object()) return;
  for (auto it = from.begin(); it != from.end(); ++it) into[it.key()] = *it;
}
}  // namespace

const ria::ActionTable<MpassportController>& MpassportController::actions() {
  static const ria::ActionTable<MpassportController> table{RIA_OP(showAction)};
  return table;
}

std::string MpassportController::NDPASSPORT_HTTP() {
  std::string root = platform::Settings::instance().get(kRootSetting, "http://127.0.0.1:8080/");
  // Script names are appended directly to the root, so one ending in "/pp" becomes "/pp/". An
  // empty setting stays empty, because back() must not be called on an empty string.
  if (!root.empty() && root.back() != '/') root += '/';
  return root;
}

void MpassportController::init(const std::string& plat, std::function<void()> showCallback) {
  PLAT = plat;
  showCallback_ = std::move(showCallback);
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  // A second call while the view is open reuses it and only brings it to the front. After close()
  // the reference is empty and a new view is built.
  if (!view_) {
    auto view = std::make_unique<PassportView>(PassportView::TYPE_MP);
    view->setContainer(this);
    view_ = main->addChild(std::move(view));
  }
  ria::WindowManager::setFront(view_.get(), main);
}

void MpassportController::showAction(const std::string&) {
  if (showCallback_) showCallback_();
}

Json MpassportController::withUinfo() const {
  Json vars = Json::object();
  copyFields(uinfo_, vars);
  // Set after the copy, so that PLAT wins over a "plat" field in the player record.
  vars["plat"] = PLAT;
  return vars;
}

void MpassportController::getServer(const Json& fields, Callback callback) {
  dialog::DataLoading::show();
  Json vars = Json::object();
  copyFields(fields, vars);
  vars["plat"] = PLAT;
  addDevice(vars);
  // The answer may arrive after this controller is gone. The weak reference then ends the handler
  // early, and the caller's callback is not run either.
  platform::WeakRef<MpassportController> self(this);
  ria::HttpLoader::httpJson(
      NDPASSPORT_HTTP() + "mpassport.php?do=plogin",
      [self, callback = std::move(callback)](const Json& answer) {
        MpassportController* c = self.get();
        if (!c) return;
        const Json& data = platform::member(answer, "data");
        // Stored before the callback and before initGame(): the callback can already read it
        // through getLoginUinfo(), and initGame() builds its request from it.
        c->uinfo_ = platform::member(data, "uinfo");
        if (callback) callback(answer);
        // An answer without the server offers nothing to log in to.
        const Json& current = platform::member(data, "current");
        if (platform::toFlag(platform::member(data, "new"))) {
          // Kept because the confirmation ends in Start(), which takes the server from current_. A
          // known player's server goes to initGame() directly and leaves current_ as it was.
          c->current_ = current;
          platformServer::PlatformServerController::getInstance().callCreateCharView(data, PLAT);
        } else if (current.is_object()) {
          c->initGame(current);
        }
      },
      vars);
}

void MpassportController::setServer(const Json& server) {
  // The choice takes effect here at once. The request below has no answer handler, so a following
  // createRole() leads to this server whatever the passport replies.
  current_ = server;
  Json vars = withUinfo();
  vars["GS_ID"] = platform::member(server, "GS_ID");
  ria::HttpLoader::httpJson(NDPASSPORT_HTTP() + "mpassport.php?do=pselect", nullptr, vars);
}

void MpassportController::createRole() {
  dialog::DataLoading::show();
  platform::WeakRef<MpassportController> self(this);
  ria::HttpLoader::httpJson(
      NDPASSPORT_HTTP() + "mpassport.php?do=pcheck",
      [self](const Json& answer) {
        if (MpassportController* c = self.get()) c->Start(answer);
      },
      withUinfo());
}

// The confirmation's answer serves only as the signal to go on; the server is the one getServer()
// or setServer() stored last.
void MpassportController::Start(const Json&) { initGame(current_); }

void MpassportController::initGame(const Json& server) {
  serverInfo_ = server;
  Json vars = withUinfo();
  addDevice(vars);
  vars["Devicetoken"] = PassportController::getInstance().token;
  vars["Origin"] = "googleplayer";
  // A record without a name keeps the ServierName set earlier.
  if (!platform::member(server, "GS_NAME").is_null())
    PassportController::ServierName = platform::toText(platform::member(server, "GS_NAME"));
  GameServerLogin::Roots roots{platform::toText(platform::member(server, "GS_IP")),
                               platform::toText(platform::member(server, "GS_CHAT_IP")),
                               GameServerLogin::port(platform::member(server, "GS_CHAT_PORT"))};
  platform::WeakRef<MpassportController> self(this);
  // Only closing the view needs this controller, so the game is entered even if it was destroyed
  // while the request was under way.
  GameServerLogin::post(roots, "login.php?do=mpLogin", vars, [self](const Json& answer) {
    platformServer::PlatformServerController::getInstance().dispose();
    guide::FightGuideController::getInstance().userIsCome = false;
    if (MpassportController* c = self.get()) c->close();
    GameServerLogin::enterGame(answer);
  });
}

void MpassportController::initChannelGame(const Json& server) {
  Json vars = Json::object();
  vars["serverUrl"] = platform::member(server, "serverUrl");
  vars["sid"] = platform::member(server, "serverId");
  for (const char* k : {"sign", "timestamp", "userId"}) vars[k] = platform::member(server, k);
  addDevice(vars);
  vars["Origin"] = "googleplayer";
  vars["Devicetoken"] = PassportController::getInstance().token;
  PassportController::ServierName = platform::toText(platform::member(server, "serverId"));
  // The chat host and port are left out here because this kind of login receives them in its
  // answer, where the handler below stores them before entering the game.
  GameServerLogin::Roots roots{platform::toText(platform::member(server, "serverUrl")), std::nullopt, std::nullopt};
  platform::WeakRef<MpassportController> self(this);
  GameServerLogin::post(roots, "login.php?do=channelLogin", vars, [self](const Json& answer) {
    guide::FightGuideController::getInstance().userIsCome = false;
    if (MpassportController* c = self.get()) c->close();
    const Json& data = platform::member(answer, "data");
    config::UrlConfig::CHATHOST = platform::toText(platform::member(data, "ip"));
    config::UrlConfig::CHATPORT = GameServerLogin::port(platform::member(data, "ipport"));
    GameServerLogin::enterGame(answer, true);
  });
}

void MpassportController::close() {
  // The raw pointer is taken before the reference is cleared. With view_ empty from here on, a
  // nested close() during dispose() returns at once instead of removing the view twice.
  PassportView* view = view_.get();
  if (!view) return;
  view_.reset();
  view->setContainer(nullptr);
  view->dispose();
  if (auto* parent = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    // Hands the view over for later release, so code of the view that is still running does not
    // lose its object. Without a runtime it is destroyed at the end of this block.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

}  // namespace card::user

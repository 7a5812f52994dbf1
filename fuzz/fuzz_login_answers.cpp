// Arbitrary passport and game-server answers through the login paths as the
// client runs them, over its own request layers against a loopback server:
// the quick login (with the activation poll) and its Facebook form, the web
// login's result address, the saved result signing in again, the name and
// password login and registration, the store platform's login, the carrier
// store's login page and the platform passport's server list with its
// choice. Each path ends where the static data would load. No crash, no
// hang, no request left waiting; a result naming a server the client may
// not talk to is never followed.
//
// Input: parts cut at "\n--\n". The first byte of part 0 picks the path,
// the rest of it is the path's own text (the web login's address, the saved
// result, the user name, the address the carrier's login page finished
// on); parts 1 to 3 answer the passport calls in turn, part 4 the
// game-server logins, part 5 the signing-key request, part 6 every other
// request. "@ROOT@" in any part stands for the loopback server's root, so
// that a seed can name a server the client accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/edition/CarrierStoreController.h"
#include "card/controller/platformServer/PlatformServerController.h"
#include "card/controller/user/GameServerLogin.h"
#include "card/controller/user/MpassportController.h"
#include "card/controller/user/PassportController.h"
#include "card/controller/user/UserController.h"
#include "card/util/PassportHttp.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/FakeVideoPlayer.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/Ports.h"
#include "platform/time/Clock.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/LoopbackServer.h"
#include "support/Parts.h"

namespace {

using card::config::UrlConfig;
using card::user::PassportController;
using platform::Json;

struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  fuzzsupport::LoopbackServer server;
  platform::Stage stage;
  platform::Sprite* main = nullptr;

  World() {
    server.proxyEverything(*runtime);
    auto& s = platform::Settings::instance();
    s.set("passport_allow_http", "1");
    s.set("payment_allow_http", "1");
    s.set(card::user::MpassportController::kRootSetting, server.root() + "mp/");
    UrlConfig::reset();
    roots();
    platform::Ports::installWebView(std::make_unique<platform::FakeWebView>());
    platform::Ports::installBrowser(std::make_unique<platform::FakeSystemBrowser>());
    platform::Ports::installVideoPlayer(std::make_unique<platform::FakeVideoPlayer>());
    // The login ends where the static data would load: that flow has a
    // target of its own.
    card::app::Application::StaticData data;
    data.loadFromFiles = [] { return false; };
    data.download = [](std::function<void()>) {};
    card::app::Application::setStaticData(data);
    main = stage.addChild(std::make_unique<platform::Sprite>());
    card::app::Application::getInstance().init(main);
    ria::HttpLoader::setLogUrl("");
  }

  void roots() {
    UrlConfig::HTTPROOT = server.root() + "game/";
    UrlConfig::CDNROOT = UrlConfig::HTTPROOT;
    UrlConfig::PASSPORT_HTTP = server.root() + "pp/httpService.do";
    UrlConfig::PASSPORT_WEB = server.root() + "web/login.html";
  }

  bool idle() const {
    return ria::HttpLoader::pendingCount() == 0 && card::util::PassportHttp::getInstance().pendingCount() == 0;
  }

  // Lets every answer arrive and every timer of the path (the activation
  // poll) run, a bounded number of rounds. Every request ends within the
  // HTTP client's own time-outs: one still open after them is a hang.
  void settle() {
    for (int round = 0; round < 4; ++round) {
      if (!runtime->runUntil([this] { return idle(); }, 30000)) std::abort();
      runtime->advance(PassportController::kPollDelayMs + 100);
      if (idle() && !PassportController::getInstance().polling()) break;
    }
  }
};

std::string withRoot(std::string text, const std::string& root) {
  static const std::string kMark = "@ROOT@";
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + root.size()))
    text.replace(at, kMark.size(), root);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0 || size > 16384) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, 7);
  for (std::string& p : parts) p = withRoot(std::move(p), world.server.root());
  parts.resize(7);
  const uint8_t flow = parts[0].empty() ? 0 : static_cast<uint8_t>(parts[0][0]);
  const std::string first = parts[0].empty() ? "" : parts[0].substr(1);
  world.server.script({{"pp/httpService.do", {parts[1], parts[2], parts[3]}},
                       {"mpassport.php", {parts[1], parts[2], parts[3]}},
                       {"login.php", {parts[4]}},
                       {"do=GetKey", {parts[5]}}},
                      parts[6]);

  PassportController& passport = PassportController::getInstance();
  card::user::UserController& user = card::user::UserController::getInstance();
  switch (flow % 8) {
    case 0:
      passport.uuidLogin();
      break;
    case 1:
      passport.showAction("udid", "fb-1", "facebook", "token-1");
      break;
    case 2:
      // The page the web view reached, as the passport's page or as itself.
      passport.webLogin();
      passport.webLoginFinished(flow & 0x80 ? first : UrlConfig::PASSPORT_WEB + "#" + first);
      break;
    case 3: {
      // A saved result, through the sealed store as the next start reads it.
      const Json saved = Json::parse(first, nullptr, false);
      if (saved.is_discarded()) break;
      ria::ShareObjManager::getInstance().savePassportResult(saved);
      passport.init(true);
      break;
    }
    case 4:
      if (flow & 0x80)
        user.registerAction(first, "secret-1", "invite-1");
      else
        user.loginAction(first, "secret-1");
      break;
    case 5:
      if (flow & 0x80) {
        // The carrier store's login page, at the address it finished on:
        // its result (after "#") goes to the platform passport.
        auto& carrier = card::edition::CarrierStoreController::getInstance();
        carrier.login();
        carrier.webLoginFinished(first);
      } else {
        passport.getPlatformServer("uin-1", first, "session-1");
      }
      break;
    case 6: {
      // The platform passport's server list: the confirmation screen, the
      // list, a choice from it and the role.
      auto& mp = card::user::MpassportController::getInstance();
      card::user::MpassportController::PLAT = "plat";
      mp.getServer(Json{{"loginUin", first}}, nullptr);
      world.settle();
      auto& servers = card::platformServer::PlatformServerController::getInstance();
      servers.callServerViewAction();
      const Json& list = servers.servers();
      if (list.is_array() && !list.empty()) servers.choiceServerAction(list[flow % list.size()]);
      servers.createCharAction();
      break;
    }
    default: {
      // The level-up message's rises read from a profile answer.
      const Json answer = Json::parse(first, nullptr, false);
      if (answer.is_discarded()) break;
      card::user::UserInfoVo before;
      (void)card::user::UserController::upgradeBody(before, platform::member(answer, "data"));
      card::user::GameServerLogin::enterGame(answer, flow & 0x80);
      break;
    }
  }
  world.settle();

  // A refused server is never the one the client talks to.
  const std::string root = UrlConfig::HTTPROOT;
  if (root.rfind("http://127.0.0.1:", 0) != 0 && root.rfind("http://localhost", 0) != 0 &&
      root.rfind("http://[::1]", 0) != 0 && !root.empty()) {
    std::string why;
    if (!card::config::TransportRules::gameServerAllowed(root, why)) std::abort();
  }

  // Each input starts from the login screen with nothing saved; the
  // carrier's login page, when still open, closes as its logout page does.
  if (flow % 8 == 5 && (flow & 0x80)) card::edition::CarrierStoreController::getInstance().webLoginFinished("logout");
  passport.close();
  card::user::MpassportController::getInstance().close();
  card::platformServer::PlatformServerController::getInstance().dispose();
  card::platformServer::PlatformServerController::getInstance().closeServerSelectedAction();
  ria::ShareObjManager::getInstance().clearUserLoginInfo();
  world.main->removeChildren();
  world.runtime->runFrame();
  world.roots();
  return 0;
}

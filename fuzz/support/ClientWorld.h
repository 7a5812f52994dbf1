#pragma once
// The client as it stands after start, for the targets that drive its
// screens through their own requests: the services wired as at start, the
// application on a stage with its main clip, and every request of the
// process going to a loopback server (the game server, the content server
// and any address an answer names). The login that starts with the
// application gets no answer it can use; each target scripts the answers
// of its flows.
#include <functional>
#include <memory>
#include <string>

#include "Check.h"
#include "LoopbackServer.h"
#include "TempFolder.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/app/ServiceHooks.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/dialog/InfoView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/Ports.h"
#include "platform/time/Clock.h"
#include "ria/utils/loader/HttpLoader.h"

namespace fuzzsupport {

class ClientWorld {
 public:
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  LoopbackServer server;
  platform::Stage stage;
  platform::Sprite* main = nullptr;

  ClientWorld() {
    using card::config::UrlConfig;
    server.proxyEverything(*runtime);
    auto& s = platform::Settings::instance();
    s.set("storage_dir", TempFolder::path() + "/storage");
    s.set("assets_dir", TempFolder::path() + "/no-assets");
    s.set("passport_allow_http", "1");
    UrlConfig::reset();
    UrlConfig::HTTPROOT = server.root() + "game/";
    UrlConfig::CDNROOT = server.root() + "content/";
    UrlConfig::PASSPORT_HTTP = server.root() + "pp/httpService.do";
    UrlConfig::PASSPORT_WEB = server.root() + "web/login.html";
    platform::Ports::installWebView(std::make_unique<platform::FakeWebView>());
    platform::Ports::installBrowser(std::make_unique<platform::FakeSystemBrowser>());
    card::app::ServiceHooks::install();
    // No static data here: its flows have targets of their own.
    card::app::Application::StaticData data;
    data.loadFromFiles = [] { return false; };
    data.download = [](std::function<void()>) {};
    card::app::Application::setStaticData(data);
    main = stage.addChild(std::make_unique<platform::Sprite>());
    server.script({}, "");
    card::app::Application::getInstance().init(main);
    settle();
    main->removeChildren();
    ria::HttpLoader::setLogUrl("");
    card::util::MainClip::setSource([this] { return main; });
    card::user::UserInfo::getInstance().userInfoVo.Uid = "500123";
  }

  static bool idle() { return ria::HttpLoader::pendingCount() == 0 && platform::HttpClient::shared().pending() == 0; }

  // Lets every answer arrive and what it starts run. Every request ends
  // within the HTTP client's own time-outs: one still open after them is a
  // hang.
  void settle() {
    check(runtime->runUntil([] { return idle(); }, 30000));
    runtime->runFrame();
    check(runtime->runUntil([] { return idle(); }, 30000));
  }

  // Taps the first button of every box on the main clip, as a player who
  // reads each one.
  void answerBoxes() {
    for (int round = 0; round < 3; ++round) {
      bool tapped = false;
      for (int i = main->numChildren() - 1; i >= 0; --i) {
        auto* box = dynamic_cast<card::dialog::InfoView*>(main->getChildAt(i));
        if (!box || box->buttons().empty()) continue;
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        box->buttons().front()->dispatchEvent(click);
        tapped = true;
        break;
      }
      if (!tapped) return;
      settle();
    }
  }

  // Nothing carries over to the next input: the screens and the boxes go.
  void clear() {
    settle();
    main->removeChildren();
    runtime->runFrame();
  }

  // "@ROOT@" in a text stands for the loopback server's root.
  std::string withRoot(std::string text) const {
    static const std::string kMark = "@ROOT@";
    const std::string root = server.root();
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + root.size()))
      text.replace(at, kMark.size(), root);
    return text;
  }
};

// Every input starts from the same purse and energy: what a flow takes off
// or adds is then checked against known figures.
inline void startingProfile() {
  card::user::UserInfoVo& p = card::user::UserInfo::getInstance().userInfoVo;
  p.Cash = 320;
  p.Coins = 15800;
  p.Energy = 42;
  p.EnergyMax = 50;
}

}  // namespace fuzzsupport

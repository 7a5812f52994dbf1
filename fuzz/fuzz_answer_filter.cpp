// Arbitrary answer texts through the request layer's answer handling and the
// real answer filter, with the filter's outside services in a harmless state:
// error types, the pass list, the content root and packing switch, the
// version check with its screens, and the achievement notices. No crash, no
// hang, no unbounded memory. The first byte picks the address the answer
// came from.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/UrlConfig.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/maze/MazeController.h"
#include "card/view/dialog/InfoView.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/Ports.h"
#include "platform/time/Clock.h"
#include "ria/utils/loader/HttpLoader.h"

namespace {

using card::config::UrlConfig;
using card::error::ErrorController;

struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<platform::Sprite> top = std::make_unique<platform::Sprite>();
  std::unique_ptr<platform::Sprite> main = std::make_unique<platform::Sprite>();
  std::unique_ptr<card::maze::MazeGame> board = std::make_unique<card::maze::MazeGame>();

  World() {
    UrlConfig::HTTPROOT = "http://game.example/s1/";
    // The Facebook login an answer may ask for opens pages nowhere.
    platform::Ports::installWebView(std::make_unique<platform::FakeWebView>());
    platform::Ports::installBrowser(std::make_unique<platform::FakeSystemBrowser>());
    // Boxes and tips go to a main clip of their own, the stop and update
    // screens to a layer of their own; both are emptied after each input.
    card::dialog::DialogController::setMainClipSource([this] { return main.get(); });
    ErrorController::Hooks hooks;
    hooks.logout = [] {};
    hooks.showLogin = [](bool) {};
    hooks.updateStaticData = [](const std::string&) {};
    hooks.topLayer = [this]() -> platform::DisplayObjectContainer* { return top.get(); };
    ErrorController::setHooks(hooks);
    ErrorController::install();
    ErrorController::getInstance().setMaze(UrlConfig::HTTPROOT + "maze.php?do=AutoClear", false);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  static const std::string urls[] = {
      UrlConfig::HTTPROOT + "user.php?do=GetUserinfo",
      UrlConfig::HTTPROOT + UrlConfig::GetAllCard_URL,
      UrlConfig::HTTPROOT + "maze.php?do=AutoClear",
      "http://evil.example/?x=" + UrlConfig::HTTPROOT,
  };
  if (size == 0) return 0;
  const std::string& url = urls[data[0] % 4];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  world.board->setPath({1, 2, 3});
  world.board->setTrigger(true);
  card::maze::MazeController::getInstance().mazeGame = world.board.get();
  ria::HttpLoader::answerJson(url, text, [](const platform::Json& answer) { (void)answer.is_object(); });
  // A purchase box answered as the player might.
  for (int i = 0; i < world.main->numChildren(); ++i) {
    auto* box = dynamic_cast<card::dialog::InfoView*>(world.main->getChildAt(i));
    if (!box) continue;
    for (platform::DisplayObject* button : box->buttons()) {
      if (button->name() != (data[0] & 0x80 ? "PAY" : "CANCEL")) continue;
      platform::MouseEvent click(platform::MouseEvent::CLICK);
      button->dispatchEvent(click);
      break;
    }
    break;
  }
  if (data[0] & 0x40) card::achievement::AchievementController::getInstance().fightOver();

  // The screens stay for a run; between inputs they are dropped, and the
  // switches the answers changed go back.
  world.runtime->runFrame();
  world.top->removeChildren();
  world.main->removeChildren();
  ria::HttpLoader::encryptType = 0;
  ria::HttpLoader::encryptHost.clear();
  UrlConfig::CDNROOT = UrlConfig::HTTPROOT;
  return 0;
}

/*
 * Passes the application's lifecycle moments on to the store and publisher adapters. Each hook
 * fetches the adapters' shared instances and calls them in a fixed order, keeping no state of its
 * own. The client version text and the number of launch arguments decide which calls are made.
 */
#include "card/controller/edition/EditionHooks.h"

#include <cstdlib>

#include "card/controller/edition/IosStoreAController.h"
#include "card/controller/edition/IosStoreBController.h"
#include "card/controller/edition/IosStoreDController.h"
#include "card/controller/edition/PTIOSController.h"
#include "card/controller/edition/StoreCenterController.h"
#include "card/controller/edition/TVRKIosStoreC.h"
#include "card/controller/edition/ZuvoEnController.h"
#include "card/controller/edition/ZuvoThaiController.h"
#include "card/controller/edition/ZuvoTwController.h"
#include "card/controller/edition/ZuvoVietController.h"

namespace card::edition {

void EditionHooks::activated() {
  ZuvoVietController::getInstance().active();
  ZuvoEnController::getInstance().active();
  ZuvoThaiController::getInstance().active();
  PTIOSController::getInstance().active();
}

void EditionHooks::deactivated(const std::string& clientVersion) {
  // An empty version text means no log call at all.
  if (!clientVersion.empty()) IosStoreAController::getInstance().log(2, "游戏最小化", clientVersion, "0");
}

void EditionHooks::invoked(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  const std::string& first = arguments[0];
  ZuvoTwController::getInstance().setFbUrl(first);
  ZuvoThaiController::getInstance().setInvokeUrl(first);
  ZuvoVietController::getInstance().setFbUrl(first);
  IosStoreAController::getInstance().setInvokeUrl(first);
  // A single argument reaches just the adapters above, as an address. With two or more, the
  // adapters below get the first two as a pair, and further arguments are ignored.
  if (arguments.size() < 2) return;
  const std::string& second = arguments[1];
  ZuvoVietController::getInstance().invoke(first, second);
  ZuvoEnController::getInstance().invoke(first, second);
  ZuvoThaiController::getInstance().invoke(first, second);
  PTIOSController::getInstance().setFbUrl(first, second);
}

void EditionHooks::logoShown(const std::string& clientVersion) {
  // These two need no version, so they run before the check that ends the hook when the text is
  // empty.
  StoreCenterController::getInstance().initCenter();
  TVRKIosStoreC::getInstance().init();
  if (clientVersion.empty()) return;
  // The version as a number: its digits, the dots left out.
  std::string digits;
  // For example, "1.2.10" gives "1210"; letters and other signs are dropped as well.
  for (char c : clientVersion)
    if (c >= '0' && c <= '9') digits += c;
  // Nine digits at most keep the number within int range: "1234567890" is cut to 123456789. A text
  // without digits gives 0.
  IosStoreDController::getInstance().init(digits.empty() ? 0 : std::atoi(digits.substr(0, 9).c_str()));
  IosStoreBController::getInstance().init();
  IosStoreAController::getInstance().log(1, "游戏启动", clientVersion, "0");
}

}  // namespace card::edition

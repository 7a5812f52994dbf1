#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"
#include "ria/utils/OperationTable.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::fightrecord {

class FightRecordView;

// The fight record: opens the player's own battle list from the main menu,
// sends the friend request and the free fight for a listed player, and
// closes the screen. A list answer for a screen closed meanwhile is
// dropped.
class FightRecordController : public ria::Controller<FightRecordController> {
 public:
  using Json = platform::Json;
  struct Hooks {
    // The container the screen goes on. Default: the dialogs' main clip.
    std::function<platform::DisplayObjectContainer*()> mainMc;
  };
  static Hooks& hooks();
  static const ria::ActionTable<FightRecordController>& actions();

  void showFightRecord();
  // Per-frame step of the screen while it is on the display.
  void update();
  void backAction();
  void addfriendAction(const std::string& uid);
  void fightAction(const std::string& uid, int isManual);

  platform::WeakRef<FightRecordView> fightRecordView;
};

}  // namespace card::fightrecord

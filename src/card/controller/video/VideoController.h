#pragma once
#include <functional>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::video {

class ArenaVideoView;
class StageFightVideoView;

// The replay lists: the strategy list of a stage or dungeon layer and the
// record list of the arena, peak arena, faction and cross-server battles.
// Each answer opens a fresh list on top of the main clip (replacing one of
// the same screen); a row plays its record, and the battle's way back asks
// for the list again where its fight type says so.
class VideoController : public ria::Controller<VideoController> {
 public:
  using Json = platform::Json;
  struct Hooks {
    // The container the lists go on. Default: the dialogs' main clip.
    std::function<platform::DisplayObjectContainer*()> mainMc;
    // The current stage record's FinishedStage, or -1 with none. Default:
    // the stage screen's current stage.
    std::function<int()> finishedStage;
    // Closing the arena's record list rebuilds the arena on its rank-fight
    // screen (showUI, then openRankFightAction). Default: ArenaController.
    std::function<void()> arenaRankFight;
    // The peak arena's rank screen after its record list opens. Default:
    // nothing (no screen of this edition opens it).
    std::function<void()> peakArenaRank;
    // The record list of kind 1 belongs to the cross-server battle.
    // Default: the faction battle's.
    std::function<bool()> crossServer;
  };
  static Hooks& hooks();

  // Per-frame step of the open lists.
  void update();

  void responseStageVideo(const Json& answer);
  void responseArenaVideo(const Json& answer);
  void responsePeakArenaVideo(const Json& answer);
  void responseFactionBattleVideo(const Json& answer);

  void openStageFightVideoView();
  void closeStageFightVideoView();
  void openArenaVideoView();
  void openFactionBattleVideoView();
  void closeArenaVideoView();
  void closePeakArenaVideoView();
  void closeFactionBattleVideoView();

  platform::WeakRef<StageFightVideoView> stageFightVideoView;
  platform::WeakRef<ArenaVideoView> arenaVideoView;

 private:
  void openRecordList(int kind, bool peak);
  void closeRecordList();
};

}  // namespace card::video

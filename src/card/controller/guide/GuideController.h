#pragma once
#include <set>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/events/EventDispatcher.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObject;
}

namespace card::stage {
class StageVo;
}

namespace card::guide {

class GuideSprite;

// Three tutorials written as scripts of the guide overlay: the arena's
// (guide 9), the maze's in two halves (guides 7 and 8) and the in-battle
// explanations of the first attempts at stages "1" to "3". Each script is a
// numbered list of overlay steps prepared ahead; the lobby, the arena's
// list screen, the campaign map, the maze and the battle screen move the
// overlay to a step and open it when their moment comes. It also answers
// whether a feature tutorial runs, which holds the maze's stairs.
//
// A pointer step whose tap sets off a request, and a step whose close
// saves the progress, leave the overlay closed over the screen until the
// answer moves it on. When no answer came through (the answer filter
// stopped it and put up its message), the overlay goes, so that the screen
// is never left under a closed overlay; the progress saved so far decides
// where the tutorial picks up.
class GuideController : public ria::Controller<GuideController> {
 public:
  using Json = platform::Json;

  static constexpr const char* FIGHT_GUIDE_STAGE_1 = "1";
  static constexpr const char* FIGHT_GUIDE_STAGE_2 = "2";
  static constexpr const char* FIGHT_GUIDE_STAGE_3 = "3";
  static constexpr int kArenaGuide = 9;
  static constexpr int kArenaSaved = 9;
  static constexpr int kMazeGuideOne = 7;
  static constexpr int kMazeSavedOne = 7;
  static constexpr int kMazeGuideTwo = 8;
  static constexpr int kMazeSavedTwo = 3;

  GuideController();
  ~GuideController() override;

  // The overlay of each script while it exists.
  platform::WeakRef<GuideSprite> arenaGuideSprite;
  platform::WeakRef<GuideSprite> mazeGuideSprite;
  platform::WeakRef<GuideSprite> fightGuideSprite;
  // A stage point that nothing sets.
  platform::WeakRef<platform::DisplayObject> _maze;

  // --- the arena tutorial ---
  // Any arena overlay gone; the arena hub's screen built anew, not shown;
  // a new overlay with steps 0 to 5, not opened.
  void initArenaGuide1();
  // Steps 6 to 8 over the list screen's ranked-fight button shown now.
  void initArenaGuide2();
  // The overlay closed: at step 8 it saves 9_9 and goes.
  void arenaGuideOver();
  void responseArenaGuide(const Json& answer);
  void disposeArenaGuide();
  // The check order's start: a fresh overlay opened at that step on the main
  // clip.
  void startArenaGuide(int step);
  // The lobby's arena entrance has opened the hub: while an arena overlay
  // exists its last steps are added and it opens again, on top.
  void arenaEntranceOpened();
  // The list screen entered its ranked-fight state: step 7, open.
  void arenaRankFightShown();
  // The arena tutorial's due test on the profile: the arena's own test.
  static bool arenaGuideDue(int level);

  // --- the maze tutorial ---
  // The first half starts on the map while guide 7 is missing, and goes on
  // when the maze screen opens while it is 0; the second half starts at the
  // guarded stairs while guide 8 is unset (missing or 0).
  static bool mazeMapPointerDue(const Json& freshStep);
  static bool mazeScreenDue(const Json& freshStep);
  static bool mazeStairsDue(const Json& freshStep);
  // Any maze overlay gone; a new one with steps 0 to 8, not opened.
  void initMazeGuide();
  // The maze overlay closed at that step: 7_7 after step 5, 8_3 after step
  // 8; it is heard once per overlay.
  void mazeGuideStepOver(int step);
  void updateMazeStep1(const Json& answer);
  void updateMazeStep2(const Json& answer);
  void disposeMazeGuide();
  // The map: an unlocked maze stage tapped with nothing else to show while
  // guide 7 is missing. The first half starts on the point; the map does not
  // enter the stage on this tap.
  void mazeStageTapped(platform::DisplayObject& point);
  // The map's maze panel has its layer: an overlay at step 2 moves to 3.
  void mazePanelShown();
  // The maze screen (step 4) or the guarded stairs (step 6, with the cell
  // whose battle follows): a fresh overlay at that step, opened.
  bool openMazeGuide(int step, int cell);

  // --- the in-battle tutorial (GuideFightScripts.cpp) ---
  // A fresh overlay at every battle start; a guided stage on its first
  // attempt gets its opening steps and the battle screen and the bottom
  // bar take no taps until the first choice.
  void initFightGuide();
  void saveFightGuideStepSuccess(const Json& answer);
  void disposeFightGuide();
  // The battle screen's moments: a choice opens at that record round, a
  // chosen hand card has landed, a round closes, the result shows.
  void fightGuideChoice(int roundIdx);
  void fightGuideCardLanded();
  void fightGuideRoundClose();
  void fightGuideResult();

  // A feature tutorial runs: the rune, strengthen or meditation tutorial,
  // or an arena overlay exists (open or closed).
  bool checkGuide() const;
  void init() {}

 private:
  // Watches the overlay after it closes at one of the steps (a tap that
  // sets off a request, a save): when no answer moved it on once nothing is
  // pending, it goes.
  void guard(GuideSprite& overlay, std::set<int> steps);
  void watchClosed(GuideSprite& overlay, int step);
  // The in-battle parts.
  const stage::StageVo* guidedStage(int finished) const;
  void fightMouse(bool on);
  void addPointer(GuideSprite& overlay, int step, platform::DisplayObject* target);
  void addSkill(GuideSprite& overlay, int step, int cardId, int skillId);
  platform::DisplayObject* readyCard(size_t slot) const;
  platform::DisplayObject* fightButton(const char* name) const;
  void openFightGuide(GuideSprite& overlay, bool mouseOn);

  platform::ListenerId arenaOverId_ = 0;
  platform::ListenerId mazeOverId_ = 0;
  bool fightMouseOff_ = false;
};

}  // namespace card::guide

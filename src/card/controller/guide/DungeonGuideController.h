#pragma once
#include <functional>
#include <string>

#include "card/controller/guide/NewGuideController.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/events/EventDispatcher.h"
#include "ria/controller/Controller.h"

namespace card::guide {

class GuideSprite;

// The tower dungeon's tutorial, due at level 30 while no progress is saved
// for guide 14: from the lobby, in seven pointer steps under the sheet, to
// the first layer's battle. The lobby's arena button, the arena screen's
// dungeon button, the dungeon preview's continue button (once the dungeon
// data has come), two explained controls of the layer list, its first
// layer and its fight button. Every step but the second and third shows an
// info box placed from the target's stage position; the first tap anywhere
// closes the box. In steps 1 to 3 only a tap inside the target moves on,
// from step 4 any tap does. The last tap starts layer 1 and saves 14_7.
class DungeonGuideController : public ria::Controller<DungeonGuideController>, public NewGuideController {
 public:
  static constexpr int kGuide = 14;
  static constexpr int kLevel = 30;
  static constexpr int kSaved = 7;

  // From the start test until the last tap; the dungeon reads it.
  static inline bool guideIsActive = false;

  ~DungeonGuideController() override;

  // The start test on a progress record: no entry 14 (any value counts)
  // and the level given or, failing that, the stored one at least 30.
  static bool due(const platform::Json& freshStep, int level, int storedLevel);
  // Due on the profile: back to the lobby, active, step 1. A running
  // tutorial is not started again; the answer is still true.
  bool checkGuide(int level = -1) override;
  // Nothing while inactive or for a step below the current one.
  void guide(int n) override;
  bool itemClick(bool inside) override;
  void dispose() override;

  // The info box of the current step, while it is there.
  GuideSprite* infoBox() const { return info_.get(); }

 private:
  // Points at what find answers (now, or once it shows); with a text key
  // the step's info box opens at the target's position moved by (dx, dy).
  void point(const std::function<platform::DisplayObject*()>& find, bool finger, const std::string& textKey = "",
             double dx = 0, double dy = 0);
  void showInfo(const std::string& textKey, double x, double y);

  platform::WeakRef<GuideSprite> info_;
};

}  // namespace card::guide

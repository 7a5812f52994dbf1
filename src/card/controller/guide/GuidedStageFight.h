#pragma once
#include <string>

#include "card/controller/guide/NewGuideController.h"
#include "platform/core/Trackable.h"

namespace card::guide {

class GuideSprite;

// A guided stage fight of the new-player chain: the finger points at the
// stage's point on the campaign map, then at the stage panel's fight
// button, and each tap inside is a tap on that control; the battle is
// fought by hand (the start switches automatic battles off). The first
// lesson opens with a line of dialogue. The lesson ends when the battle
// record has arrived and the battle screen is built.
class GuidedStageFight : public NewGuideController {
 public:
  struct Plan {
    int mark = 0;               // the lesson mark of NewFreshStep
    std::string stageId;        // the stage fought
    std::string dialogueKey;    // the opening line's text; "" none
    int pointFunnel = 0;        // funnel point of the tap on the stage point
    int fightFunnel = 0;        // of the tap on the fight button
    bool funnelOnPointStep = false;  // the first lesson reports the point step when it starts
  };

  GuidedStageFight(Plan plan, bool& active) : plan_(std::move(plan)), active_(active) {}
  ~GuidedStageFight() override;

  bool checkGuide(int arg = -1) override;
  void guide(int n) override;
  bool itemClick(bool inside) override;
  // Ends the lesson: inactive, overlay gone, sheet off the stage.
  void dispose() override;

  // The steps: with an opening line 1 dialogue, 2 point, 3 fight, 4 end;
  // without 1 point, 2 fight, 3 end.
  int pointStep() const { return plan_.dialogueKey.empty() ? 1 : 2; }
  int fightStep() const { return pointStep() + 1; }
  int endStep() const { return pointStep() + 2; }
  GuideSprite* overlay() const { return overlay_.get(); }

 private:
  void openDialogue();
  void end();

  Plan plan_;
  bool& active_;
  platform::WeakRef<GuideSprite> overlay_;
  platform::ListenerId overId_ = 0;
};

}  // namespace card::guide

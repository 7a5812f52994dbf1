#pragma once
#include <cstdint>

#include "card/controller/guide/StepLesson.h"
#include "card/util/OffscreenView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::guide {

class CardGuideView;

// The first-generation deck tutorial (guide 2): dialogues, a gift card,
// then pointers through the deck editor and back to the map's next stage.
// Nothing in this edition starts it (the new-player deck lessons took its
// place) and its saves are never sent; what still runs is the deck model's
// skip at every card list (jump), isInGuide for the lobby's return, and the
// logout reset.
class CardGuideController : public ria::Controller<CardGuideController>, public StepLesson {
 public:
  static const ria::ActionTable<CardGuideController>& actions();

  static constexpr int kGuide = 2;
  static constexpr int kGift = 10;
  static constexpr int kDone = 16;
  static constexpr int kSkipped = 50;

  CardGuideController();
  ~CardGuideController() override;

  // Step below 16 and guide 2 missing or below 16: step 1 starts, the
  // sign-in popup closes, true. The level is not used.
  bool checkGuide(const platform::Json& progress, int level);
  void guide(int n) override;
  void saveStepAction(int n) { step = n; }
  // 10: the gift request (2_10) while guide 2 is missing or below 10; any
  // other value as it is.
  void getGiftAction(int n);
  void getGiftRes(const platform::Json& answer);
  void overAction();
  // The deck model did not find both tutorial cards.
  void jump();
  void clearGuide();
  // The view exists and is on the stage.
  bool isInGuide() const;

  CardGuideView* view() const { return view_.get(); }

 private:
  util::OffscreenView<CardGuideView> view_;
  // Set when started, cleared at the end; nothing reads it.
  bool isInGuide_ = false;
};

}  // namespace card::guide

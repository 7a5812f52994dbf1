#pragma once
#include <vector>

#include "card/controller/guide/DeckLesson.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The new-player lesson: the second deck lesson, after the battle of stage
// "2". The tap on the won card (card 10) opens its detail popup with three
// clips that point out its skill.
class NewCardGuideTwo : public ria::Controller<NewCardGuideTwo>, public DeckLesson {
 public:
  // True while the lesson runs; the return from the background, the deck
  // screens and the card list read it.
  static inline bool guideIsActive = false;

  NewCardGuideTwo();
  ~NewCardGuideTwo() override;

  // The test of lesson mark 4; with the map made it starts step 0.
  bool checkGuide(int arg = -1) override;
  void dispose() override;

  const std::vector<platform::WeakRef<platform::DisplayObject>>& skillClips() const { return clips_; }

 protected:
  void presentCard() override;
  void popupClosed() override;
  void testNextLesson() override;
  bool editFunnelAfter() const override { return true; }

 private:
  void removeClips();

  std::vector<platform::WeakRef<platform::DisplayObject>> clips_;
};

}  // namespace card::guide

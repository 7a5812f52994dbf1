#pragma once
#include <memory>

#include "card/controller/guide/DeckLesson.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class MovieClip;
}

namespace card::guide {

// The new-player lesson: the first deck lesson, after the battle of stage
// "1". A level-up banner comes first; the tap on the won card (card 3)
// plays a four-text introduction over its detail popup, which cannot close
// until the introduction has ended.
class NewCardGuideOne : public ria::Controller<NewCardGuideOne>, public DeckLesson {
 public:
  // True while the lesson runs; the return from the background, the deck
  // screens and the card list read it.
  static inline bool guideIsActive = false;

  NewCardGuideOne();
  ~NewCardGuideOne() override;

  // The test of lesson mark 2; with the map made it starts step -1.
  bool checkGuide(int arg = -1) override;
  void dispose() override;

  platform::MovieClip* introClip() const { return intro_.get(); }
  int introText() const { return introText_; }

 protected:
  void levelUpBanner() override;
  void presentCard() override;
  void popupClosed() override;
  void testNextLesson() override;

 private:
  void showIntroText();
  void introEnded();
  void removeIntro();

  platform::WeakRef<platform::MovieClip> intro_;
  int introText_ = 0;
};

}  // namespace card::guide

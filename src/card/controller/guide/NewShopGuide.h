#pragma once
#include <string>
#include <vector>

#include "card/controller/guide/NewGuideController.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class MovieClip;
}

namespace card::guide {

class GuideSprite;

// The new-player lesson: the shop lesson, the last of the chain, after the
// battle of stage "3". A level-up banner, the shop, three kinds of pack
// introduced over their pictures, one ticket lent for the ticket pack, its
// purchase and reveal, then a gold banner, the profile reloaded and the
// end of the tutorial reported. Steps below the current one are ignored.
//
// The lent ticket never outlives the lesson: the purchase's success takes
// it back, and so does the lesson's end (logout among its causes) when no
// purchase came.
class NewShopGuide : public ria::Controller<NewShopGuide>, public NewGuideController {
 public:
  // True while the lesson runs; the return from the background and the
  // shop read it.
  static inline bool guideIsActive = false;

  // A pack still to introduce: its clip (0 base, 1 high, 2 ticket) and its
  // dialogue texts.
  struct Pack {
    int kind = 0;
    std::vector<std::string> texts;
  };

  NewShopGuide();
  ~NewShopGuide() override;

  // The test of lesson mark 6: when due the overlay and the pack list are
  // made and the reload stops; it starts nothing.
  bool checkGuide(int arg = -1) override;
  void guide(int n) override;
  bool itemClick(bool inside) override;
  void dispose() override;

  GuideSprite* overlay() const { return overlay_.get(); }
  const std::vector<Pack>& packs() const { return packs_; }
  platform::MovieClip* packClip() const { return packClip_.get(); }
  bool ticketLent() const { return lent_; }

 private:
  void listenToOverlay(int next);
  void nextPack();
  void packEnded();
  void finish();
  void lendTicket(int delta);
  platform::DisplayObject* ticketRow() const;

  platform::WeakRef<GuideSprite> overlay_;
  platform::ListenerId overId_ = 0;
  std::vector<Pack> packs_;
  platform::WeakRef<platform::MovieClip> packClip_;
  platform::WeakRef<platform::EventDispatcher> nextStage_;
  platform::ListenerId nextId_ = 0;
  bool lent_ = false;
};

}  // namespace card::guide

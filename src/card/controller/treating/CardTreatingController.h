#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/res/decompose/DecomposeClips.h"
#include "card/util/OffscreenView.h"
#include "card/view/upgrade/SelectView.h"
#include "card/vo/treating/ChipAnswers.h"
#include "platform/core/Json.h"
#include "platform/display/MovieClip.h"
#include "ria/controller/Controller.h"

namespace card::card {
class CardVo;
}

namespace card::treating {

class ComposeMainView;
class DecomposeMainView;
class DecomposeResultView;

// Composing cards from chips and decomposing cards into chips. The server
// decides what a compose takes and what a decomposition gives; the client
// lists the chips in rows, works out for display how many universal cards
// a compose would use, lets the player choose and confirm, and shows the
// answers: a banner and the reloaded list after a compose, the decompose
// animation and then the chips gained after a decomposition. It owns the
// compose screen, the decompose screen, their result screen, the card
// picker and the animation clip.
//
// An answer that arrives after its screen or picker went is dropped, the
// coins a compose cost excepted: those leave the profile whatever became
// of the screen.
class CardTreatingController : public ria::Controller<CardTreatingController> {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;
  static const ria::ActionTable<CardTreatingController>& actions();

  // What the controller reaches outside the feature. An empty hook does
  // nothing.
  struct Hooks {
    // Called when a decomposition's chips show; the chip lesson's entry.
    std::function<void()> cardChipGuide;
  };
  static void setHooks(Hooks hooks);
  static Hooks& currentHooks();

  CardTreatingController();
  ~CardTreatingController() override;

  void openComposeView();
  void composeInfoRes(const std::vector<ChipEntry>& entries, int32_t num3, int32_t num4, int32_t num5);
  void composeAction(const std::string& chipId, bool useSuper, int coins);
  void composeCloseAction();

  void openDecomposeView();
  void decomposeChoiceCardAction(const CardPtr& card);
  void getUserCardsRes(const platform::Json& answer);
  void setStrengItemAction(const upgrade::SelectView::Picked& picked);
  void closeSelectViewAction();
  void decomposeAction(const CardPtr& card);
  void decomposeRes(const std::vector<ChipGain>& gains, bool perfect);
  void decomposeAnimComplete();
  void decomposeCloseAction();
  void decomposeSetNullAction();
  void closeDecomposeAction();

  void update();

  // Where the decompose animation comes from: the class name looked up in
  // the client's own table of clips.
  static inline std::string decomposeAnimClass = res::DecomposeClips::ANIM_DECOMPOSE;

  ComposeMainView* composeView() const { return compose_.get(); }
  DecomposeMainView* decomposeView() const { return decompose_.get(); }
  DecomposeResultView* decomposeResultView() const { return result_.get(); }
  upgrade::SelectView* selectView() const { return picker_.get(); }
  platform::MovieClip* decomposeAnim() const { return anim_.get(); }

 private:
  using Answer = std::function<void(const platform::Json&)>;
  void requestChipList();
  void showResult();
  void takeAnimOff();

  util::OffscreenView<ComposeMainView> compose_;
  util::OffscreenView<DecomposeMainView> decompose_;
  util::OffscreenView<DecomposeResultView> result_;
  util::OffscreenView<upgrade::SelectView> picker_;
  // The animation clip, made once: held here while it is off the display.
  platform::WeakRef<platform::MovieClip> anim_;
  std::unique_ptr<platform::MovieClip> animOff_;
  // Counts the compose and decompose screens made and dropped, and the
  // picker's listings, so that late answers find out they are stale.
  uint64_t composeOpening_ = 0;
  uint64_t decomposeOpening_ = 0;
  uint64_t listing_ = 0;
};

}  // namespace card::treating

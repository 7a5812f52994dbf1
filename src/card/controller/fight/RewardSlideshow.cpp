#include "card/controller/fight/RewardSlideshow.h"

#include "card/controller/fight/FightController.h"
#include "card/view/award/AwardPopUp.h"

namespace card::fight {

namespace {

RewardSlideshow::Hooks& hookStore() {
  static RewardSlideshow::Hooks h;
  return h;
}

platform::WeakRef<award::AwardPopUp>& current() {
  static platform::WeakRef<award::AwardPopUp> popup;
  return popup;
}

void closed() {
  if (hookStore().afterClose) hookStore().afterClose();
  current().reset();
  // From now on a battle record starts a battle again.
  FightController::getInstance().rewardPopupClose();
}

}  // namespace

void RewardSlideshow::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }

award::AwardPopUp* RewardSlideshow::awardPopUp() { return current().get(); }

void RewardSlideshow::reset() {
  if (auto* old = current().get()) {
    old->removeListenersOf(&hookStore());
    old->dispose();
  }
  current().reset();
}

void RewardSlideshow::show(const Json& data, const Json& cards, const Json& runes, const Json& chips,
                           const Json& points, const Json& cardChips, std::function<void()> done) {
  reset();
  award::AwardPopUp* popup = award::AwardPopUp::make();
  current() = popup;
  popup->init();
  popup->setDataReward(data);
  popup->setCardReward(cards);
  popup->setRuneReward(runes);
  popup->setChipReward(chips);
  popup->setPointLevel(points);
  popup->setCardChipRewards(cardChips);
  const bool chipsGiven = chips.is_array() && !chips.empty();
  popup->setCallBack([popup, done = std::move(done), chipsGiven] {
    if (done) done();
    if (hookStore().battleExperience) hookStore().battleExperience();
    if (chipsGiven && hookStore().magicFragmentGuide) hookStore().magicFragmentGuide();
    // The close event follows at once.
    popup->addEventListener(
        award::AwardPopUp::REWARD_POPUP_CLOSE, [](platform::Event&) { closed(); }, false, 0, &hookStore());
  });
  popup->show();
}

}  // namespace card::fight

/*
 * Drives two separate flows over one model: composing reloads its chip list after each success,
 * and decomposing goes from card picker to request, animation and result screen. Each callback
 * handed to the model captures a weak reference to the controller and the opening count of its
 * screen, and compares them when the answer comes. Closing the compose screen releases it, while
 * closing the decompose screen only hides it; decomposeSetNullAction is the full teardown of that
 * side. The animation clip moves between the display list and an owning pointer here, so it can be
 * played again.
 */
#include "card/controller/treating/CardTreatingController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/factory/VoFactory.h"
#include "card/model/treating/CardTreatingModel.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemManager.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/treating/ComposeMainView.h"
#include "card/view/treating/DecomposeMainView.h"
#include "card/view/treating/DecomposeResultView.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Within32.h"
#include "platform/events/Event.h"

namespace card::treating {

namespace {

using platform::Json;

CardTreatingModel& model() { return CardTreatingModel::getInstance(); }
platform::DisplayObjectContainer* mainClip() { return util::MainClip::get(); }

}  // namespace

const ria::ActionTable<CardTreatingController>& CardTreatingController::actions() {
  static const ria::ActionTable<CardTreatingController> table{
      RIA_OP(composeAction),       RIA_OP(composeCloseAction),    RIA_OP(decomposeChoiceCardAction),
      RIA_OP(setStrengItemAction), RIA_OP(closeSelectViewAction), RIA_OP(decomposeAction),
      RIA_OP(decomposeCloseAction), RIA_OP(decomposeSetNullAction), RIA_OP(closeDecomposeAction),
  };
  return table;
}

CardTreatingController::Hooks& CardTreatingController::currentHooks() {
  static Hooks h;
  return h;
}

void CardTreatingController::setHooks(Hooks hooks) { currentHooks() = std::move(hooks); }

CardTreatingController::CardTreatingController() = default;
// The clip may be on the display and outlive the controller, and its COMPLETE listener captures
// this.
CardTreatingController::~CardTreatingController() {
  if (platform::MovieClip* clip = anim_.get()) clip->removeListenersOf(this);
}

// ---- compose

void CardTreatingController::openComposeView() {
  // The count rises only when a screen is made, so opening one that is already there just reloads
  // the list and leaves answers under way valid.
  if (!compose_) {
    ++composeOpening_;
    compose_.make()->setContainer(this);
  }
  requestChipList();
}

void CardTreatingController::requestChipList() {
  const uint64_t opening = composeOpening_;
  platform::WeakRef<CardTreatingController> self(this);
  model().getComposeInfoReq([self, opening](const Json& answer) {
    CardTreatingController* c = self.get();
    // A first opening counts 1, closing it 2 and opening again 3, so an answer asked for under 1
    // cannot fill the new screen.
    if (!c || c->composeOpening_ != opening || !c->compose_) return;
    const ChipList list = ChipAnswers::chipList(answer);
    c->composeInfoRes(list.entries, list.num3, list.num4, list.num5);
  });
}

void CardTreatingController::composeInfoRes(const std::vector<ChipEntry>& entries, int32_t num3, int32_t num4,
                                            int32_t num5) {
  ComposeMainView* view = compose_.get();
  if (!view) return;
  view->setUserInfo(user::UserInfo::getInstance().userInfoVo);
  // The screen appears with its first list. A reload after a compose finds it shown and leaves its
  // place on the layer alone.
  if (!compose_.shown()) compose_.show(mainClip());
  view->setList(ChipAnswers::rows(entries), num3, num4, num5);
}

void CardTreatingController::composeAction(const std::string& chipId, bool useSuper, int coins) {
  const uint64_t opening = composeOpening_;
  platform::WeakRef<CardTreatingController> self(this);
  model().composeReq(chipId, useSuper, coins, [self, opening](const Json&) {
    auto& m = model();
    // The compose is done on the server: its coins leave the profile and
    // its card is announced, whatever became of the screen.
    auto& profile = user::UserInfo::getInstance();
    // The amount is the model's gold at the time of the answer, not the coins argument of this
    // action.
    profile.updateUserCoins(platform::minus32(profile.userInfoVo.Coins, m.gold));
    // An id for which the factory returns no card gives no banner, but the coins are still taken
    // and the list still reloads.
    if (auto card = factory::VoFactory::getInstance().getCardVo(m.composeCardId))
      guide::GuideMessageController::getInstance().scrollAlert(std::any(card), platform::Json(1),
                                                               guide::GuideMessage::CARD);
    CardTreatingController* c = self.get();
    if (!c || c->composeOpening_ != opening || !c->compose_) return;
    c->requestChipList();
  });
}

void CardTreatingController::composeCloseAction() {
  ComposeMainView* view = compose_.get();
  if (!view) return;
  view->dispose();
  compose_.release();
  ++composeOpening_;
}

// ---- decompose

void CardTreatingController::openDecomposeView() {
  if (!decompose_) {
    ++decomposeOpening_;
    decompose_.make()->setContainer(this);
  }
  // The view is kept between openings and may still be on the display, so it is taken off before
  // it is shown again.
  decompose_.hide();
  decompose_.show(mainClip());
  model().getUserCardGroup();
}

void CardTreatingController::decomposeChoiceCardAction(const CardPtr& card) {
  if (!picker_) picker_.make()->setContainer(this);
  // The card already chosen goes in as the picker's selection; with no card the selection is an
  // empty list, not a null pointer.
  auto selected = std::make_shared<std::vector<std::any>>();
  if (card) selected->push_back(std::any(card));
  picker_.get()->setSlectedVo(selected, false, 2);
  // The opening count guards against a replaced screen, the listing count against an older request
  // for the same one: after two quick taps with listings 4 and 5, the answer to 4 is dropped.
  const uint64_t opening = decomposeOpening_, listing = ++listing_;
  platform::WeakRef<CardTreatingController> self(this);
  model().getUserCards([self, opening, listing](const Json& answer) {
    CardTreatingController* c = self.get();
    if (!c || c->decomposeOpening_ != opening || c->listing_ != listing || !c->decompose_) return;
    c->getUserCardsRes(answer);
  });
}

void CardTreatingController::getUserCardsRes(const Json& answer) {
  upgrade::SelectView* picker = picker_.get();
  if (!picker) return;
  // The filter uses the model's cardIds as they stand when the answer arrives, not when the list
  // was asked for.
  const std::vector<CardPtr> list = ChipAnswers::decomposable(answer, model().cardIds);
  picker_.hide();
  picker_.show(mainClip());
  picker->setInfos(std::make_shared<std::vector<std::any>>(list.begin(), list.end()), card::ItemManager::CARD, 1);
  picker->setDecomposeTips();
}

void CardTreatingController::setStrengItemAction(const upgrade::SelectView::Picked& picked) {
  // The pointer form of any_cast gives null for a record of another type instead of throwing, so
  // such a pick is ignored, as is an empty card.
  const CardPtr* card = std::any_cast<CardPtr>(&picked.record);
  if (!card || !*card) return;
  if (DecomposeMainView* view = decompose_.get()) view->setDecomposeItem(*card);
}

void CardTreatingController::closeSelectViewAction() { picker_.hide(); }

void CardTreatingController::decomposeAction(const CardPtr& card) {
  if (!card) {
    dialog::DialogController::getInstance().showTip(config::LanConfig::get("noDecomposeCard"));
    return;
  }
  const uint64_t opening = decomposeOpening_;
  platform::WeakRef<CardTreatingController> self(this);
  // Hiding the decompose screen does not change its count, so a result that arrives after
  // closeDecomposeAction still shows; after decomposeSetNullAction it does not.
  model().decomposeReq(card->UserCardId, [self, opening](const Json& answer) {
    CardTreatingController* c = self.get();
    if (!c || c->decomposeOpening_ != opening || !c->decompose_) return;
    const DecomposeResult r = ChipAnswers::decompose(answer);
    c->decomposeRes(r.gains, r.perfect);
  });
}

void CardTreatingController::decomposeRes(const std::vector<ChipGain>& gains, bool perfect) {
  DecomposeResultView* result = result_.make();
  result->setContainer(this);
  // The clip is made on first use and kept. The lookup goes by class name and may yield nothing,
  // in which case it is tried again at the next decomposition.
  if (!anim_) {
    animOff_ = res::DecomposeClips::effect(decomposeAnimClass);
    anim_ = animOff_.get();
  }
  platform::MovieClip* clip = anim_.get();
  // The chips are filled in before the animation starts, so showResult only has to put the
  // finished screen up.
  result->setChips(gains, perfect);
  // Without its animation the result shows at once: a decomposition the
  // server made is never shown as nothing.
  if (!clip) return showResult();
  // The clip is reused, so the listener of an earlier run goes first; otherwise one COMPLETE would
  // show the result twice.
  clip->removeListenersOf(this);
  clip->addEventListener(
      platform::Event::COMPLETE, [this](platform::Event&) { decomposeAnimComplete(); }, false, 0, this);
  clip->gotoAndPlay(1);
  resource::Sounds::playSound(resource::Sounds::SOUND_DICOMPOSE);
  if (platform::DisplayObjectContainer* main = mainClip()) {
    // When animOff_ is empty the clip already sits in a display list, so it is added again by
    // pointer without passing ownership.
    if (animOff_)
      main->addChild(std::move(animOff_));
    else
      main->addChild(static_cast<platform::DisplayObject*>(clip));
  }
}

void CardTreatingController::showResult() {
  // The card has been used up on the server, so it must not stay in the slot to be decomposed
  // again.
  if (DecomposeMainView* view = decompose_.get()) view->clearCard();
  result_.hide();
  result_.show(mainClip());
  if (const auto& guide = currentHooks().cardChipGuide) guide();
}

void CardTreatingController::takeAnimOff() {
  platform::MovieClip* clip = anim_.get();
  if (!clip) return;
  clip->stop();
  clip->removeListenersOf(this);
  // removeChild hands ownership back, which keeps the clip for the next run. If animOff_ already
  // holds it, nothing is moved.
  if (!animOff_ && clip->parent())
    animOff_.reset(static_cast<platform::MovieClip*>(clip->parent()->removeChild(clip).release()));
}

// This runs inside the clip's own event; takeAnimOff takes the clip back instead of destroying it,
// so it survives the dispatch.
void CardTreatingController::decomposeAnimComplete() {
  showResult();
  takeAnimOff();
}

void CardTreatingController::decomposeCloseAction() {
  DecomposeResultView* result = result_.get();
  if (!result) return;
  result_.hide();
  result->clearCards();
}

void CardTreatingController::closeDecomposeAction() {
  decompose_.hide();
  if (DecomposeMainView* view = decompose_.get()) view->clearCard();
}

void CardTreatingController::decomposeSetNullAction() {
  // The three close steps need the views, so they come before the dispose and release calls below.
  closeDecomposeAction();
  decomposeCloseAction();
  closeSelectViewAction();
  if (DecomposeMainView* view = decompose_.get()) view->dispose();
  if (DecomposeResultView* result = result_.get()) result->dispose();
  if (upgrade::SelectView* picker = picker_.get()) picker->setNull();
  takeAnimOff();
  // The clip's own frame script may be what led here.
  if (animOff_)
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(animOff_)));
  // Already empty if a runtime took the clip for later release; without a runtime the clip is
  // destroyed here.
  animOff_.reset();
  anim_.reset();
  decompose_.release();
  result_.release();
  picker_.release();
  ++decomposeOpening_;
}

// Screens that are held but off the stage are not updated.
void CardTreatingController::update() {
  if (upgrade::SelectView* p = picker_.get(); p && p->stage()) p->update();
  if (ComposeMainView* v = compose_.get(); v && v->stage()) v->update();
}

}  // namespace card::treating

/*
 * Fills one deck from the player's cards and runes, keeps its screen ready on or off the display,
 * and sends the finished deck out. EditMainController calls init, then setDeployGroup to load a
 * deck and showEditCard to raise the screen; taps pass from toggleItem to place, and saveEdit
 * picks its save path by isFromPeakArena. The screen has one owner at a time: offscreen_ while it
 * is off the display, the main movie while it is on, with editView as the weak reference for both
 * states. closeDeployView takes the screen back and clears the deck; setNull gives the screen up.
 */
#include "card/controller/cardGroup/DeployController.h"

#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/cardGroup/DeployView.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/app/Runtime.h"
#include "ria/utils/HookRegistry.h"

namespace card::cardGroup {

namespace {
using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;
}  // namespace

const ria::ActionTable<DeployController>& DeployController::actions() {
  static const ria::ActionTable<DeployController> table{
      RIA_OP(editUserCardAction),   RIA_OP(editUserRuneAction),        RIA_OP(saveEditAction),
      RIA_OP(returnMainViewAction), RIA_OP(showDetailAction),          RIA_OP(closeDetailAction),
      RIA_OP(callMainViewAction),   RIA_OP(callShowCurCardViewAction),
  };
  return table;
}

DeployController::DeployController() = default;
DeployController::~DeployController() = default;

void DeployController::init() {
  // The weak reference is empty again after setNull, so a later init builds a new screen, while a
  // call in between keeps the existing one wherever it is.
  if (editView) return;
  offscreen_ = std::make_unique<DeployView>(deck);
  offscreen_->setContainer(this);
  editView = offscreen_.get();
}

void DeployController::showEditCard() {
  DeployView* view = editView.get();
  platform::DisplayObjectContainer* main = util::MainClip::get();
  if (!view || !main) return;
  // The first showing after init or closeDeployView moves ownership to the main movie. On a repeat
  // offscreen_ is already empty, so the raw pointer is passed instead.
  if (offscreen_)
    main->addChild(std::move(offscreen_));
  else
    main->addChild(view);
  if (guide::NewCardGuideOne::guideIsActive)
    guide::NewCardGuideOne::getInstance().guide(4);
  else if (guide::NewCardGuideTwo::guideIsActive)
    guide::NewCardGuideTwo::getInstance().guide(4);
}

card::ItemBase* DeployController::getCurrentMaxCard() const {
  DeployView* view = editView.get();
  return view ? view->getCurrentMaxCard() : nullptr;
}

void DeployController::imitateCardClick(util::SlideEvent& event) {
  DeployView* view = editView.get();
  if (view && view->editSlide()) view->editSlide()->dispatchEvent(event);
}

platform::DisplayObject* DeployController::saveBtn() const {
  DeployView* view = editView.get();
  return view ? view->control("btn_saveEditButton") : nullptr;
}

void DeployController::showDetailAction() {
  if (platform::DisplayObjectContainer* main = util::MainClip::get()) card::ItemSkillView::addTo(*main);
}

void DeployController::update() {
  DeployView* view = editView.get();
  if (view && view->stage()) view->update(platform::Runtime::current().now());
}

namespace {
using ListedHooks = DeployController::Hooks;
// Runs during static initialisation. The accessor is passed rather than the object, and hooks()
// builds its object on first use, so the order in which source files initialise does not matter to
// it.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "DeployController", &DeployController::hooks,
    {
        RIA_HOOK(ListedHooks, costGuide),
        RIA_HOOK(ListedHooks, peakArenaSave),
        RIA_HOOK(ListedHooks, peakArenaReturn),
    });
}  // namespace

DeployController::Hooks& DeployController::hooks() {
  static Hooks h;
  return h;
}

// Replaces the whole set: a hook left empty in h clears the one set before.
void DeployController::setHooks(Hooks h) { hooks() = std::move(h); }

void DeployController::setDeployGroup(std::shared_ptr<CardGroupVo> group, int /*kind*/, int32_t deckType) {
  const auto& profile = user::UserInfo::getInstance().userInfoVo;
  // The limits go in first, because the stored records below pass through the same equip rules as
  // a tap and would otherwise be judged by the previous level and leadership.
  deck.init(profile.Level, profile.LeaderShip);
  currentGroup = std::move(group);
  type = deckType;
  // A null group or a groupId of 0 stands for a new deck, so nothing is loaded.
  if (currentGroup && currentGroup->groupId != 0) {
    deck.clear();
    // A stored record that the rules refuse now is left out and its message is shown, as for a
    // tap. The records are wrapped as the exact shared_ptr types that place tests for, since
    // any_cast does not convert.
    for (const auto& c : currentGroup->cards) place(std::any(c));
    for (const auto& r : currentGroup->runes) place(std::any(r));
  }
  if (DeployView* view = editView.get()) {
    view->setFromPeakArena(isFromPeakArena);
    view->init();
    view->refreshDeck();
  }
}

void DeployController::setUserItem(const std::vector<std::any>& items, int kind) {
  // The list and its kind are kept even without a screen, so userItems and editType answer either
  // way; only the drawing is skipped.
  items_ = items;
  editType_ = kind;
  if (kind == card::ItemManager::RUNE) guide::RuneGuideController::getInstance().advance(7, 8);
  if (kind == card::ItemManager::CARD) guide::CardGuideController::getInstance().advance(12, 13);
  if (DeployView* view = editView.get()) view->setEditItem(items, kind);
}

bool DeployController::place(const std::any& item) {
  // An item that holds neither pointer type keeps this value and so ends as refused, never as
  // placed.
  DeployDeck::Refusal refusal = DeployDeck::Refusal::NoSlot;
  const card::CardVo* card = nullptr;
  if (const auto* c = std::any_cast<CardPtr>(&item)) {
    card = c->get();
    refusal = deck.equipCard(*c);
    if (refusal == DeployDeck::Refusal::None) guide::CardGuideController::getInstance().advance(14, 15);
  } else if (const auto* r = std::any_cast<RunePtr>(&item)) {
    refusal = deck.equipRune(*r);
    if (refusal == DeployDeck::Refusal::None) guide::RuneGuideController::getInstance().advance(8, 9);
  }
  if (refusal == DeployDeck::Refusal::None) {
    resource::Sounds::playSound(resource::Sounds::CARD_OPERATE);
    return true;
  }
  // An empty text means a silent refusal. For a rune the card argument is still null here.
  const std::string text = deck.refusalText(refusal, card);
  if (text.empty()) return false;
  auto& dialogs = dialog::DialogController::getInstance();
  if (refusal == DeployDeck::Refusal::TooManyCopies)
    dialogs.showTip(text);
  else
    dialogs.showInfo(text);
  return false;
}

bool DeployController::toggleItem(const std::any& item) {
  // The match is by UserCardId and not by pointer, so a record from a newly fetched list still
  // finds its card in the deck. A first tap on card 7 places it, the next finds the id and takes
  // it out.
  if (const auto* c = std::any_cast<CardPtr>(&item); c && *c && deck.hasCard((*c)->UserCardId)) {
    const bool out = deck.dischargeCard((*c)->UserCardId);
    if (out) guide::CardGuideController::getInstance().advance(13, 14);
    return out;
  }
  if (const auto* r = std::any_cast<RunePtr>(&item); r && *r && deck.hasRune((*r)->UserRuneId))
    return deck.dischargeRune((*r)->UserRuneId);
  return place(item);
}

void DeployController::saveEdit() {
  const auto check = deck.checkSave();
  // The cost lesson is asked only when cost is the failed check. If it returns true, both the
  // message and the save are skipped; with no hook, or on false, the usual message follows.
  if (check == DeployDeck::SaveCheck::OverCost && hooks().costGuide && hooks().costGuide()) return;
  if (check != DeployDeck::SaveCheck::Ok) {
    dialog::DialogController::getInstance().showInfo(DeployDeck::saveText(check));
    return;
  }
  if (isFromPeakArena)
    editPeakArenaGroupAction(deck._cardVos, deck._runeVos);
  else
    editGroupAction(deck._cardVos, deck._runeVos);
}

void DeployController::returnMainView() {
  if (isFromPeakArena)
    callShowCurCardViewAction();
  else
    callMainViewAction();
}

void DeployController::editUserCardAction() { CardEditModel::getInstance().getUserCard(); }

void DeployController::editUserRuneAction() { CardEditModel::getInstance().getUserRunes(); }

void DeployController::callMainViewAction() { EditMainController::getInstance().callMainViewAction(); }

void DeployController::callShowCurCardViewAction() {
  if (hooks().peakArenaReturn) hooks().peakArenaReturn();
}

void DeployController::editGroupAction(const std::vector<CardPtr>& cards, const std::vector<RunePtr>& runes) {
  if (cards.empty()) return;
  // A new deck goes out with group id 0 and an empty name. The rune list may be empty, the card
  // list may not.
  CardEditModel::getInstance().installCardReq(currentGroup ? currentGroup->groupId : 0, joinIds(userCardIds(cards)),
                                              joinIds(userRuneIds(runes)), type,
                                              currentGroup ? currentGroup->Name : "");
}

void DeployController::editGroupRes(int32_t groupId) {
  // The id comes from the answer and not from currentGroup, which is null or has id 0 for a new
  // deck.
  CardEditModel::getInstance().setDefaultGroup(groupId);
  if (guide::NewCardGuideOne::guideIsActive)
    guide::NewCardGuideOne::getInstance().guide(6);
  else if (guide::NewCardGuideTwo::guideIsActive)
    guide::NewCardGuideTwo::getInstance().guide(6);
}

void DeployController::editPeakArenaGroupAction(const std::vector<CardPtr>& cards, const std::vector<RunePtr>& runes) {
  if (cards.empty()) return;
  if (hooks().peakArenaSave) hooks().peakArenaSave(joinIds(userCardIds(cards)), joinIds(userRuneIds(runes)));
}

void DeployController::closeDeployView() {
  DeployView* view = editView.get();
  if (view && !offscreen_ && view->parent()) {
    // The child removed is the view itself, so casting the returned pointer back to DeployView is
    // valid. From here offscreen_ owns it again and showEditCard can reuse it.
    std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
    offscreen_.reset(static_cast<DeployView*>(owned.release()));
  }
  if (view) view->dispose();
  // Only the deck and the list are emptied: currentGroup, type and isFromPeakArena outlive a
  // close.
  deck.clear();
  items_.clear();
}

void DeployController::setNull() {
  // Closing first brings a displayed screen back into offscreen_, so that it can be released
  // below. The view's own setNull must run before editView is reset, while the reference still
  // finds it.
  closeDeployView();
  isFromPeakArena = false;
  currentGroup.reset();
  if (DeployView* view = editView.get()) view->setNull();
  editView.reset();
  // A tap on the screen may still be under way: it goes at the end of the
  // frame.
  if (offscreen_) {
    // Without a runtime there is no end of frame to wait for, and the reset below destroys the
    // screen at once; after the move that reset does nothing.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(offscreen_)));
    offscreen_.reset();
  }
}

}  // namespace card::cardGroup

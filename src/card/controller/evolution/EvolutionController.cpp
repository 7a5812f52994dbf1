/*
 * Runs the card evolution screen with its card picker, skill chooser and result screen. A target
 * and a material are picked from lists, the pair is priced, and then it is previewed, evolved or
 * rerolled through EvolutionModel. The steps share target_, mode_ and targetRole_, which the
 * answer handlers read when the answer comes, not when the request goes out. Handlers that touch a
 * screen are wrapped by live, livePicker or liveChooser, which drop answers whose screen has gone.
 * Since these need view_, initEvoView has to come first.
 */
#include "card/controller/evolution/EvolutionController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/evolution/EvolutionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemManager.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/evolution/EvoResultView.h"
#include "card/view/evolution/EvolutionMainView.h"
#include "card/view/pvp/PvpDeploySkill.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/evolution/EvolutionAnswers.h"
#include "platform/core/Within32.h"

namespace card::evolution {

namespace {

using platform::Json;

EvolutionModel& model() { return EvolutionModel::getInstance(); }
platform::DisplayObjectContainer* mainClip() { return util::MainClip::get(); }
void tip(const char* key) { dialog::DialogController::getInstance().showTip(config::LanConfig::get(key)); }
// Every mode other than MODE_REROLL is requested as an evolution.
int typeOf(int mode) { return mode == EvolutionAnswers::MODE_REROLL ? EvolutionModel::TYPE_REROLL : EvolutionModel::TYPE_EVOLVE; }

}  // namespace

const ria::ActionTable<EvolutionController>& EvolutionController::actions() {
  static const ria::ActionTable<EvolutionController> table{
      RIA_OP(choiceTargetAction),  RIA_OP(choiceStuffAction),     RIA_OP(getGroupVosAction),
      RIA_OP(getItemReqAction),    RIA_OP(setStrengItemAction),   RIA_OP(closeSelectViewAction),
      RIA_OP(previewAction),       RIA_OP(EvoAction),             RIA_OP(rushAction),
      RIA_OP(getSkillsAction),     RIA_OP(refreshSkillAction),    RIA_OP(washSkillAction),
      RIA_OP(closeDeploySkillAction), RIA_OP(closeResultViewAction), RIA_OP(closeAction),
  };
  return table;
}

EvolutionController::EvolutionController() = default;
EvolutionController::~EvolutionController() = default;

// Binds a handler to the present opening of the main view. If a request goes out during opening 1,
// closing raises the number to 2 and reopening to 3, so the late answer is dropped although a view
// exists again.
EvolutionController::Answer EvolutionController::live(Answer handler) {
  const uint64_t opening = opening_;
  platform::WeakRef<EvolutionController> self(this);
  return [self, opening, handler = std::move(handler)](const Json& answer) {
    EvolutionController* c = self.get();
    // The controller is tested before its fields are read. Handlers run only past this line, which
    // is why they use view_ without a check of their own.
    if (!c || c->opening_ != opening || !c->view_) return;
    handler(answer);
  };
}

// Adds the list number to the checks of live: if list 4 is still on its way when list 5 is
// requested, the answer to 4 is dropped and cannot overwrite the newer choice.
EvolutionController::Answer EvolutionController::livePicker(Answer handler) {
  const uint64_t listing = listing_;
  // The plain this is safe to capture here because live calls the handler only while the
  // controller exists.
  return live([this, listing, handler = std::move(handler)](const Json& answer) {
    if (listing_ != listing || !picker_) return;
    handler(answer);
  });
}

// Lets an answer through only while a chooser exists, so skillOffersRes can use chooser_ without a
// check.
EvolutionController::Answer EvolutionController::liveChooser(Answer handler) {
  return live([this, handler = std::move(handler)](const Json& answer) {
    if (!chooser_) return;
    handler(answer);
  });
}

void EvolutionController::initEvoView() {
  // A call while the view is already open keeps the opening number, so answers under way stay
  // valid; the colour, the card group and the mode are still set anew.
  if (!view_) {
    ++opening_;
    view_.make()->setContainer(this);
  }
  model().getEvoColor([this](const Json& answer) { evoColor = EvolutionAnswers::color(answer); });
  model().getCardGroup();
  view_.show(mainClip());
  mode_ = EvolutionAnswers::MODE_EVOLVE;
  view_.get()->setEffect(EvolutionAnswers::MODE_EVOLVE);
}

void EvolutionController::update() {
  // The picker can exist without being on the stage, and is then left alone.
  if (upgrade::SelectView* p = picker_.get(); p && p->stage()) p->update();
}

// Stores the filter and the role before requesting, since the list handler reads them from the
// fields when the answer comes.
void EvolutionController::choiceTargetAction(int mode, const CardPtr& card, bool inDeckOnly) {
  if (!picker_) picker_.make()->setContainer(this);
  inDeckOnly_ = inDeckOnly;
  mode_ = mode;
  target_ = card;
  targetRole_ = true;
  auto selected = std::make_shared<std::vector<std::any>>();
  if (card) selected->push_back(std::any(card));
  picker_.get()->setSlectedVo(selected, false, 2);
  requestTargets();
}

void EvolutionController::requestTargets() {
  // Raised before livePicker is called, because livePicker captures the number; raising it
  // afterwards would make this request's own answer look outdated.
  ++listing_;
  model().getUserCards(livePicker([this](const Json& answer) {
    const auto list = EvolutionAnswers::targets(answer, mode_, evoColor, inDeckOnly_, model().cardIds);
    // An empty list is shown too, so that earlier cards do not stay in the picker beside the tip.
    showList(list);
    if (list.empty()) tip("evoNoLevelCard");
  }));
}

void EvolutionController::choiceStuffAction(const CardPtr& target, int mode, const CardPtr& material) {
  // Makes setStrengItemAction treat the next pick as the material instead of the target.
  targetRole_ = false;
  if (!picker_) picker_.make()->setContainer(this);
  mode_ = mode;
  target_ = target;
  auto selected = std::make_shared<std::vector<std::any>>();
  if (material) selected->push_back(std::any(material));
  picker_.get()->setSlectedVo(selected, false, 1);
  ++listing_;
  model().getUserCards(livePicker([this](const Json& answer) {
    // The material filter needs a target to compare with, so without one the list is emptied.
    if (!target_) return showList({});
    showList(EvolutionAnswers::materials(answer, *target_, mode_, model().cardIds));
  }));
}

void EvolutionController::showList(const std::vector<CardPtr>& list) {
  upgrade::SelectView* picker = picker_.get();
  if (!picker) return;
  picker_.show(mainClip());
  // Each element is wrapped as a CardPtr, the exact type setStrengItemAction asks std::any for; a
  // different pointer type would come back there as no card.
  picker->setInfos(std::make_shared<std::vector<std::any>>(list.begin(), list.end()), card::ItemManager::CARD, 1);
}

// Narrows the target list to the deck and requests it again; getItemReqAction lifts that limit.
// Mode and current target stay as they are.
void EvolutionController::getGroupVosAction(int) {
  inDeckOnly_ = true;
  targetRole_ = true;
  requestTargets();
}

void EvolutionController::getItemReqAction(int) {
  inDeckOnly_ = false;
  targetRole_ = true;
  requestTargets();
}

void EvolutionController::setStrengItemAction(const upgrade::SelectView::Picked& picked) {
  // The pointer form of any_cast yields null for an empty or different record instead of throwing,
  // so such a pick counts as no card and clears the slot.
  const CardPtr* chosen = std::any_cast<CardPtr>(&picked.record);
  CardPtr card = chosen ? *chosen : nullptr;
  EvolutionMainView* view = view_.get();
  if (targetRole_) {
    target_ = card;
    if (view) view->setTarget(card);
    return;
  }
  if (view) view->setStuff(card);
  // A price exists only for a complete pair; until both cards are there, no request is sent.
  if (!target_ || !card) return;
  model().evoGetCoins(typeOf(mode_), target_->UserCardId, card->UserCardId, live([this](const Json& answer) {
                        const EvoPrice price = EvolutionAnswers::price(answer);
                        view_.get()->evoCoins(price.coins, price.skillLevel);
                      }));
}

void EvolutionController::closeSelectViewAction() { picker_.hide(); }

EvoResultView* EvolutionController::makeResult() {
  EvoResultView* result = result_.make();
  result->setContainer(this);
  return result;
}

void EvolutionController::previewAction(const CardPtr& target, const CardPtr& material) {
  if (!target || !material) return;
  model().previewReq(target->UserCardId, material->UserCardId, typeOf(mode_), live([this, target](const Json& answer) {
                       // The current target wins over the one captured with the request, which
                       // serves only when target_ is empty.
                       CardPtr card = target_ ? target_ : target;
                       const EvoSkillResult r = EvolutionAnswers::skillResult(answer);
                       EvoResultView* result = makeResult();
                       // The result screen shows the card as it would be;
                       // the change is undone straight after.
                       const bool reroll = mode_ == EvolutionAnswers::MODE_REROLL;
                       // The card is a shared record changed in place, so both fields are saved
                       // first. A reroll preview of a card with WashTime 2 shows it with 3 and
                       // puts 2 back once the result is on screen.
                       const int32_t evolution = card->Evolution, washTime = card->WashTime;
                       if (reroll)
                         card->WashTime = platform::plus32(washTime, 1);
                       else
                         card->Evolution = 1;
                       result->setResult(r.skillNew, r.skillLevel, card, true);
                       result_.show(mainClip());
                       card->WashTime = washTime;
                       card->Evolution = evolution;
                     }));
}

void EvolutionController::takeCoins(int32_t coins) {
  auto& profile = user::UserInfo::getInstance();
  // Subtracts the cost from the balance held locally: 500 coins and a cost of 120 leave 380.
  profile.updateUserCoins(platform::minus32(profile.userInfoVo.Coins, coins));
}

void EvolutionController::EvoAction(const CardPtr& target, const CardPtr& material) {
  if (!target || !material) return;
  // The screen part of the answer is wrapped by live and kept apart from the payment, which must
  // be booked whether or not the screen is still open.
  const Answer apply = live([this, target](const Json& answer) {
    CardPtr card = target_ ? target_ : target;
    const EvoSkillResult r = EvolutionAnswers::skillResult(answer);
    EvoResultView* result = makeResult();
    card->Evolution = 1;
    view_.get()->clearCards();
    view_.get()->clearText();
    result->setResult(r.skillNew, r.skillLevel, card);
    result_.show(mainClip());
  });
  // Coins are taken before apply runs its checks. Moving takeCoins into apply would leave the
  // local balance too high when the player closes the screen before the answer.
  model().evolution(target->UserCardId, material->UserCardId, [this, apply](const Json& answer) {
    takeCoins(EvolutionAnswers::skillResult(answer).coins);
    apply(answer);
  });
}

void EvolutionController::rushAction(const CardPtr& target, const CardPtr& material) {
  if (!target || !material) return;
  const Answer apply = live([this, target](const Json& answer) { rushRes(answer, target_ ? target_ : target); });
  // Books the cost outside the guarded part, as EvoAction does.
  model().rushSkill(target->UserCardId, material->UserCardId, [this, apply](const Json& answer) {
    takeCoins(EvolutionAnswers::skillResult(answer).coins);
    apply(answer);
  });
}

// Shared end of rushAction and washSkillAction. It uses view_ unchecked, so it may only be called
// from a handler wrapped by live.
void EvolutionController::rushRes(const Json& answer, const CardPtr& card) {
  const EvoSkillResult r = EvolutionAnswers::skillResult(answer);
  EvoResultView* result = makeResult();
  card->WashTime = platform::plus32(card->WashTime, 1);
  // The old skills show beside the new ones; then the card takes them.
  result->setResult(r.skillNew, r.skillLevel, card);
  EvolutionMainView* view = view_.get();
  view->clearCards();
  view->clearText();
  // Clearing empties the slots, so the card is put back afterwards and stays the target for
  // another reroll; EvoAction leaves the slots empty.
  view->setTarget(card);
  result_.show(mainClip());
}

void EvolutionController::getSkillsAction(int userCardId, int materialUserCardId) {
  // The chooser is made before the request because liveChooser drops the answer if there is none;
  // it is first shown when the offers arrive.
  pvp::PvpDeploySkill* chooser = chooser_.make(pvp::PvpDeploySkill::TYPE_EVOLUTION);
  chooser->setContainer(this);
  EvolutionMainView* view = view_.get();
  chooser->setCurrentCard(view ? view->currentTarget : target_, materialUserCardId);
  model().getSkills(userCardId, liveChooser([this](const Json& answer) { skillOffersRes(answer); }));
}

void EvolutionController::skillOffersRes(const Json& answer) {
  // On top, also when it is there already.
  chooser_.hide();
  chooser_.show(mainClip());
  // New offers cost nothing here, so no question comes before a refresh.
  chooser_.get()->setSkills(EvolutionAnswers::skillOffers(answer), 0, -1);
}

void EvolutionController::refreshSkillAction(const CardPtr& card, int) {
  if (!card) return;
  // The new offers refill the chooser that is already open, through the same handler as the first
  // ones.
  model().refreshSkills(card->UserCardId, liveChooser([this](const Json& answer) { skillOffersRes(answer); }));
}

void EvolutionController::washSkillAction(int userCardId, int materialUserCardId, int skillId) {
  // Read now because the chooser may be gone when the answer comes, and the handler itself closes
  // it before it needs the card.
  const CardPtr fallback = chooser_ ? chooser_.get()->currentVo() : nullptr;
  const Answer apply = live([this, fallback](const Json& answer) {
    closeDeploySkillAction();
    CardPtr card = target_ ? target_ : fallback;
    if (card) rushRes(answer, card);
  });
  model().setWashSkill(userCardId, materialUserCardId, skillId, [this, apply](const Json& answer) {
    takeCoins(EvolutionAnswers::skillResult(answer).coins);
    apply(answer);
  });
}

// Disposes of the chooser and lets go of it, so that offers still on their way are dropped by
// liveChooser. A second call finds none and does nothing.
void EvolutionController::closeDeploySkillAction() {
  pvp::PvpDeploySkill* chooser = chooser_.get();
  if (!chooser) return;
  chooser->dispose();
  chooser_.release();
}

void EvolutionController::closeResultViewAction() { result_.hide(); }

void EvolutionController::closeAction() {
  EvolutionMainView* view = view_.get();
  // Without an open view there is nothing to undo, and the opening number stays unchanged.
  if (!view) return;
  view->dispose();
  view_.release();
  if (upgrade::SelectView* p = picker_.get()) p->setNull();
  picker_.release();
  // Answers still on their way belong to the screen that went.
  ++opening_;
}

}  // namespace card::evolution

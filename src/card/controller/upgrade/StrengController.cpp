/*
 * Strengthens one card or rune by consuming others, with each kind value other than CARD treated
 * as runes. The main view and the picker take turns: a list answer from the model shows the picker
 * and hides the main view, and the choice made there brings the main view back. Each new choice
 * gives a coin estimate, worked out here for cards and asked from the server for runes. Preview
 * and start both go through the model, and their answers come back to the result methods at the
 * end, which show a result view and record what it showed in result_.
 */
#include "card/controller/upgrade/StrengController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/model/cardGroup/UserCards.h"
#include "card/model/upgrade/UpgradeModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemManager.h"
#include "card/view/upgrade/CardStrengResult.h"
#include "card/view/upgrade/RuneStrengResult.h"
#include "card/view/upgrade/StrengView.h"
#include "platform/core/Value.h"

namespace card::upgrade {

namespace {

// Cut toward zero into 32 bits; out-of-range sums from odd answers stop at
// the ends instead of being undefined.
int32_t cut(double v) {
  // NaN passes through clamp unchanged and converting it to an integer is undefined, so it becomes
  // 0 first. Otherwise -2.7 gives -2 and 3000000000 gives 2147483647.
  if (std::isnan(v)) return 0;
  v = std::trunc(v);
  v = std::clamp(v, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(v);
}

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

// Entries of another type and null pointers are left out without notice, so callers check the
// result for emptiness before they send anything.
template <class T>
std::vector<std::shared_ptr<T>> recordsOf(const std::vector<std::any>& items) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& i : items)
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&i); p && *p) out.push_back(*p);
  return out;
}

// Materials are consumed, so each must still be one the latest list
// offered, and a card locked in the meantime is never sent.
bool stillOffered(const std::vector<CardPtr>& materials) {
  const auto& offered = UpgradeModel::getInstance().freeCards;
  for (const auto& m : materials) {
    if (m->Lock == 1) return false;
    // Cards are matched by UserCardId, not by pointer, so a record taken from an earlier list
    // still counts if the latest list has that id.
    if (std::none_of(offered.begin(), offered.end(), [&](const CardPtr& o) { return o->UserCardId == m->UserCardId; }))
      return false;
  }
  // An empty choice also ends here with true; startStrengAction rules that out before it asks.
  return true;
}

// For runes being in the latest list is the whole test; there is no lock to look at.
bool stillOffered(const std::vector<RunePtr>& materials) {
  const auto& offered = UpgradeModel::getInstance().freeRunes;
  for (const auto& m : materials)
    if (std::none_of(offered.begin(), offered.end(), [&](const RunePtr& o) { return o->UserRuneId == m->UserRuneId; }))
      return false;
  return true;
}

}  // namespace

const ria::ActionTable<StrengController>& StrengController::actions() {
  static const ria::ActionTable<StrengController> table{
      RIA_OP(getItemReqAction),    RIA_OP(getGroupVosAction),      RIA_OP(setSelectedMaterialAction),
      RIA_OP(setStrengItemAction), RIA_OP(closeSelectViewAction),  RIA_OP(closeStrengViewAction),
      RIA_OP(closeResultAction),   RIA_OP(returnStrengViewAction),
  };
  return table;
}

StrengController::StrengController() = default;
StrengController::~StrengController() = default;

namespace {
platform::DisplayObjectContainer* mainClip() { return util::MainClip::get(); }

// Each any holds a shared_ptr of exactly this type, and readers must name the same type in
// any_cast or they get nothing.
template <class T>
std::vector<std::any> asAny(const std::vector<std::shared_ptr<T>>& list) {
  return std::vector<std::any>(list.begin(), list.end());
}
}  // namespace

// The share of a material's experience that counts: colour 1 gives 0.6, colour 5 gives all of it.
// A colour outside 1 to 5 gives 0, so such a material adds nothing to the estimate.
double StrengController::cardExpRatio(int32_t color) {
  static constexpr double kRatio[] = {0.6, 0.7, 0.8, 0.9, 1.0};
  return color >= 1 && color <= 5 ? kRatio[color - 1] : 0;
}

// Coins per point of experience, chosen by the colour of the target, not of the materials. An
// unknown colour makes the estimate 0.
int32_t StrengController::cardCoins(int32_t color) {
  static constexpr int32_t kCoins[] = {2, 3, 5, 8, 10};
  return color >= 1 && color <= 5 ? kCoins[color - 1] : 0;
}

// With a target of colour 3, a 10 percent bonus and one material of colour 2 holding 100 + 50
// experience, 150 * 1.1 * 0.7 is 115.5, cut to 115; times 5 coins is 575, shown as 570.
int32_t StrengController::cardCoinEstimate(const card::CardVo& target, const std::vector<CardPtr>& materials,
                                           double bonusPercent) {
  if (materials.empty()) return 0;
  int32_t exp = 0;
  for (const auto& m : materials) {
    if (!m) continue;
    // The running total is cut after each material, so fractions never add up: two materials worth
    // 115.5 each give 230, not 231.
    exp = cut(exp + (double(m->Exp) + double(m->BaseExp)) * (1 + bonusPercent / 100) * cardExpRatio(m->Color));
  }
  // The product is formed as a double and then limited, so a large total cannot overflow 32 bits.
  const int32_t coins = cut(double(cardCoins(target.Color)) * exp);
  // Integer division drops the last digit, so anything below 10 coins becomes 0.
  return coins / 10 * 10;
}

double StrengController::strengExpAdd() const {
  // A player outside any legion gets a data without the field: no bonus.
  return platform::toNumber(platform::member(legionInfo, "StrengExpAdd"));
}

void StrengController::init(int kind) {
  if (!view_) {
    // The profile handler is added only together with a new view, so calling init again, as
    // returnStrengViewAction does, does not register it twice. setNull removes it.
    view_.make()->setContainer(this);
    // The coin figure follows the profile.
    user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json&) {
      if (StrengView* v = view_.get()) v->setUserInfo(user::UserInfo::getInstance().userInfoVo);
    });
  }
  if (!picker_) picker_.make()->setContainer(this);
  auto& model = UpgradeModel::getInstance();
  model.getLegionInfo();
  addStrengView();
  model.getUserCardGroup();
  view_.get()->init(kind);
  view_.get()->setUserInfo(user::UserInfo::getInstance().userInfoVo);
}

void StrengController::addStrengView() {
  view_.show(mainClip());
  guide::StrengGuideController::getInstance().advance(7, 8);
}

void StrengController::returnStrengViewAction(int kind) {
  // The main view is set up again before the result goes, and init asks for the legion bonus and
  // the decks anew.
  init(kind);
  if (kind == card::ItemManager::CARD)
    cardResult_.hide();
  else
    runeResult_.hide();
}

void StrengController::callSlectedViewAction(const SelectView::List& selected, bool isMaterial, int kind,
                                             card::ItemBase* target) {
  SelectView* picker = picker_.make();
  picker->setContainer(this);
  // The target's record is passed on only when materials are being chosen; when the target itself
  // is chosen there is nothing to hand over.
  if (isMaterial && target) picker->strengItem = target->getData();
  picker->setSlectedVo(selected, isMaterial, 0);
  // The picker is not shown yet: that waits for the list, which comes in through setItemInfos.
  getItemReqAction(kind);
}

void StrengController::getItemReqAction(int kind) {
  if (kind == card::ItemManager::CARD)
    UpgradeModel::getInstance().getUserCards();
  else
    UpgradeModel::getInstance().getUserRunes();
}

void StrengController::setItemInfos(const std::vector<std::any>& list, int kind) {
  SelectView* picker = picker_.get();
  if (!picker) return;
  // A new list is built because the deck records go in front; the caller's list stays as it was.
  // For materials nothing is added, so only the records passed in can be picked.
  auto shown = std::make_shared<std::vector<std::any>>();
  // A target may be a card or rune that stands in a deck; those come first.
  if (!picker->isMaterial) {
    const auto& model = UpgradeModel::getInstance();
    *shown = kind == card::ItemManager::CARD ? asAny(model.groupCardVos) : asAny(model.groupRuneVos);
  }
  shown->insert(shown->end(), list.begin(), list.end());
  picker->setInfos(shown, kind, 0);
  picker_.show(mainClip());
  // This comes last because it also clears the picker's strengItem: the target is still there
  // while setInfos runs and gone afterwards.
  closeStrengViewAction();
}

// Switches the open picker to the records standing in decks. They are taken from the model as it
// is, without a request.
void StrengController::getGroupVosAction(int kind) {
  SelectView* picker = picker_.get();
  if (!picker) return;
  const auto& model = UpgradeModel::getInstance();
  picker->setInfos(std::make_shared<std::vector<std::any>>(kind == card::ItemManager::CARD ? asAny(model.groupCardVos)
                                                                                           : asAny(model.groupRuneVos)),
                   kind, 0);
}

void StrengController::setSelectedMaterialAction(const SelectView::List& list) {
  // The choice is set before the view is shown again. The picker is not hidden here;
  // closeSelectViewAction does that.
  if (StrengView* v = view_.get()) v->setSelectedItems(list);
  addStrengView();
}

void StrengController::setStrengItemAction(const SelectView::Picked& picked) {
  if (StrengView* v = view_.get()) v->setStrengItem(picked.record);
  addStrengView();
}

void StrengController::closeSelectViewAction() { picker_.hide(); }

void StrengController::closeStrengViewAction() {
  view_.hide();
  if (SelectView* picker = picker_.get()) picker->strengItem.reset();
}

void StrengController::closeResultAction(int kind) {
  if (kind == card::ItemManager::CARD)
    cardResult_.hide();
  else
    runeResult_.hide();
}

void StrengController::setStrengedItemAction(const std::any& item, int kind) {
  StrengView* v = view_.get();
  if (!v) return;
  // The materials have been used up, so they leave the view whether or not the target can go on.
  v->disposeMaterial();
  // An item goes back in as the next target; an empty one means the card or rune is at its highest
  // level, and the player gets a tip instead.
  if (item.has_value()) return v->setStrengItem(item);
  dialog::DialogController::getInstance().showTip(
      config::LanConfig::get(kind == card::ItemManager::CARD ? "card_strengMax" : "rune_strengMax"));
}

void StrengController::showEstimate(int32_t coins) {
  // The figure is kept even while there is no view to show it.
  estimate_ = coins;
  if (StrengView* v = view_.get()) v->setFree(coins);
}

void StrengController::update() {
  if (StrengView* v = view_.get(); v && v->stage()) v->update();
  if (SelectView* p = picker_.get(); p && p->stage()) p->update();
}

void StrengController::reset() {
  if (SelectView* p = picker_.get()) p->reset();
}

void StrengController::setNull() {
  // The handler captures this, so it is removed before the views it serves are released. The next
  // init finds no view and registers it again.
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  if (StrengView* v = view_.get()) v->setNull();
  if (SelectView* p = picker_.get()) p->setNull();
  if (CardStrengResult* r = cardResult_.get()) r->setNull();
  if (RuneStrengResult* r = runeResult_.get()) r->setNull();
  view_.release();
  picker_.release();
  cardResult_.release();
  runeResult_.release();
}

void StrengController::strengCardFreeCountAction(const CardPtr& target, const std::vector<CardPtr>& materials) {
  // The card estimate needs no answer from the server, so it has no ticket and cannot arrive late.
  showEstimate(target ? cardCoinEstimate(*target, materials, strengExpAdd()) : 0);
}

void StrengController::strengRuneFreeAction(const RunePtr& target, const std::vector<RunePtr>& materials) {
  // Each change of the choice makes every estimate still under way stale.
  const uint64_t ticket = ++runeTicket_;
  // The ticket is drawn before this test so that clearing the choice counts as a change too: a
  // request under ticket 1 is pending, clearing takes ticket 2 and shows 0, and the answer to 1 no
  // longer matches in runeFreeRes.
  if (!target || materials.empty()) {
    showEstimate(0);
    return;
  }
  UpgradeModel::getInstance().strengRuneEstimate(target->UserRuneId,
                                                 cardGroup::joinIds(cardGroup::userRuneIds(materials)), ticket);
}

void StrengController::runeFreeRes(uint64_t ticket, int32_t coins) {
  if (ticket != runeTicket_) return;
  showEstimate(coins);
}

void StrengController::strengPreviewAction(const std::any& target, const std::vector<std::any>& materials, int kind) {
  auto& model = UpgradeModel::getInstance();
  if (kind == card::ItemManager::CARD) {
    const auto* t = std::any_cast<CardPtr>(&target);
    auto ms = recordsOf<card::CardVo>(materials);
    // A target of the wrong type, an empty target or no usable material sends nothing. The
    // materials are not checked against the latest list, since a preview does not consume them.
    if (t && *t && !ms.empty()) model.strengCardPreview(*t, cardGroup::joinIds(cardGroup::userCardIds(ms)));
  } else {
    const auto* t = std::any_cast<RunePtr>(&target);
    auto ms = recordsOf<card::RuneVo>(materials);
    if (t && *t && !ms.empty()) model.strengRunePreview(*t, cardGroup::joinIds(cardGroup::userRuneIds(ms)));
  }
}

// False means nothing was sent. True means only that the request went out; the outcome arrives
// later in cardStrengResult or runeStrengResult.
bool StrengController::startStrengAction(const std::any& target, const std::vector<std::any>& materials, int kind) {
  auto& model = UpgradeModel::getInstance();
  if (kind == card::ItemManager::CARD) {
    const auto* t = std::any_cast<CardPtr>(&target);
    auto ms = recordsOf<card::CardVo>(materials);
    if (!t || !*t || ms.empty() || !stillOffered(ms)) return false;
    model.cardUpgrade(*t, cardGroup::joinIds(cardGroup::userCardIds(ms)));
    return true;
  }
  const auto* t = std::any_cast<RunePtr>(&target);
  auto ms = recordsOf<card::RuneVo>(materials);
  if (!t || !*t || ms.empty() || !stillOffered(ms)) return false;
  model.runeUpgrade(*t, cardGroup::joinIds(cardGroup::userRuneIds(ms)));
  return true;
}

// The result view writes the answer's level and experience into the record
// it shows: a copy for a preview, the target itself for a real result.
void StrengController::cardPreviewRes(const CardPtr& card, int32_t level, int32_t exp) {
  if (!card) return;
  CardPtr copy = card->clone();
  CardStrengResult* view = cardResult_.make();
  view->setContainer(this);
  cardResult_.show(mainClip());
  view->showResult(copy, level, exp);
  view->setPreview(true);
  // Recorded after showResult has written the new level into the copy, so isTopLevel answers for
  // the level shown and not for the one before.
  result_ = Result{std::any(copy), level, exp, true, copy->isTopLevel()};
}

void StrengController::runePreviewRes(const RunePtr& rune, int32_t level, int32_t exp) {
  if (!rune) return;
  RunePtr copy = rune->clone();
  RuneStrengResult* view = runeResult_.make();
  view->setContainer(this);
  runeResult_.show(mainClip());
  view->showRes(copy, level, exp);
  view->setPreview(true);
  // As with cards, the copy carries the previewed level by now, and the player's own rune is
  // unchanged.
  result_ = Result{std::any(copy), level, exp, true, copy->isTopLevel()};
}

void StrengController::cardStrengResult(const CardPtr& card, int32_t level, int32_t exp) {
  if (!card) return;
  CardStrengResult* view = cardResult_.make();
  view->setContainer(this);
  cardResult_.show(mainClip());
  view->showResult(card, level, exp);
  // Here the target itself was written to, so whoever shares this record sees the new level and
  // experience as well.
  result_ = Result{std::any(card), level, exp, false, card->isTopLevel()};
  // The materials behind the last estimate are spent, so the figure goes back to 0. A preview
  // leaves it standing, because the choice is still open.
  showEstimate(0);
}

void StrengController::runeStrengResult(const RunePtr& rune, int32_t level, int32_t exp) {
  if (!rune) return;
  RuneStrengResult* view = runeResult_.make();
  view->setContainer(this);
  runeResult_.show(mainClip());
  view->showRes(rune, level, exp);
  result_ = Result{std::any(rune), level, exp, false, rune->isTopLevel()};
  // This clears the figure only; runeTicket_ stays as it is.
  showEstimate(0);
}

}  // namespace card::upgrade

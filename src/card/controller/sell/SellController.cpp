/*
 * Drives the sell screen and its picker, which share the main movie, and guards the sale with a
 * pair of counters. Each change of the choice raises valueTicket_, and only the answer carrying
 * that number moves valueFor_ up to it; the two being equal is what lets sellAction send. The
 * model makes the requests and its answers come back through the methods ending in Res,
 * saleValutReturn and sellSucceed. init has to run before the screens can show, and setNull ends
 * what it began.
 */
#include "card/controller/sell/SellController.h"

#include "card/controller/upgrade/UpgradeController.h"
#include "card/model/sell/SellModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemManager.h"
#include "card/view/sell/SelectView.h"
#include "card/view/sell/SellView.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::sell {

namespace {
platform::DisplayObjectContainer* mainClip() { return util::MainClip::get(); }
const std::vector<std::any>& items(const SellController::List& list) {
  // A null list reads as an empty one; the static gives the returned reference something that
  // outlives the call.
  static const std::vector<std::any> none;
  return list ? *list : none;
}
}  // namespace

const ria::ActionTable<SellController>& SellController::actions() {
  static const ria::ActionTable<SellController> table{
      RIA_OP(addSellViewAction),   RIA_OP(removeMainViewAction),      RIA_OP(backToMainViewAction),
      RIA_OP(cardInfoReqAction),   RIA_OP(runeInfoReqAction),         RIA_OP(setSelectedMaterialAction),
      RIA_OP(closeSelectViewAction), RIA_OP(valueCountAction),        RIA_OP(sellAction),
  };
  return table;
}

SellController::SellController() = default;
SellController::~SellController() = default;

void SellController::init() {
  // The data handler is added together with the screens, so opening the shop again does not add a
  // second one; setNull removes it and releases both screens, after which init builds them anew.
  if (!view_) {
    view_.make()->setContainer(this);
    // The coin figure follows the profile.
    user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this, [this](const platform::Json&) {
      if (SellView* v = view_.get()) v->setUserInfo(user::UserInfo::getInstance().userInfoVo);
    });
    picker_.make()->setContainer(this);
  }
  addSellViewAction();
}

void SellController::addSellViewAction() { SellModel::getInstance().getCardGroup(); }

void SellController::addMainView() {
  SellView* v = view_.get();
  if (!v) return;
  v->setUserInfo(user::UserInfo::getInstance().userInfoVo);
  upgrade::UpgradeController::getInstance().closeAction();
  view_.show(mainClip());
}

void SellController::removeMainViewAction() { view_.hide(); }

// Raising both counters together leaves them equal: with 4 and 3 they become 5 and 5, so an answer
// to request 4 no longer matches and the empty choice counts as priced.
void SellController::backToMainViewAction() {
  // The lists empty on the way out; a price still coming is for nothing.
  valueFor_ = ++valueTicket_;
  removeMainViewAction();
  upgrade::UpgradeController::getInstance().init();
}

void SellController::cardInfoReqAction(const List& selected) {
  // The picker gets the current choice before the request, so it already holds it when cardInfoRes
  // brings the list.
  if (SelectView* p = picker_.get()) p->setSlectedVo(selected, true);
  SellModel::getInstance().getUserCardReq();
}

void SellController::runeInfoReqAction(const List& selected) {
  if (SelectView* p = picker_.get()) p->setSlectedVo(selected, true);
  SellModel::getInstance().getUserRuneReq();
}

void SellController::cardInfoRes(const std::vector<std::any>& cards) {
  showSelectedView();
  if (SelectView* p = picker_.get()) p->setInfos(cards, card::ItemManager::CARD);
}

void SellController::runeInfoRes(const std::vector<std::any>& runes) {
  showSelectedView();
  if (SelectView* p = picker_.get()) p->setInfos(runes, card::ItemManager::RUNE);
}

void SellController::showSelectedView() {
  if (!picker_) return;
  picker_.show(mainClip());
  view_.hide();
}

void SellController::setSelectedMaterialAction(const List& selected, int type) {
  SellView* v = view_.get();
  if (!v) return;
  if (type == card::ItemManager::CARD)
    v->setSelectedCards(selected);
  else
    v->setSelectedRunes(selected);
}

// The reverse of showSelectedView: the sell screen goes up first, then the picker is hidden.
void SellController::closeSelectViewAction() {
  addMainView();
  picker_.hide();
}

bool SellController::stillOut(bool& sent) {
  // An idle loader means no answer can still come, so the flag drops. The count is not limited to
  // this controller, so another request in flight keeps the flag up a little longer.
  if (sent && ria::HttpLoader::pendingCount() == 0) sent = false;
  return sent;
}

bool SellController::saleOut() { return stillOut(saleSent_); }

// Example: request 7 is out when the choice changes, and request 8 follows. Answer 7 is dropped,
// valueFor_ stays behind, and sellAction holds back until answer 8 sets it to 8.
void SellController::valueCountAction(const List& cards, const List& runes) {
  // Every change of the choice makes the prices still under way stale.
  const uint64_t ticket = ++valueTicket_;
  const std::string c = SellModel::cardIds(items(cards)), r = SellModel::runeIds(items(runes));
  SellView* v = view_.get();
  if (c.empty() && r.empty()) {
    valueSent_ = false;
    valueFor_ = ticket;
    if (v) {
      v->totalValue = 0;
      v->setTotalValue("0");
    }
    return;
  }
  if (v) v->setTotalValue("");
  // Set before the call, so that an answer arriving within it would still clear the flag.
  valueSent_ = true;
  SellModel::getInstance().getValueCount(c, r, ticket);
}

void SellController::saleValutReturn(uint64_t ticket, const std::string& text) {
  if (ticket != valueTicket_) return;
  valueSent_ = false;
  valueFor_ = ticket;
  if (SellView* v = view_.get()) v->setTotalValue(text);
}

// The checks run in order: an empty choice gets the model's tip, a sale under way blocks a second
// one, and a stale price stops the sale. The player has to tap again once the price has arrived;
// nothing is sent on its own.
void SellController::sellAction(const List& cards, const List& runes, int32_t value) {
  SellModel& model = SellModel::getInstance();
  if (items(cards).empty() && items(runes).empty()) {
    model.sellItemReq({}, {}, value);  // the tip, nothing sent
    return;
  }
  if (saleOut()) return;
  if (!valueCurrent()) {
    // The price of this choice is still coming; one that failed is asked
    // again, and the sale waits for it.
    if (!stillOut(valueSent_)) valueCountAction(cards, runes);
    return;
  }
  // The flag takes the model's result, so a sale reported as not sent does not block the next try.
  saleSent_ = model.sellItemReq(items(cards), items(runes), value);
}

void SellController::sellSucceed() {
  saleSent_ = false;
  if (SellView* v = view_.get()) v->dispose();
  // The emptied lists are priced at 0 without a request.
  valueFor_ = ++valueTicket_;
}

void SellController::update() {
  if (SellView* v = view_.get(); v && v->stage()) v->update();
  if (SelectView* p = picker_.get(); p && p->stage()) p->update();
}

void SellController::reset() {
  if (SelectView* p = picker_.get()) p->reset();
}

// sellSucceed comes first because it needs the sell view to still exist; the handler, which
// captures this, goes before the views are released.
void SellController::setNull() {
  sellSucceed();
  user::UserInfo::getInstance().removeDataHandler(user::UserInfo::USER_DATA_CHANGE, this);
  if (SellView* v = view_.get()) v->setNull();
  if (SelectView* p = picker_.get()) p->setNull();
  view_.release();
  picker_.release();
}

}  // namespace card::sell

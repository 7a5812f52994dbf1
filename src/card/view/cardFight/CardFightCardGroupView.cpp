/*
 * Shows a player's deployed cards with their sums and figures, and handles the taps for leaving,
 * editing, changing cards and card details. setHeroCards() has to run before setRaceType(): the
 * first empties the view through dispose(), which also takes out the portrait, and the second adds
 * the portrait and judges mismatched from cards. The fields both fill then decide what tapReturn()
 * and tapSwitch() do. Card widgets are borrowed from ItemManager and handed back in dispose().
 */
#include "card/view/cardFight/CardFightCardGroupView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Value.h"

namespace card::cardFight {

using card::ItemManager;
using config::LanConfig;
using platform::member;
using Parts = pvp::PvpViewParts;

CardFightCardGroupView::CardFightCardGroupView() {
  setName("CardFightCardGroupView");
  addChild(CardFightClips::background());
  ui_ = addChild(CardFightClips::cardGroupUI());
  addChild(CardFightClips::returnButton());
  auto prize = CardFightClips::prizeMark();
  prize->setVisible(false);
  ui_->addChild(std::move(prize));
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* target) {
    // The comma expression runs the action and then yields true; only a tap that matches nothing
    // here gives false.
    if (name == "btn_returnBtn") return tapReturn(), true;
    if (name == "btn_switch") return tapSwitch(), true;
    if (name == "btn_editCard") return callMethod("editCard", cards, allCards, rewards), true;
    if (card::ItemBase* item = Parts::itemOf(target)) {
      Parts::showDetail(item->getData(), this);
      return true;
    }
    return false;
  });
}

// A null card, or a level without an entry, adds 0. Cards worth 300, no entry and 200 give 500.
int CardFightCardGroupView::hpSum(const Cards& list) {
  int sum = 0;
  for (const CardPtr& c : list)
    if (c) sum += c->hpAt(c->Level).value_or(0);
  return sum;
}

int CardFightCardGroupView::attackSum(const Cards& list) {
  int sum = 0;
  for (const CardPtr& c : list)
    if (c) sum += c->attackAt(c->Level).value_or(0);
  return sum;
}

void CardFightCardGroupView::setHeroCards(const Cards& deployed, int prizeId, const Cards& pack) {
  dispose();
  cards = deployed;
  allCards = pack;
  rewards = prizeId;
  auto* prize = Parts::find<platform::Sprite>(ui_, "mc_cardFightFinalRewards");
  for (size_t i = 0; i < cards.size() && i < 7; ++i) {
    auto* holder = Parts::find<platform::Sprite>(ui_, "mc_cardContainer" + std::to_string(i));
    if (!holder) continue;
    auto widget = ItemManager::getInstance().getItem(cards[i], ItemManager::SMALL);
    // Shrinks a wide widget to 120 and leaves a narrower one as it is: a width of 160 gives 0.75,
    // a width of 100 gives 1. The inner max keeps a zero width from being a divisor.
    const double scale = std::min(1.0, 120 / std::max(1.0, widget->width()));
    widget->setScaleX(scale);
    widget->setScaleY(scale);
    widget->setY((holder->height() - widget->height()) / 2);
    cardSmalls.push_back(holder->addChild(std::move(widget)));
    if (prize && cards[i]->CardId == prizeId) {
      // Centred on its holder; with two such cards, on the later one.
      holder->addChild(prize);
      prize->setPosition((holder->width() - prize->width()) / 2, holder->height() - 30);
      prize->setVisible(true);
    }
  }
  // The sums run over the whole list, including cards past the seventh, which get no holder.
  Parts::fit(ui_, "txt_cardHp", std::to_string(hpSum(cards)), true);
  Parts::fit(ui_, "txt_cardAtk", std::to_string(attackSum(cards)), true);
}

void CardFightCardGroupView::setRaceType(const platform::Json& data, int type, bool canEdit) {
  raceType = type;
  editable = canEdit;
  // Any type other than CASH_FIGHT is shown with the gold title and the gold tip.
  const bool cash = type == CardFightModel::CASH_FIGHT;
  Parts::show(ui_, "mc_dimTitle", cash);
  Parts::show(ui_, "mc_goldTitle", !cash);
  Parts::fit(ui_, "txt_tips", LanConfig::get(cash ? "canEditCardBeforeFight" : "canEditGoldCardBeforeFight"));
  Parts::fit(ui_, "txt_playerName", Parts::textOf(member(data, "PlayerName")));
  if (auto* head = Parts::find<platform::Sprite>(ui_, "mc_head")) {
    auto picture = Parts::portrait(data);
    picture->setWidth(110);
    picture->setHeight(110);
    // Index 0 puts the picture beneath whatever else the head holds. Nothing here removes an
    // earlier picture; that is left to dispose().
    head->addChildAt(std::move(picture), 0);
  }
  Parts::fit(ui_, "txt_heroCost", Parts::textOf(member(data, "Cost")), true);
  Parts::fit(ui_, "txt_heroLv", Parts::textOf(member(data, "Level")), true);
  Parts::fit(ui_, "txt_heroHp", Parts::textOf(member(data, "HP")), true);
  resetTimes = platform::toInt32(member(data, "ResetTime"));
  resetPrice = platform::toInt32(member(data, "ResetPrice"));
  // Nothing could be deployed although the answer names a card. tapReturn() reads this to let the
  // player leave instead of asking for a deployment.
  mismatched = cards.empty() && !CardFightModel::emptyId(member(data, "OtherCardId"));
  Parts::show(ui_, "btn_editCard", editable);
  Parts::show(ui_, "btn_switch", editable);
}

void CardFightCardGroupView::tapReturn() {
  // Only the player's own group with nothing deployed yet holds the player
  // back; a group for viewing, or one whose deployment is not of its pack,
  // always lets the player out.
  if (cards.empty() && editable && !mismatched)
    return dialog::DialogController::getInstance().showTip(LanConfig::get("cardFightDeployCardTips"));
  // Read before the close request, so that whether init follows depends on the state at the moment
  // of the tap.
  const bool wasEditable = editable;
  callMethod("closeCardGroup");
  if (wasEditable) callMethod("init");
}

void CardFightCardGroupView::tapSwitch() {
  auto& dialogs = dialog::DialogController::getInstance();
  if (resetTimes == 0) return dialogs.showTip(LanConfig::get("cardFightNoResettimes"));
  if (raceType != CardFightModel::GOLD_FIGHT && raceType != CardFightModel::CASH_FIGHT) return;
  const char* key = raceType == CardFightModel::GOLD_FIGHT ? "$0cardFightResetCardGoldTips$1"
                                                           : "$0cardFightResetCardCashTips$1";
  // Copied so that OK sends the type and price the dialog showed, even if setRaceType() changes
  // the fields meanwhile.
  const int type = raceType, price = resetPrice;
  // The dialog can outlive the view; the weak reference then turns false and the answer is
  // dropped.
  platform::WeakRef<CardFightCardGroupView> self(this);
  dialogs.showInfo(LanConfig::replace(LanConfig::get(key), resetTimes, resetPrice),
                   std::vector<std::string>{"OK", "CANCEL"}, [self, type, price](const std::string& button) {
                     if (button == "OK" && self) self->callMethod("resetFightCard", type, price);
                   });
}

void CardFightCardGroupView::dispose() {
  for (card::ItemBase* w : cardSmalls)
    if (w && w->parent()) {
      auto owned = w->parent()->removeChild(w);
      // Undoes the shrinking from setHeroCards(), so the widget goes back to ItemManager at its
      // normal scale.
      w->setScaleX(1);
      w->setScaleY(1);
      // release() hands the widget from one unique_ptr to the next, so it has a single owner
      // throughout.
      ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(static_cast<card::ItemBase*>(owned.release())),
                                             ItemManager::SMALL);
    }
  cardSmalls.clear();
  if (auto* prize = Parts::find<platform::Sprite>(ui_, "mc_cardFightFinalRewards")) prize->setVisible(false);
  if (auto* head = Parts::find<platform::Sprite>(ui_, "mc_head"))
    if (auto* pic = head->getChildByName("img_portrait")) head->removeChild(pic);
}

void CardFightCardGroupView::setNull() {
  dispose();
  removeListenersOf(this);
}

}  // namespace card::cardFight

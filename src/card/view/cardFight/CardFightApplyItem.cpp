/*
 * Shows one race as a row and turns taps on its buttons into events or dialogs. setData reads the
 * race into type_, status_ and countDown_, and every visible part follows from these and the JSON
 * record. The status alone picks the button, the mark and whether the last champion and the
 * countdown may show. timeUpdate then runs the countdown between calls of setData, while tapped
 * answers the buttons and dispatches CardFightEvents for others to act on.
 */
#include "card/view/cardFight/CardFightApplyItem.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/cardFight/CardFightEvent.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Trackable.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::cardFight {

using config::LanConfig;
using platform::member;
using Parts = pvp::PvpViewParts;
using Model = CardFightModel;

CardFightApplyItem::CardFightApplyItem() {
  setName("CardFightApplyItem");
  ui_ = addChild(CardFightClips::applyItem());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    // Tests for the prefix at position 0, so a name with "btn_" further in does not count as a
    // button.
    if (name.rfind("btn_", 0) != 0) return false;
    tapped(name);
    return true;
  });
}

// Returns the name of the one button that fits the status. Whatever is neither open to entry, not
// started nor entered, unknown values included, leads to the race details.
std::string CardFightApplyItem::stateButton() const {
  if (status_ == Model::ALLOW_APPLY || status_ == Model::NOT_START) return "btn_apply";
  if (status_ == Model::APPLIED) return "btn_cardGroup";
  return "btn_raceDetail";
}

// True for the same three states for which stateMark returns an empty text; the two lists must
// stay in step, or a row would show both champion and mark, or neither.
bool CardFightApplyItem::open() const {
  return status_ == Model::ALLOW_APPLY || status_ == Model::APPLIED || status_ == Model::NOT_START;
}

std::string CardFightApplyItem::stateMark() const {
  switch (status_) {
    case Model::ALLOW_APPLY:
    case Model::APPLIED:
    case Model::NOT_START:
      return std::string();
    case Model::UNALLOWED_APPLY:
      return LanConfig::get("cardFightRunning");
    case Model::RACE_OVER:
      return LanConfig::get("cardFightOver");
    default:
      // A state this client does not know looks like a race that was not held.
      return LanConfig::get("cardFightNotHeld");
  }
}

void CardFightApplyItem::setData(const platform::Json& race) {
  // The whole record is kept because tapped later reads the entry fee and the rules from it.
  data_ = race;
  type_ = platform::toInt32(member(race, "type"));
  status_ = platform::toInt32(member(race, "isApply"));
  countDown_ = platform::toSecondsLeft(member(race, "CountDown"));
  // Any type but CASH_FIGHT is drawn with coins, so exactly one of the two currency icons is
  // visible.
  const bool coins = type_ != Model::CASH_FIGHT;
  Parts::fit(ui_, "txt_title", coins ? LanConfig::get("cardFightGoldRace") : LanConfig::get("cardFightCashRace"));
  Parts::show(ui_, "mc_coin", coins);
  Parts::show(ui_, "mc_cash", !coins);
  Parts::fit(ui_, "txt_entryFee", Parts::textOf(member(race, "EntryFee")), true);
  const std::string winner = Parts::textOf(member(race, "Winner"));
  Parts::fit(ui_, "txt_winner", winner.empty() ? "--" : winner);
  const std::string bonus = Parts::textOf(member(race, "Bonus"));
  // The bonus belongs to the last winner, so without a winner it shows "--" even if the record
  // carries a figure.
  Parts::fit(ui_, "txt_bonus", winner.empty() || bonus.empty() ? "--" : bonus, true);
  // setData may run again on the same row, so the previous portrait is removed before a new one
  // goes in; with no winner the holder stays empty.
  if (auto* head = Parts::find<platform::Sprite>(ui_, "mc_head")) {
    while (head->numChildren() > 0) head->removeChildAt(0);
    if (!winner.empty()) {
      auto picture = Parts::portrait(race);
      picture->setWidth(110);
      picture->setHeight(110);
      head->addChild(std::move(picture));
    }
  }
  // The last champion shows only beside a race open to entries or entered;
  // a running, finished or unheld race shows its mark alone.
  for (const char* part : {"mc_head", "txt_winnerLabel", "txt_winner", "txt_bonus"}) Parts::show(ui_, part, open());
  // Each button's name is compared with the one chosen, which shows that button and hides the
  // other two.
  for (const char* b : {"btn_apply", "btn_cardGroup", "btn_raceDetail"}) Parts::show(ui_, b, stateButton() == b);
  Parts::fit(ui_, "txt_state", stateMark());
  // Comes last because it depends on the status and the seconds read above.
  showCountDown();
}

void CardFightApplyItem::showCountDown() {
  platform::TextField* field = Parts::textField(ui_, "txt_countDown");
  if (!field) return;
  // Only a race still open to entries (or entered) counts down to the next
  // one; a running, finished or unheld race keeps the line hidden.
  field->setVisible(open() && countDown_ > 0);
  Parts::fit(field, LanConfig::get("nextRaceOpenTime") + arena::ArenaUI::formToTimeString(countDown_), true);
}

// May be called more often than once a second: a call counts only when more than 1000 has passed
// on the Parts::now() clock since the last step. After a step at 5000, a call at 6000 is ignored
// and one at 6016 takes a second off. The first call counts at once, as lastStep_ is still empty.
void CardFightApplyItem::timeUpdate() {
  const double now = Parts::now();
  if (lastStep_ && now - *lastStep_ <= 1000) return;
  lastStep_ = now;
  --countDown_;
  showCountDown();
}

void CardFightApplyItem::tapped(const std::string& name) {
  auto& dialogs = dialog::DialogController::getInstance();
  // Stamps every event with this row's race type; fill adds whatever else that event needs.
  auto send = [this](const char* type, auto fill) {
    CardFightEvent e(type);
    e.fight_type = type_;
    fill(e);
    dispatchEvent(e);
  };
  if (name == "btn_apply") {
    // The level is checked before the start, so a player of level 14 gets the level tip even for a
    // race that has not started; level 15 passes.
    if (user::UserInfo::getInstance().userInfoVo.Level < 15) return dialogs.showTip(LanConfig::get("cardfightLevelReject"));
    if (status_ == Model::NOT_START)
      return dialogs.showTip(LanConfig::get(type_ == Model::GOLD_FIGHT ? "firstGoldFightNotStartTip" : "firstCashFightNotStartTip"));
    // The price is read once and captured by value, so the event carries the very price the
    // question named, even if setData has since brought another.
    const int price = platform::toInt32(member(data_, "EntryFee"));
    const std::string text = LanConfig::replace(
        LanConfig::get(type_ == Model::GOLD_FIGHT ? "goldCardFightApplyConfirm" : "cashCardFightApplyConfirm"), price);
    // The row may be released by its list while the question is up.
    platform::WeakRef<CardFightApplyItem> self(this);
    dialogs.showInfo(text, std::vector<std::string>{"OK", "Cancel"}, [self, price](const std::string& button) {
      // Sends the application on OK alone, and not at all if the row is gone by then; self must be
      // tested before it is used.
      if (button != "OK" || !self) return;
      CardFightEvent e(CardFightEvent::APPLY_CARDFIGHT);
      e.fight_type = self->type_;
      e.fight_price = price;
      self->dispatchEvent(e);
    });
  } else if (name == "btn_raceDetail") {
    // A race that lacked players gets a tip in place of the detail view.
    if (status_ == Model::NOT_ENOUGH) return dialogs.showTip(LanConfig::get("cardFightNotEnoughPeople"));
    send(CardFightEvent::CALL_RACE_DETAILVIEW, [](CardFightEvent&) {});
  } else if (name == "btn_cardGroup") {
    send(CardFightEvent::CALL_CARD_DEPLOY, [](CardFightEvent&) {});
  } else if (name == "btn_rule") {
    // The rules travel inside the event, so the receiver needs no access to the row's record.
    const std::string rules = Parts::textOf(member(data_, "Details"));
    send(CardFightEvent::CALL_RACE_DESCVIEW, [rules](CardFightEvent& e) { e.fight_rule = rules; });
  }
}

void CardFightApplyItem::dispose() { removeListenersOf(this); }

}  // namespace card::cardFight

/*
 * Runs the card tournament's screens between the player's actions and the model's answers. An
 * action usually sends a request through the model, and the answer comes back to a method here
 * that builds a screen, puts it on the main clip and fills it. applyType, hasJoin and the three
 * day records carry state from one step to the next, so they are set before the screen that reads
 * them opens. Some close methods destroy their screen, while others only take it off the display
 * and leave it held until exitCardFightAction drops everything.
 */
#include "card/controller/cardFight/CardFightController.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/shop/ShopController.h"
#include "card/factory/VoFactory.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Value.h"
#include "ria/utils/HookRegistry.h"

namespace card::cardFight {

using config::LanConfig;
using platform::member;

namespace {

CardFightModel& model() { return CardFightModel::getInstance(); }
// Null gives an empty string, which splitIds then turns into a single empty id.
std::string textOf(const platform::Json& v) { return v.is_null() ? std::string() : platform::toText(v); }

// Keeps empty pieces: "12__7" gives "12", "" and "7", and an empty text gives one empty piece
// rather than none. Callers rely on tournamentCard turning the empty id away.
std::vector<std::string> splitIds(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find('_', start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

// Skips a screen that is held but taken off, or whose clip is not on the stage.
template <class T>
void updateShown(dungeons::HeldScreen<T>& screen) {
  if (screen.onDisplay() && screen->stage()) screen->update();
}

}  // namespace

CardFightController::Hooks& CardFightController::hooks() {
  static Hooks h;
  return h;
}

namespace {
using ListedHooks = CardFightController::Hooks;
// Nothing reads this constant; its initialiser is what enters the hooks in the registry when the
// program starts.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "CardFightController", &CardFightController::hooks,
    {
        // Empty puts the screens on the application's main clip.
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

const ria::ActionTable<CardFightController>& CardFightController::actions() {
  static const ria::ActionTable<CardFightController> table{
      RIA_OP(initAction),
      RIA_OP(closeCardGroupAction),
      RIA_OP(closeDeployViewAction),
      RIA_OP(applyFightAction),
      RIA_OP(callDeployAction),
      RIA_OP(callPlayerRaceAction),
      RIA_OP(callRaceDescAction),
      RIA_OP(closeDescViewAction),
      RIA_OP(closeApplyViewAction),
      RIA_OP(exitCardFightAction),
      RIA_OP(resetFightCardAction),
      RIA_OP(backShopViewAction),
      RIA_OP(joinRaceAction),
      RIA_OP(leaveDeployAction),
      RIA_OP(editCardAction),
      RIA_OP(showMyCardAction),
      RIA_OP(showPlayerCardAction),
      RIA_OP(showDailyDetailAction),
      RIA_OP(callFriendListAction),
      RIA_OP(openFriendFightAction),
      RIA_OP(playRecordAction),
      RIA_OP(closeDailyViewActionAction),
      RIA_OP(closeMyselfViewAction),
      RIA_OP(closeFriendRaceAction),
  };
  return table;
}

platform::DisplayObjectContainer* CardFightController::mainClip() const {
  // The hook is looked up on each call, so a changed hook applies from the next screen opened.
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

// --- tournament cards ---

CardFightController::CardPtr CardFightController::tournamentCard(const std::string& id) {
  // The dictionary is checked before getCardVo, so an empty or unknown id gives nullptr and
  // callers simply leave that card out.
  if (id.empty() || !factory::VoFactory::getInstance().cardVoDictionary.count(id)) return nullptr;
  CardPtr card = factory::VoFactory::getInstance().getCardVo(id);
  if (!card) return nullptr;
  card->Level = 10;
  // The level lists are read within bounds: a short list keeps the static figure.
  if (auto hp = card->hpAt(10)) card->HP = *hp;
  if (auto attack = card->attackAt(10)) card->Attack = *attack;
  return card;
}

// Ids are joined with "_". Deployed 5, 8, 5 with prize 5 gives "8_5": only one copy of the prize
// is left out, so a second card with the same id still counts. Null cards are skipped, and without
// a prize every id is listed.
std::string CardFightController::otherCardIds(const Cards& deployed, const CardPtr& prize) {
  std::string out;
  bool skipped = false;
  for (const CardPtr& card : deployed) {
    if (!card) continue;
    if (!skipped && prize && card->CardId == prize->CardId) {
      skipped = true;
      continue;
    }
    if (!out.empty()) out += "_";
    out += std::to_string(card->CardId);
  }
  return out;
}

// Matches the two id lists one for one. CardAll "3_3_9" with OtherCardId "3_9" gives a pack of
// three and deploys the first 3 and the 9. Deployed cards come in pack order and are the same
// objects as in the pack, not further copies.
void CardFightController::splitGroup(const Json& group, Cards& pack, Cards& deployed) {
  pack.clear();
  deployed.clear();
  std::vector<std::string> left = splitIds(textOf(member(group, "OtherCardId")));
  for (const std::string& id : splitIds(textOf(member(group, "CardAll")))) {
    CardPtr card = tournamentCard(id);
    if (!card) continue;
    pack.push_back(card);
    for (auto it = left.begin(); it != left.end(); ++it)
      if (*it == id) {
        deployed.push_back(card);
        // Each listed id is used up once, so duplicates in the pack are not deployed more often
        // than listed. The erase invalidates the iterator, hence the break straight after it.
        left.erase(it);
        break;
      }
  }
  // An id the pack cannot give (the empty id of an empty list among them)
  // means the deployment does not belong to this pack.
  if (!left.empty()) deployed.clear();
}

// --- entry and frame ---

void CardFightController::initAction() { model().getCardFightInfo(); }

// The description and card group screens get no frame update from here.
void CardFightController::update() {
  updateShown(cardFightApplyView);
  updateShown(cardFightDailyView);
  updateShown(cardFightCardDeploy);
  updateShown(cardListView);
  updateShown(cardFightMyselfView);
  updateShown(cardFightFrendRaceView);
}

// --- answers ---

void CardFightController::callApplyView(const Json& data) {
  // The old screen is told to let go with setNull before it is dropped; the other closing paths
  // for this screen keep the same order.
  if (cardFightApplyView) {
    cardFightApplyView->setNull();
    cardFightApplyView.drop();
  }
  cardFightApplyView.make()->setContainer(this);
  cardFightApplyView.putOn(mainClip());
  // The order matters to the reader of the array: coins at index 0, cash at index 1.
  Json races = Json::array();
  races.push_back(member(data, "coins"));
  races.push_back(member(data, "cash"));
  cardFightApplyView->setRaceInfo(races);
}

void CardFightController::applyRes(const Json& data, int type) {
  // Stored before the reveal because callCardListView reads it when the reveal calls back, and
  // joinRaceAction sends it later with the deployed cards.
  applyType = type;
  Cards cards;
  for (const std::string& id : splitIds(textOf(member(data, "CardAll"))))
    if (CardPtr card = tournamentCard(id)) cards.push_back(card);
  if (cards.empty()) {
    // Nothing to reveal: say so rather than open an empty reveal or list.
    dialog::DialogController::getInstance().showTip(LanConfig::get("cardFightUnknownPack"));
    return;
  }
  shop::ShopController::getInstance().buyGoodsSucceed(
      cards, [this](Cards& shown, const Json* d) { callCardListView(shown, d); }, &data, false);
}

void CardFightController::callCardView(const Json& data, int type, bool editable) {
  cardFightCardGroup.make()->setContainer(this);
  cardFightCardGroup.putOn(mainClip());
  Cards pack, deployed;
  splitGroup(data, pack, deployed);
  // The prize comes in its own field, apart from OtherCardId, just as joinRaceAction sends it
  // apart from the other ids.
  cardFightCardGroup->setHeroCards(deployed, platform::toInt32(member(data, "PrizeCardId")), pack);
  cardFightCardGroup->setRaceType(data, type, editable);
}

void CardFightController::showApplyTips() {
  dialog::DialogController::getInstance().showTip(LanConfig::get("cardFightApplySucceed"));
}

void CardFightController::getRecordRes(const Json& data) {
  const Json& day1 = member(data, "1");
  // Without a first day there is no schedule to show, and the day records already held stay
  // unchanged.
  if (day1.is_null()) {
    dialog::DialogController::getInstance().showTip(LanConfig::get("noCardFightTips"));
    return;
  }
  day1Info = day1;
  day2Info = member(data, "2");
  day3Info = member(data, "3");
  callDailyView();
}

// Takes the group off but keeps the object, which is why dispose can still be called on it
// afterwards.
void CardFightController::closeCardGroupAction() {
  if (!cardFightCardGroup) return;
  cardFightCardGroup.takeOff();
  cardFightCardGroup->dispose();
}

void CardFightController::closeCardListView() {
  if (!cardListView) return;
  cardListView->setNull();
  cardListView.drop();
}

// The guard lets this be called with no deploy screen open. The button removal and setNull need
// the live screen, so both come before the drop.
void CardFightController::closeDeployViewAction() {
  if (!cardFightCardDeploy) return;
  cardFightCardDeploy->removeDischargeBtn();
  cardFightCardDeploy->setNull();
  cardFightCardDeploy.drop();
}

// --- actions ---

void CardFightController::applyFightAction(int type, int price) { model().cardFightApply(type, price); }

void CardFightController::callDeployAction(int type) {
  // Remembered for joinRaceAction, which is given no type of its own.
  applyType = type;
  const auto& me = user::UserInfo::getInstance().userInfoVo;
  model().getFightGroup(type, me.Uid, me.NickName);
}

void CardFightController::callPlayerRaceAction(int type) {
  // callDailyView passes this type to the schedule once the record answer arrives.
  applyType = type;
  model().getRecord(type);
}

void CardFightController::callRaceDescAction(const std::string& rules, int type) {
  // An earlier description is dropped first, so reopening starts from a new screen; this one has
  // no setNull step.
  if (cardFightDescView) cardFightDescView.drop();
  cardFightDescView.make()->setContainer(this);
  cardFightDescView.putOn(mainClip());
  cardFightDescView->setDesc(rules, type);
}

void CardFightController::closeDescViewAction() { cardFightDescView.drop(); }

void CardFightController::closeApplyViewAction() {
  if (!cardFightApplyView) return;
  cardFightApplyView->setNull();
  cardFightApplyView.drop();
}

// Works in two passes: every held screen does its own clean-up while all the others still exist,
// and only then are they destroyed. The description screen needs no clean-up call, and the friends
// screen uses dispose instead of setNull. Drops are made without a check, unlike the clean-up
// calls, which go through the held object.
void CardFightController::exitCardFightAction() {
  if (cardFightApplyView) cardFightApplyView->setNull();
  if (cardFightDailyView) cardFightDailyView->setNull();
  if (cardFightCardGroup) cardFightCardGroup->setNull();
  if (cardFightCardDeploy) cardFightCardDeploy->setNull();
  if (cardListView) cardListView->setNull();
  if (cardFightMyselfView) cardFightMyselfView->setNull();
  if (cardFightFrendRaceView) cardFightFrendRaceView->dispose();
  cardFightApplyView.drop();
  cardFightDescView.drop();
  cardListView.drop();
  cardFightCardDeploy.drop();
  cardFightCardGroup.drop();
  cardFightDailyView.drop();
  cardFightMyselfView.drop();
  cardFightFrendRaceView.drop();
}

void CardFightController::resetFightCardAction(int type, int price) { model().restCard(type, price); }

void CardFightController::backShopViewAction() {
  // The pack is copied before closeCardListView drops the screen that holds it. With no list open,
  // the deploy screen starts with an empty pack.
  Cards pack = cardListView ? cardListView->cards : Cards{};
  callCardDeployView(pack);
  closeCardListView();
}

void CardFightController::joinRaceAction(const Cards& deployed, const CardPtr& prize) {
  // Without a chosen prize nothing is sent, as the request needs the prize's CardId.
  if (!prize) return;
  model().deployCard(prize->CardId, otherCardIds(deployed, prize), applyType);
}

void CardFightController::leaveDeployAction() {
  closeDeployViewAction();
  // Asks whether the group is on display, not whether it exists, because closeCardGroupAction
  // leaves a closed group held.
  if (!cardFightCardGroup.onDisplay()) initAction();
}

void CardFightController::editCardAction(const Cards& deployed, const Cards& pack, int prizeCardId) {
  callCardDeployView(pack, deployed, prizeCardId);
}

// Unlike callDeployAction, this leaves applyType alone and passes true as the last argument.
void CardFightController::showMyCardAction(int type) {
  const auto& me = user::UserInfo::getInstance().userInfoVo;
  model().getFightGroup(type, me.Uid, me.NickName, true);
}

void CardFightController::showPlayerCardAction(int type, const std::string& uid, const std::string& nickName) {
  model().getFightGroup(type, uid, nickName, true);
}

// Returns a reference, so a day outside 1 to 3 gets a static null value that outlives the call.
const platform::Json& CardFightController::dayInfo(int day) const {
  static const Json none;
  return day == 1 ? day1Info : day == 2 ? day2Info : day == 3 ? day3Info : none;
}

void CardFightController::showDailyDetailAction(bool tookPart, int day, int type) {
  // Set before any screen opens, since openMyRaceView and callFriendListView both pass it on.
  hasJoin = tookPart;
  const Json& info = dayInfo(day);
  if (info.is_null()) return;
  // Days 1 and 2 open the player's own matches from "me". Only day 3 reaches the other branch with
  // data, as dayInfo gives null for any other number, and it opens the "last4" list instead.
  if (day == 1 || day == 2) {
    openMyRaceView(member(info, "me"), type, true, day);
    // Comes after openMyRaceView because the button can only be set on an existing screen. It
    // shows only when the day also has a "friend" entry.
    myRaceButton(!member(info, "friend").is_null());
  } else {
    callFriendListView(member(info, "last4"), type, 3, false);
  }
}

void CardFightController::callFriendListAction(int day, int type) {
  // Day 3 has no friends list here; its list opens through showDailyDetailAction.
  if (day == 3) {
    dialog::DialogController::getInstance().showTip(std::string("出错了!"));
    return;
  }
  const Json& info = dayInfo(day);
  callFriendListView(member(info, "friend"), type, day, true);
}

void CardFightController::openFriendFightAction(const Json& records, int type, int day) {
  myRaceButton(false);
  openMyRaceView(records, type, false, day);
}

void CardFightController::playRecordAction(const std::string& url) { model().playFightRecord(url); }

// This and the next two closers only take the screen off; the object goes when exitCardFightAction
// drops it.
void CardFightController::closeDailyViewActionAction() { cardFightDailyView.takeOff(); }
void CardFightController::closeMyselfViewAction() { cardFightMyselfView.takeOff(); }
void CardFightController::closeFriendRaceAction() { cardFightFrendRaceView.takeOff(); }

// --- helpers ---

void CardFightController::callCardDeployView(const Cards& pack, const Cards& deployed, int prizeCardId) {
  // Closing the old screen properly, rather than just replacing it, runs its button removal and
  // setNull.
  if (cardFightCardDeploy) closeDeployViewAction();
  cardFightCardDeploy.make()->setContainer(this);
  cardFightCardDeploy.putOn(mainClip());
  cardFightCardDeploy->setCardInfo(pack, deployed);
  cardFightCardDeploy->setRewardCards(prizeCardId);
}

void CardFightController::callCardListView(Cards& cards, const Json* data) {
  if (cardListView) closeCardListView();
  cardListView.make()->setContainer(this);
  cardListView.putOn(mainClip());
  const auto& me = user::UserInfo::getInstance().userInfoVo;
  cardListView->userInfo(me.Cash, me.Coins, me.Ticket);
  cardListView->setGoods(cards, nullptr);
  cardListView->setCardFightBtn(CardFightClips::changePackageButton());
  // The reveal may hand back no data; the list then gets a null value instead of a dereferenced
  // null pointer.
  cardListView->setCardFightData(data ? *data : Json(), applyType);
}

void CardFightController::callDailyView() {
  cardFightDailyView.make()->setContainer(this);
  cardFightDailyView->setUserInfo(user::UserInfo::getInstance().userInfoVo);
  cardFightDailyView.putOn(mainClip());
  // Reads the type and day records stored earlier, so callPlayerRaceAction and getRecordRes must
  // have run first.
  cardFightDailyView->setFightData(applyType, day1Info, day2Info, day3Info);
}

void CardFightController::openMyRaceView(const Json& records, int type, bool isMyself, int day) {
  cardFightMyselfView.make()->setContainer(this);
  cardFightMyselfView.putOn(mainClip());
  cardFightMyselfView->setParam(type, isMyself, day);
  // hasJoin is whatever showDailyDetailAction last stored, also when a friend's matches are
  // opened.
  cardFightMyselfView->setInfos(records, hasJoin);
}

void CardFightController::callFriendListView(const Json& races, int type, int day, bool friendMode) {
  cardFightFrendRaceView.make()->setContainer(this);
  cardFightFrendRaceView.putOn(mainClip());
  // Handed over before setRaceData, so the screen already has it when the races are filled in.
  cardFightFrendRaceView->hasJoin = hasJoin;
  cardFightFrendRaceView->setRaceData(races, type, day, friendMode);
}

void CardFightController::myRaceButton(bool show) {
  // Does nothing when no match screen is held.
  if (cardFightMyselfView) cardFightMyselfView->setMyButton(show, show);
}

}  // namespace card::cardFight

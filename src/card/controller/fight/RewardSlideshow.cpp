/*
 * Shows rewards in two independent pop-up slots, one for a battle and one for a cleared maze, and
 * finishes the battle when the first closes. show() fills a pop-up and gives it a callback, which
 * credits the experience and then subscribes closed() to the close event. closed() frees the slot,
 * tells the fight controller and opens the maze slideshow if the battle cleared a layer. Slots and
 * hooks are function-local statics shared by the functions here.
 */
#include "card/controller/fight/RewardSlideshow.h"

#include <algorithm>
#include <optional>
#include <nlohmann/json.hpp>

#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/award/AwardPopUp.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/HookRegistry.h"

namespace card::fight {

namespace {

// The address of this one object also marks the slideshow's own listeners: they are added with it
// as owner and removeListenersOf finds them by it.
RewardSlideshow::Hooks& hookStore() {
  static RewardSlideshow::Hooks h;
  return h;
}

// The battle's experience and level go into the profile as the slideshow
// closes; a figure the record leaves out stays as the profile has it.
void creditBattleExperience() {
  const auto& vo = FightController::getInstance().fightVo;
  if (!vo || !vo->ExtData) return;
  const ExtDatas& ext = *vo->ExtData;
  // -1 stands for a figure the record leaves out: Exp 120 with a null NextExp is passed on as 120
  // and -1.
  auto figure = [](const platform::Json& v) { return v.is_null() ? -1 : platform::toInt32(v); };
  user::UserInfo::getInstance().updateUserExp(figure(ext.Exp), figure(ext.PrevExp), figure(ext.NextExp),
                                              figure(ext.UserLevel));
}

platform::WeakRef<award::AwardPopUp>& current() {
  static platform::WeakRef<award::AwardPopUp> popup;
  return popup;
}

platform::WeakRef<award::AwardPopUp>& mazeSlot() {
  static platform::WeakRef<award::AwardPopUp> popup;
  return popup;
}

void mazeFinalRewardPopUpClose() {
  if (hookStore().mazeFinished) hookStore().mazeFinished();
  mazeSlot().reset();
}

// The expense hook runs before the profile is lowered, so it still meets the old balance. The new
// balance stops at 0: with Cash 50 and 80 spent, the difference of -30 becomes 0.
void cooldownBought(const platform::Json& answer, const std::string& event) {
  arena::ThiefInfo::getInstance().Countdown2 = 0;
  if (hookStore().arenaSetTime) hookStore().arenaSetTime(0);
  const int64_t spent = platform::toInt(platform::member(platform::member(answer, "data"), "Cash"));
  auto& profile = user::UserInfo::getInstance();
  if (hookStore().expense) hookStore().expense(event, spent);
  profile.updateUserCash(std::max(0, platform::minus32(profile.userInfoVo.Cash, spent)));
}

// The maze-clear part of a maze battle's record that cleared the layer, in
// the form the automatic clearing hands over; none for any other battle.
std::optional<platform::Json> mazeClearOf(const FightController& fc) {
  if (FightInfo::getInstance().type != FightInfo::FIGHT_TYPE_MAZE || !fc.fightVo || !fc.fightVo->ExtData)
    return std::nullopt;
  const ExtDatas& ext = *fc.fightVo->ExtData;
  if (platform::toInt32(platform::member(ext.Clear, "IsClear")) == 0) return std::nullopt;
  // UserLevel goes in under the name Level. The maze slideshow itself reads just Clear; the whole
  // object is handed on to the mazeExperience hook.
  platform::Json user{{"Exp", ext.Exp}, {"PrevExp", ext.PrevExp}, {"NextExp", ext.NextExp}, {"Level", ext.UserLevel}};
  return platform::Json{{"Clear", ext.Clear}, {"User", std::move(user)}};
}

void closed() {
  if (hookStore().thiefDetail) hookStore().thiefDetail();
  current().reset();
  FightController& fc = FightController::getInstance();
  // Built as a separate value before rewardPopupClose, so the maze slideshow does not depend on
  // what that call leaves of the record.
  const std::optional<platform::Json> mazeClear = mazeClearOf(fc);
  // From now on a battle record starts a battle again; after a battle that
  // cleared the maze the record stays for the maze-clear slideshow, which
  // forgets it when it closes.
  fc.rewardPopupClose();
  if (mazeClear) RewardSlideshow::showMazeExtraRewards(*mazeClear);
}

}  // namespace

namespace {
using ListedHooks = RewardSlideshow::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "RewardSlideshow", &hookStore,
    {
        RIA_HOOK_OR_DEFAULT(ListedHooks, battleExperience),
        RIA_HOOK(ListedHooks, magicFragmentGuide),
        RIA_HOOK(ListedHooks, thiefDetail),
        RIA_HOOK(ListedHooks, mazeExperience),
        RIA_HOOK(ListedHooks, levelRose),
        RIA_HOOK(ListedHooks, afterLevelBanner),
        RIA_HOOK(ListedHooks, mazeFinished),
        RIA_HOOK(ListedHooks, socialAsk),
        RIA_HOOK(ListedHooks, arenaSetTime),
        RIA_HOOK(ListedHooks, expense),
    });
}  // namespace

// Replaces the whole set: a hook left empty in the argument is empty afterwards, even if it was
// set before.
void RewardSlideshow::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }
RewardSlideshow::Hooks& RewardSlideshow::hooks() { return hookStore(); }

award::AwardPopUp* RewardSlideshow::awardPopUp() { return current().get(); }

void RewardSlideshow::reset() {
  for (auto* slot : {&current(), &mazeSlot()}) {
    if (auto* old = slot->get()) {
      // Listeners go first, so a close event raised during dispose cannot run closed() or the
      // maze's finishing step.
      old->removeListenersOf(&hookStore());
      old->dispose();
    }
    slot->reset();
  }
}

award::AwardPopUp* RewardSlideshow::mazeFinalAwardPopUp() { return mazeSlot().get(); }

void RewardSlideshow::showMazeExtraRewards(const Json& extData) {
  if (auto* old = mazeSlot().get()) {
    old->removeListenersOf(&hookStore());
    old->dispose();
  }
  award::AwardPopUp* popup = award::AwardPopUp::make();
  mazeSlot() = popup;
  popup->init();
  popup->isMazeFinishedReward = true;
  const Json& clear = platform::member(extData, "Clear");
  const int64_t coins = platform::toInt(platform::member(clear, "Coins"));
  // The list has exactly one entry: 120 coins give [120], a negative or zero amount gives [0].
  popup->setDataReward(Json::array({coins > 0 ? coins : 0}));
  Json cards = Json::array();
  // CardId 7 with one SecondDropCard entry of CardId 9 gives [7, 9]; a first CardId of 0 or below
  // is left out.
  const int64_t first = platform::toInt(platform::member(clear, "CardId"));
  if (first > 0) cards.push_back(first);
  const Json& second = platform::member(clear, "SecondDropCard");
  if (second.is_array())
    for (const Json& entry : second) cards.push_back(platform::toInt(platform::member(entry, "CardId")));
  popup->setCardReward(cards);
  popup->setRuneReward(Json::array());
  // extData is captured by value because the callback outlives this call. mazeExperience has to
  // run before levelRose, which asks whether that very update raised the level. The finished
  // notice then waits for one of two things: the level banner if the level rose and the banner
  // hook is set, otherwise the pop-up's close event.
  popup->setCallBack([popup, extData] {
    if (hookStore().mazeExperience) hookStore().mazeExperience(extData);
    if (hookStore().levelRose && hookStore().levelRose() && hookStore().afterLevelBanner) {
      hookStore().afterLevelBanner([] { mazeFinalRewardPopUpClose(); });
    } else {
      popup->addEventListener(
          award::AwardPopUp::REWARD_POPUP_CLOSE, [](platform::Event&) { mazeFinalRewardPopUpClose(); }, false, 0,
          &hookStore());
    }
    if (hookStore().socialAsk) hookStore().socialAsk();
  });
  popup->show();
}

void RewardSlideshow::showThievesReward(const Json& answer) {
  // Going through show() means that closing the thief reward also runs the battle's closing steps.
  show(Json::array(), platform::member(platform::member(answer, "data"), "AwardCards"), Json::array(), Json::array(),
       Json::array(), Json::array());
}

// Both purchases clear the same countdown and differ only in the label given to the expense hook.
void RewardSlideshow::updateTime(const Json& answer) { cooldownBought(answer, "清除盗贼冷却时间"); }

void RewardSlideshow::updateGveFightTime(const Json& answer) { cooldownBought(answer, "清除GVE战斗冷却时间"); }

void RewardSlideshow::show(const Json& data, const Json& cards, const Json& runes, const Json& chips,
                           const Json& points, const Json& cardChips, std::function<void()> done) {
  // Only the battle slideshow gives way; a maze-clear slideshow that shows
  // stays.
  if (auto* old = current().get()) {
    old->removeListenersOf(&hookStore());
    old->dispose();
  }
  current().reset();
  award::AwardPopUp* popup = award::AwardPopUp::make();
  current() = popup;
  popup->init();
  popup->setDataReward(data);
  popup->setCardReward(cards);
  popup->setRuneReward(runes);
  popup->setChipReward(chips);
  popup->setPointLevel(points);
  popup->setCardChipRewards(cardChips);
  // Worked out now, since the chips reference may no longer be valid when the callback runs.
  const bool chipsGiven = chips.is_array() && !chips.empty();
  popup->setCallBack([popup, done = std::move(done), chipsGiven] {
    if (done) done();
    // A set hook replaces the default crediting; running both would apply the same battle's
    // figures twice.
    if (hookStore().battleExperience) {
      hookStore().battleExperience();
    } else {
      creditBattleExperience();
    }
    if (chipsGiven && hookStore().magicFragmentGuide) hookStore().magicFragmentGuide();
    // The close event follows at once.
    popup->addEventListener(
        award::AwardPopUp::REWARD_POPUP_CLOSE, [](platform::Event&) { closed(); }, false, 0, &hookStore());
  });
  popup->show();
}

}  // namespace card::fight

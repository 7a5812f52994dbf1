/*
 * Shows a race's three days as pages behind tabs, with the player's group and reward beside them.
 * setFightData() stores the race type and the third day's record, then setDailys() fills a page
 * for each day that has a record and opens the latest one through showDay(). Later taps work from
 * what was stored: currentDay picks the meaning of a button, slotPlayers_ and _day3Info supply the
 * player whose cards are asked for. setUserInfo() has to come before the data, since the first
 * day's page draws from userInfo.
 */
#include "card/view/cardFight/CardFightDailyView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/res/cardFight/CardFightClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"

namespace card::cardFight {

using config::LanConfig;
using platform::Json;
using platform::member;
using Parts = pvp::PvpViewParts;

namespace {

// Empty text and a value that counts as zero both come out as "0"; any other value keeps its own
// text.
std::string bonusText(const Json& v) {
  const std::string t = Parts::textOf(v);
  return t.empty() || platform::toNumber(v) == 0 ? "0" : t;
}

// The player's portrait in the holder, in place of any earlier one.
void putPortrait(platform::DisplayObjectContainer* holder, const Json& player) {
  if (!holder) return;
  if (auto* old = holder->getChildByName("img_portrait")) holder->removeChild(old);
  auto picture = Parts::portrait(player);
  // The holder is measured before the picture goes in, so the picture takes the size the holder
  // has without it.
  picture->setWidth(holder->width());
  picture->setHeight(holder->height());
  holder->addChild(std::move(picture));
}

}  // namespace

CardFightDailyView::CardFightDailyView() {
  setName("CardFightDailyView");
  addChild(CardFightClips::background());
  ui_ = addChild(CardFightClips::dailyUI());
  addChild(CardFightClips::returnButton());
  Parts::fit(ui_, "txt_dayRaceDetail", LanConfig::get("cardFighttxt_dayRaceDetail"));
  auto* holder = Parts::find<platform::Sprite>(ui_, "mc_pages");
  for (int d = 1; d <= 3; ++d) {
    // Day d lives at index d - 1. All pages start hidden until showDay() picks one.
    pages_[size_t(d - 1)] = holder->addChild(CardFightClips::dayPage(d));
    pages_[size_t(d - 1)]->setVisible(false);
  }
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* target) {
    tapped(name, target);
    // rfind(prefix, 0) == 0 tests for a prefix. The result depends on the name alone, so a tap on
    // a tab without a record still counts as handled.
    return name.rfind("btn_", 0) == 0 || name.rfind("mc_round", 0) == 0 || name.rfind("mc_winner", 0) == 0 ||
           name.rfind("mc_loser", 0) == 0 || name == "mc_playerHead";
  });
}

std::string CardFightDailyView::groupText(int group) {
  switch (group) {
    case CardFightModel::WINNER_GROUP:
      return LanConfig::get("winner_group");
    case CardFightModel::LOSER_GROUP:
      return LanConfig::get("loser_group");
    case CardFightModel::OBSOLETE_GROU:
      return LanConfig::get("obsolete_group");
    default:
      return LanConfig::get("notJoinRace");
  }
}

// Gives 0 when the tab does not exist, which differs from the three real frames.
int CardFightDailyView::tabFrame(int day) const {
  auto* tab = Parts::find<platform::MovieClip>(ui_, "mc_round" + std::to_string(day));
  return tab ? tab->currentFrame() : 0;
}

void CardFightDailyView::tapped(const std::string& name, platform::DisplayObject*) {
  if (name == "btn_returnBtn") return callMethod("closeDailyViewAction");
  if (name == "btn_dailyRaceDetail") return callMethod("showDailyDetail", hasJoin, currentDay, type);
  // The prefix has eight characters, so a length of nine leaves exactly one for the day:
  // "mc_round2" gives '2' - '0' = 2. A tab on frame 3 has no record and is ignored.
  if (name.rfind("mc_round", 0) == 0 && name.size() == 9) {
    const int day = name[8] - '0';
    if (day >= 1 && day <= 3 && tabFrame(day) != 3) showDay(day);
    return;
  }
  if (name == "btn_showCards") {
    // On the first day the button asks for the player's own cards, on any other day for those of
    // the champion in the third day's record.
    if (currentDay == 1) return callMethod("showMyCard", type);
    const Json& champion = member(member(_day3Info, "ExtData"), "Champion");
    return callMethod("showPlayerCard", type, Parts::textOf(member(champion, "Uid")),
                      Parts::textOf(member(champion, "NickName")));
  }
  if (name == "mc_playerHead" && currentDay == 3) {
    const Json& champion = member(member(_day3Info, "ExtData"), "Champion");
    return callMethod("showPlayerCard", type, Parts::textOf(member(champion, "Uid")),
                      Parts::textOf(member(champion, "NickName")));
  }
  // The order has to match the indexes that setDailys() writes into slotPlayers_.
  const char* slots[] = {"mc_winner1", "mc_winner2", "mc_loser1", "mc_loser2"};
  for (size_t i = 0; i < 4; ++i)
    if (name == slots[i] && currentDay == 2) {
      // An empty slot takes no tap.
      if (!slotPlayers_[i].is_object()) return;
      return callMethod("showPlayerCard", type, Parts::textOf(member(slotPlayers_[i], "Uid")),
                        Parts::textOf(member(slotPlayers_[i], "NickName")));
    }
}

void CardFightDailyView::setFightData(int raceType, const Json& day1, const Json& day2, const Json& day3) {
  // Stored before setDailys(), which reads type to choose between the currency icons.
  type = raceType;
  _day3Info = day3;
  setDailys(day1, day2, day3);
}

void CardFightDailyView::setDailys(const Json& day1, const Json& day2, const Json& day3) {
  currentDay = 1;
  present_ = {false, false, false};
  // Every tab starts as if only the first day existed; the blocks below raise the second and third
  // to frame 2 when their record is there.
  for (int d = 1; d <= 3; ++d)
    if (auto* tab = Parts::find<platform::MovieClip>(ui_, "mc_round" + std::to_string(d))) tab->gotoAndStop(d == 1 ? 1 : 3);
  const bool cash = type == CardFightModel::CASH_FIGHT;
  auto showCurrency = [cash](const platform::DisplayObjectContainer* in) {
    Parts::show(in, "mc_dimIcon", cash);
    Parts::show(in, "mc_goldIcon", !cash);
  };
  auto showGroup = [this](const Json& ext) {
    Parts::fit(ui_, "txt_group", groupText(platform::toInt32(member(ext, "Group"))));
    Parts::fit(ui_, "txt_rewards", bonusText(member(ext, "Bonus")), true);
  };
  const std::string people = LanConfig::get("people");
  // The blocks run in day order, so the shared group and reward texts end up with the latest day
  // that writes them.
  if (!day1.is_null()) {
    _day = 1;
    present_[0] = true;
    const Json& ext = member(day1, "ExtData");
    platform::Sprite* p = pages_[0];
    Parts::fit(p, "txt_winNum", Parts::textOf(member(ext, "WinNum")) + people);
    Parts::fit(p, "txt_people", Parts::textOf(member(ext, "LoseNum")) + people);
    Json me{{"Avatar", userInfo.Avatar}, {"Sex", userInfo.Sex}};
    putPortrait(Parts::find<platform::Sprite>(p, "mc_playerIcon"), me);
    Parts::fit(p, "txt_charName", userInfo.NickName);
    showCurrency(ui_);
    showGroup(ext);
    const int group = platform::toInt32(member(ext, "Group"));
    // Groups 1 to 3 mean that the player takes part; 0 or 4 hides the cards button. The flag also
    // goes out with the daily detail request.
    hasJoin = group >= 1 && group <= 3;
    Parts::show(p, "btn_showCards", hasJoin);
  }
  if (!day2.is_null()) {
    _day = 2;
    present_[1] = true;
    const Json& ext = member(day2, "ExtData");
    const int group = platform::toInt32(member(ext, "Group"));
    // A second day without a valid group leaves the texts of the first day standing.
    if (group >= 1 && group <= 3) showGroup(ext);
    showCurrency(ui_);
    platform::Sprite* p = pages_[1];
    // Slot index is side * 2 + i: winners take 0 and 1, losers 2 and 3, so the second loser is 1 *
    // 2 + 1 = 3.
    for (int side = 0; side < 2; ++side) {
      const std::string who = side == 0 ? "winner" : "loser";
      const Json& list = member(ext, side == 0 ? "WinList" : "LoseList");
      auto* group = Parts::find<platform::Sprite>(p, "mc_" + who + "Group");
      for (size_t i = 0; i < 2; ++i) {
        // The conditional yields a temporary, either a copy of the entry or null, and the
        // reference keeps it alive for this pass of the loop.
        const Json& player = list.is_array() && i < list.size() ? list[i] : Json();
        auto* holder = Parts::find<platform::Sprite>(group, "mc_" + who + std::to_string(i + 1));
        // A list shorter than two leaves the slot empty: no picture, no name, no tap.
        slotPlayers_[size_t(side * 2) + i] = player.is_object() ? player : Json();
        // Done here as well as in putPortrait(), because an empty slot skips that call and would
        // keep the earlier player's picture.
        if (holder)
          if (auto* old = holder->getChildByName("img_portrait")) holder->removeChild(old);
        if (player.is_object()) putPortrait(holder, player);
        Parts::fit(group, "txt_playerName" + std::to_string(i + 1),
                   player.is_object() ? Parts::textOf(member(player, "NickName")) : std::string());
      }
    }
    if (auto* tab = Parts::find<platform::MovieClip>(ui_, "mc_round2")) tab->gotoAndStop(2);
  }
  if (!day3.is_null()) {
    _day = 3;
    present_[2] = true;
    const Json& ext = member(day3, "ExtData");
    showGroup(ext);
    showCurrency(ui_);
    platform::Sprite* p = pages_[2];
    // The champion's page has currency icons of its own, besides those of the surrounding view.
    showCurrency(p);
    const Json& champion = member(ext, "Champion");
    putPortrait(Parts::find<platform::Sprite>(p, "mc_playerHead"), champion);
    Parts::fit(p, "txt_charName", Parts::textOf(member(champion, "NickName")));
    Parts::fit(p, "txt_rewardsNum", bonusText(member(champion, "Bonus")), true);
    Parts::fit(p, "txt_rewards", LanConfig::get("cardfight_getRewards"));
    if (auto* tab = Parts::find<platform::MovieClip>(ui_, "mc_round3")) tab->gotoAndStop(2);
  }
  showDay(_day > 0 ? _day : 1);
}

void CardFightDailyView::showDay(int day) {
  // A day out of range or without a record changes nothing, so the present page stays up.
  if (day < 1 || day > 3 || !present_[size_t(day - 1)]) return;
  for (int d = 1; d <= 3; ++d) {
    pages_[size_t(d - 1)]->setVisible(d == day);
    // First every tab up to the latest day goes to frame 2, then the chosen one to frame 1. With
    // three records showDay(2) gives frames 2, 1, 2; with only the first day, showDay(1) gives 1,
    // 3, 3.
    if (d <= _day)
      if (auto* tab = Parts::find<platform::MovieClip>(ui_, "mc_round" + std::to_string(d))) tab->gotoAndStop(2);
  }
  if (auto* tab = Parts::find<platform::MovieClip>(ui_, "mc_round" + std::to_string(day))) tab->gotoAndStop(1);
  currentDay = day;
}

void CardFightDailyView::setNull() { removeListenersOf(this); }

}  // namespace card::cardFight

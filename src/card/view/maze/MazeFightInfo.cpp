/*
 * Shows one automatic battle as a row that first counts down and then turns into a win or loss
 * with its rewards. The constructor builds the children of both looks at once, and later calls
 * only fill texts and switch visibility. enterFrame runs the countdown on the shared row record
 * and sends the battle request; the answer goes to the static updateReward, which stores it in the
 * record, tells the screen and books energy, experience and money in the profile. Drawing the
 * outcome and booking it are separate, so a row can be redrawn without paying twice.
 */
#include "card/view/maze/MazeFightInfo.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/error/ErrorController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/util/BitmapClip.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/maze/ClearMazeView.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/TextField.h"

namespace card::maze {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {

std::unique_ptr<platform::Sprite> mark(const char* name, uint32_t color, const char* label) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  res::drawFramedPlate(s->graphics(), 110, 44, 10, color, 1, 2, 0xFFFFFF);
  s->addChild(res::CardClips::text("txt_label", 0, 8, 110, 28, 20, 0xFFFFFF, true))->setText(label);
  return s;
}

std::unique_ptr<platform::Sprite> icon(const char* name, uint32_t color) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  s->graphics().beginFill(color, 1);
  // Centre and radius of 12 put the circle's box at the sprite's origin, 24 wide: an icon placed
  // at x 140 ends at 164, just before its text at 168.
  s->graphics().drawCircle(12, 12, 12);
  s->graphics().endFill();
  return s;
}

// A card's name; an id the game data lacks shows as the id itself.
std::string cardName(const Json& id) {
  if (auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(id))) return card->CardName;
  return platform::toText(id);
}

}  // namespace

MazeFightInfo::MazeFightInfo(AutoClearRowPtr row) : mazeData(std::move(row)) {
  setName("Mc_MazeFightInfo");
  res::drawFramedPlate(graphics(), 900, 80, 12, 0x24303E, 1, 2, 0x8090A0);
  using res::CardClips;
  addChild(CardClips::text("txt_id", 14, 24, 120, 30, 20));
  addChild(CardClips::text("txt_floor", 140, 24, 150, 30, 20));
  addChild(CardClips::text("txt_type", 300, 24, 180, 30, 20));
  addChild(CardClips::text("txt_time", 500, 24, 100, 30, 20, 0xFFE070));
  auto exp = icon("mc_exp", 0x60C060);
  exp->setPosition(140, 8);
  addChild(std::move(exp));
  addChild(CardClips::text("txt_exp", 168, 8, 90, 28, 18));
  auto gold = icon("mc_gold", 0xE0B030);
  gold->setPosition(260, 8);
  addChild(std::move(gold));
  addChild(CardClips::text("txt_gold", 288, 8, 90, 28, 18));
  addChild(CardClips::text("txt_reward", 140, 42, 600, 30, 18, 0xC0E0FF));
  auto success = mark("mc_success", 0x2F8040, "WIN");
  // Both badges share one place, so at most one of them may be visible; the same goes for the
  // floor and type texts and the reward fields that overlap them.
  success->setPosition(770, 18);
  addChild(std::move(success));
  auto fail = mark("mc_fail", 0x903030, "LOSE");
  fail->setPosition(770, 18);
  addChild(std::move(fail));
  setMouseChildren(false);
  // A stored reward means the battle is over, so a rebuilt row goes straight to its outcome
  // instead of the countdown.
  if (mazeData && !mazeData->reward.is_null())
    updateRewardData(mazeData);
  else if (mazeData)
    updateInitData(mazeData);
}

// Gives null for an unknown name or a child that is not a text field. Callers use the result
// unchecked, so their names must match those given in the constructor.
platform::TextField* MazeFightInfo::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(getChildByName(name));
}

void MazeFightInfo::show(const char* name, bool visible) const {
  if (platform::DisplayObject* o = getChildByName(name)) o->setVisible(visible);
}

std::string MazeFightInfo::typeKey(int type) {
  if (type == 2) return "mazeTreasure";
  if (type == 3) return "mazeMonster";
  // Every code other than 2 and 3 gets the boss text.
  return "mazeLayerBoss";
}

void MazeFightInfo::updateInitData(const AutoClearRowPtr& row) {
  mazeData = row;
  util::BitmapClip::setBlackFilters(*this);
  field("txt_id")->setText(LanConfig::replace(LanConfig::get("mazeFightId"), row->seq));
  field("txt_floor")->setText(LanConfig::replace(LanConfig::get("mazeFightLayer"), row->layer));
  field("txt_type")->setText(LanConfig::get(typeKey(row->type)));
  field("txt_time")->setText(arena::ArenaUI::formToTimeString(row->time));
  for (const char* n : {"txt_floor", "txt_time", "txt_type"}) show(n, true);
  for (const char* n : {"txt_exp", "txt_gold", "txt_reward", "mc_exp", "mc_gold", "mc_success", "mc_fail"})
    show(n, false);
}

// Needs a row in mazeData. The time is drawn before it is lowered: from 2, three ticks show 2, 1
// and 0, and the request goes out on the third. A row whose layer lies above totalLayer stays at 0
// and sends nothing.
void MazeFightInfo::enterFrame(ClearMazeView* screen) {
  AutoClearRow& row = *mazeData;
  field("txt_time")->setText(arena::ArenaUI::formToTimeString(row.time));
  if (row.time > 0) {
    --row.time;
  } else if (row.layer <= row.totalLayer && row.time == 0) {
    // -1 marks the battle as sent; left at 0, the next tick would send it again.
    row.time = -1;
    platform::WeakRef<ClearMazeView> weak(screen);
    AutoClearRowPtr held = mazeData;
    MazeInfo::getInstance().clearMazeFight(MazeController::getInstance().currentMapId(), row.layer, row.id,
                                           [held, weak](const Json& a) { updateReward(held, a, weak); });
  }
}

std::string MazeFightInfo::rewardLine(const Json& ext) {
  const Json& award = member(ext, "Award");
  std::string line;
  const int cardId = platform::toInt32(member(award, "CardId"));
  if (cardId != 0) line += LanConfig::get("Award_4") + ":" + cardName(member(award, "CardId")) + " ";
  const Json& second = member(award, "SecondDropCard");
  if (second.is_array()) {
    // The label is written here only when the single card above has not already written it.
    if (cardId == 0) line += LanConfig::get("Award_4") + ":";
    for (const Json& e : second) line += platform::concat(" ", cardName(member(e, "CardId")), " ");
  }
  if (int cash = platform::toInt32(member(award, "Cash"))) line += LanConfig::get("Award_2") + "X" + std::to_string(cash) + " ";
  if (int t = platform::toInt32(member(award, "Ticket"))) line += LanConfig::get("Award_3") + "X" + std::to_string(t) + " ";
  if (int chip = platform::toInt32(member(award, "Chip"))) line += LanConfig::get("magicChip") + "X" + std::to_string(chip) + " ";
  const Json& chips = member(ext, "CardChip");
  if (chips.is_array()) {
    line += LanConfig::get("Award_7") + ":";
    for (const Json& e : chips) {
      // Entries with chip id 0 stand for no chip and are left out.
      if (platform::toText(member(e, "ChipId")) == "0") continue;
      line += platform::concat(" ", cardName(member(e, "ChipId")), "X", platform::toText(member(e, "Num")));
    }
  }
  // The heading is added only to a line with content, since setDatas hides the field when the line
  // is empty. A battle that gave just 5 cash yields the gain text, the Award_2 text and "X5 ".
  return line.empty() ? line : LanConfig::get("gain") + " " + line;
}

// Changes the view only; the profile is booked in updateReward. Everything but the row number is
// hidden first, so nothing from the countdown or an earlier outcome stays behind when a branch
// below shows only some fields.
void MazeFightInfo::setDatas(const Json& reward, bool) {
  for (const char* n : {"mc_fail", "mc_success", "txt_floor", "txt_type", "txt_time", "mc_exp", "mc_gold", "txt_exp",
                        "txt_gold", "txt_reward"})
    show(n, false);
  field("txt_id")->setText(LanConfig::replace(LanConfig::get("mazeFightId"), mazeData ? mazeData->seq : 0));
  // Any Win value other than 1 is treated as a loss.
  if (platform::toInt32(member(reward, "Win")) != 1) {
    util::BitmapClip::setBlackFilters(*this);
    show("mc_fail", true);
    return;
  }
  // Takes off the filter the row has worn since its countdown.
  setFilters({});
  show("mc_success", true);
  const Json& ext = member(reward, "ExtData");
  const Json& award = member(ext, "Award");
  if (int exp = platform::toInt32(member(award, "Exp"))) {
    show("mc_exp", true);
    show("txt_exp", true);
    field("txt_exp")->setText(std::to_string(exp));
  }
  if (int coins = platform::toInt32(member(award, "Coins"))) {
    show("mc_gold", true);
    show("txt_gold", true);
    field("txt_gold")->setText(std::to_string(coins));
  }
  const std::string line = rewardLine(ext);
  field("txt_reward")->setText(line);
  show("txt_reward", !line.empty());
}

void MazeFightInfo::updateReward(const AutoClearRowPtr& row, const Json& answer,
                                 platform::WeakRef<ClearMazeView> screen) {
  // On an error nothing is booked and the reward stays as it was. The row's time is still -1, so
  // enterFrame does not repeat the request by itself.
  if (error::ErrorController::isErrorAnswer(answer)) {
    if (ClearMazeView* s = screen.get()) s->clearMazeError();
    return;
  }
  // Must be stored before the screen is told, because the row's outcome is drawn from the record.
  row->reward = member(answer, "data");
  user::UserInfo& profile = user::UserInfo::getInstance();
  user::UserInfoVo& vo = profile.userInfoVo;
  // The battle costs 2 energy whether won or lost, and the result stops at 0: 1 - 2 gives 0, not
  // -1.
  profile.setUserEnergy(std::max(0, platform::minus32(vo.Energy, 2)), vo.EnergyMax);
  const bool won = platform::toInt32(member(row->reward, "Win")) == 1;
  ClearMazeView* s = screen.get();
  // The row's widget, when it is built, shows the outcome.
  if (s) s->recoveryCurFightInfo();
  if (!won) {
    if (s) s->clearMazeFail();
    fight::FightInfo::getInstance().type = -1;
    return;
  }
  if (s) s->clearMazeSuccess(row);
  const Json& ext = member(row->reward, "ExtData");
  const Json& award = member(ext, "Award");
  const Json& user = member(ext, "User");
  // Experience is taken over as the totals in the User block, whereas coins, cash and tickets
  // below are amounts added to what the profile holds.
  if (platform::toInt32(member(award, "Exp")) != 0)
    profile.updateUserExp(platform::toInt32(member(user, "Exp")), platform::toInt32(member(user, "PrevExp")),
                          platform::toInt32(member(user, "NextExp")), platform::toInt32(member(user, "Level")));
  if (int coins = platform::toInt32(member(award, "Coins"))) profile.updateUserCoins(platform::plus32(vo.Coins, coins));
  if (int cash = platform::toInt32(member(award, "Cash"))) profile.updateUserCash(platform::plus32(vo.Cash, cash));
  if (int t = platform::toInt32(member(award, "Ticket")))
    profile.updateCashTicket(vo.Cash, platform::plus32(vo.Ticket, t));
  const Json& clear = member(ext, "Clear");
  if (clear.is_object() && platform::toInt32(member(clear, "IsClear")) != 0) {
    // The screen is looked up again because the calls since the first lookup may have ended it.
    if (ClearMazeView* again = screen.get()) again->clearMazeFinished(ext);
  }
  fight::FightInfo::getInstance().type = -1;
}

}  // namespace card::maze

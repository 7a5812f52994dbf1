// The result of a battle record: the extra data copied in, the feature's
// bookkeeping, the line of text and the reward array, prepared as soon as a
// record or its continuation decides the battle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/FightRewards.h"
#include "card/controller/stage/StageController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/stage/LevelVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"

namespace card::fight {

using platform::Json;
using platform::member;

namespace {
// Takes the fixed cost of 2 from the user's energy. With 5 left the new value is 3; with 1 left
// the difference is -1 and the value becomes 0.
void spendEnergy() {
  auto& vo = user::UserInfo::getInstance().userInfoVo;
  // However far below the cost the energy is, none is left.
  const int32_t energy = std::max(0, platform::minus32(vo.Energy, 2));
  // Exactly one of the two paths stores the new value: the hook, which also gets the maximum, or a
  // direct write when no hook is set.
  if (FightController::hooks().setUserEnergy)
    FightController::hooks().setUserEnergy(energy, vo.EnergyMax);
  else
    vo.Energy = energy;
}

// FinishedStage doubles as the index of the level now being fought: 0 picks Levels[0], 2 picks
// Levels[2]. A null stage, a negative count or a count past the last level gives null, so callers
// must check. The pointer belongs to the stage's Levels and must not be deleted.
const stage::LevelVo* levelOf(const stage::StageVo* stage) {
  if (!stage || stage->FinishedStage < 0) return nullptr;
  const size_t i = static_cast<size_t>(stage->FinishedStage);
  return i < stage->Levels.size() ? stage->Levels[i].get() : nullptr;
}

// The whole number after the first "_" of a "name_amount" text.
int32_t amountOf(const Json& entry) {
  const std::string text = platform::toText(entry);
  const size_t at = text.find('_');
  // A text without "_" counts as 0, and so does one whose tail is not a number. In "a_100" the "_"
  // is at 1, so the text from 2 on, "100", is parsed.
  if (at == std::string::npos) return 0;
  double d = 0;
  return platform::parseNumber(text.substr(at + 1), d) ? platform::toInt32(Json(d)) : 0;
}
}  // namespace

// A stage fight whose level has a positive Hint shows that hint; everything else, including a null
// stage, draws one at random.
std::string FightController::hintText(const stage::StageVo* stage) const {
  const stage::LevelVo* level = levelOf(stage);
  int n = 0;
  if (FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_STAGE && level && level->Hint > 0) {
    n = level->Hint;
  } else {
    // At least 1, so the draw below yields "hint1" even when HINT_NUM is 0 or negative. With a
    // count of 5 and a draw of 0.7, 3.5 is floored to 3 and n becomes 4.
    const int count = std::max(1, config::LanConfig::HINT_NUM);
    n = static_cast<int>(std::floor(platform::random() * count)) + 1;
  }
  return _("hint") + _("hint" + std::to_string(n));
}

void FightController::setExtData(const Json& extData) {
  // Anything but an object leaves the ExtData of fightVo as it was. Past this point fightVo is
  // dereferenced, so it must be set; prepareResult checks that before any of its paths get here.
  if (!extData.is_object()) return;
  // Filled from empty and swapped in whole at the end, so no field of an earlier record survives.
  ExtDatas ext;
  const int type = FightInfo::getInstance().type;
  if (type == FightInfo::FIGHT_TYPE_STAGE) {
    ext.Bonus = member(extData, "Bonus");
    ext.FirstBonusWin = member(extData, "FirstBonusWin");
    ext.addBonus = member(extData, "addBonus");
    ext.UserLevel = member(extData, "UserLevel");
    ext.StarUp = member(extData, "StarUp");
    ext.PrevExp = member(extData, "PrevExp");
    ext.NextExp = member(extData, "NextExp");
    ext.Exp = member(extData, "Exp");
  } else if (type == FightInfo::FIGHT_TYPE_MAZE) {
    ext.Award = member(extData, "Award");
    ext.Clear = member(extData, "Clear");
    ext.User = member(extData, "User");
    // The maze nests its experience values under "User", with the level as "Level". They are
    // lifted into the same fields the stage uses, so readers need not know the fight type.
    ext.PrevExp = member(ext.User, "PrevExp");
    ext.NextExp = member(ext.User, "NextExp");
    ext.Exp = member(ext.User, "Exp");
    ext.UserLevel = member(ext.User, "Level");
  } else {
    const Json& user = member(extData, "User");
    if (!user.is_null()) {
      ext.User = user;
      // Copies a value only if it is present and not zero; otherwise the field keeps its default.
      // An "Exp" of 0 therefore looks the same as a missing one.
      auto take = [&user](Json& out, const char* key) {
        const Json& v = member(user, key);
        if (!v.is_null() && platform::toNumber(v) != 0) out = v;
      };
      take(ext.PrevExp, "PrevExp");
      take(ext.NextExp, "NextExp");
      take(ext.Exp, "Exp");
      take(ext.UserLevel, "Level");
    }
    ext.BonusLose = member(extData, "BonusLose");
    ext.BonusWin = member(extData, "BonusWin");
  }
  ext.CardChip = member(extData, "CardChip");
  fightVo->ExtData = std::move(ext);
}

// With no fightVo or no ExtData the builder runs on an empty ExtDatas, so rewardArray is set after
// the call in every case. The result code relies on this when it dereferences rewardArray straight
// afterwards; the two setters below work alike.
void FightController::setStageRewardArray() {
  rewardArray = FightRewards::stage(fightVo && fightVo->ExtData ? *fightVo->ExtData : ExtDatas{});
}
void FightController::setMazeRewardArray() {
  rewardArray = FightRewards::maze(fightVo && fightVo->ExtData ? *fightVo->ExtData : ExtDatas{});
}
void FightController::setThiefRewardArray() {
  rewardArray = FightRewards::list(fightVo && fightVo->ExtData ? *fightVo->ExtData : ExtDatas{});
}

void FightController::prepareStageResult(const Json& record, bool continuation) {
  FightInfo& info = FightInfo::getInstance();
  stage::StageVo* stage = hooks().stageById ? hooks().stageById(info.curStageId) : nullptr;
  // Fetched before FinishedStage is raised below, so the achievement text belongs to the level
  // just fought: with a count of 1 it is Levels[1], even once the count has become 2.
  const stage::LevelVo* level = levelOf(stage);
  if (stage && !continuation) {
    // Set from the first record only. A continuation keeps the flag, so the whole battle is
    // treated as one kind.
    isMonsterAttack = stage->CounterAttackTime > 0;
    if (hooks().mission) hooks().mission("begin", info.curStageId);
  }
  const bool decided = fightVo->Win != FightVo::WIN_UNDECIDED;
  // The default line, also taken before FinishedStage changes. The branches below replace it on a
  // star gained or on a win without one; a loss keeps the hint.
  resultText = hintText(stage);
  if (decided && !stage) {
    if (!continuation) dialog::DialogController::getInstance().showInfo("战斗关卡未找到!");
    // The player still gets a result panel, without rewards, to leave by.
    if (FightScreen* screen = fightView.get()) screen->setFightResult(isWin, RewardArray{}, resultText);
  } else if (decided) {
    setExtData(member(record, "ExtData"));
    const bool starUp = fightVo->ExtData && platform::toInt32(fightVo->ExtData->StarUp) == 1;
    const std::string achievement = level ? level->AchievementText : std::string();
    // A monster attack never advances the stage, whatever StarUp says. Winning it clears the
    // attack time, and the hint stays as the text.
    if (isMonsterAttack) {
      if (isWin) stage->CounterAttackTime = 0;
    } else if (starUp) {
      // Capped at 3: a count of 2 becomes 3, and a count of 3 stays there.
      stage->FinishedStage = std::min(3, platform::plus32(stage->FinishedStage, 1));
      resultText = config::LanConfig::replace(_("stageFinished"), achievement);
      double id = 0;
      platform::parseNumber(stage->MapStageDetailId, id);
      // The id is published only when the new count is 1 or 3. A count of 2 stores -1, which also
      // wipes the id of an earlier battle.
      stage::StageController::curStageIdPassed =
          stage->FinishedStage == 1 || stage->FinishedStage == 3 ? static_cast<int>(id) : -1;
    } else if (isWin) {
      resultText = config::LanConfig::replace(_("stageUnFinished"), achievement);
    }
    setStageRewardArray();
    if (FightScreen* screen = fightView.get()) screen->setFightResult(isWin, *rewardArray, resultText);
  }
  // Stands outside the branches above, so an undecided first record costs energy too. Skipping
  // continuations keeps a battle from being charged twice.
  if (!continuation && !isMonsterAttack) spendEnergy();
}

void FightController::prepareResult(const Json& record, bool continuation) {
  if (!fightVo) return;
  const int type = FightInfo::getInstance().type;
  // An undecided record gets no rewards and no result panel; the costs of a first record are still
  // taken where the type has any.
  const bool decided = fightVo->Win != FightVo::WIN_UNDECIDED;
  FightScreen* screen = fightView.get();
  if (type == FightInfo::FIGHT_TYPE_STAGE) return prepareStageResult(record, continuation);
  if (type == FightInfo::FIGHT_TYPE_MAZE) {
    if (decided) {
      resultText = hintText(nullptr);
      setExtData(member(record, "ExtData"));
      setMazeRewardArray();
      if (screen) screen->setFightResult(isWin, *rewardArray, resultText);
    }
    if (!continuation) spendEnergy();
    return;
  }
  if (type == FightInfo::FIGHT_TYPE_MANUAL_VIDEO || FightInfo::isLiveType(type)) {
    if (!decided) return;
    const std::string winner =
        fightVo->Win == FightVo::WIN_ATTACKER ? fightVo->AttackPlayer.NickName : fightVo->DefendPlayer.NickName;
    const std::string loser =
        fightVo->Win == FightVo::WIN_DEFENDER ? fightVo->AttackPlayer.NickName : fightVo->DefendPlayer.NickName;
    setExtData(member(record, "ExtData"));
    int32_t first = 0, second = 0;
    if (fightVo->ExtData && !fightVo->ExtData->BonusWin.is_null() && !fightVo->ExtData->BonusLose.is_null()) {
      // The pair is chosen by the player's own outcome. A winning pair of "a_100" and "b_50" gives
      // 100 and 50; if either list is missing, or the chosen one has fewer than two entries, both
      // stay 0.
      const Json& pair = isWin ? fightVo->ExtData->BonusWin : fightVo->ExtData->BonusLose;
      if (pair.is_array() && pair.size() >= 2) {
        first = amountOf(pair[0]);
        second = amountOf(pair[1]);
      }
    }
    // Deliberately empty rather than unset: the panel needs an array, and the two amounts reach
    // the screen through the separate call below.
    rewardArray = RewardArray{};
    resultText = hintText(nullptr);
    if (screen) {
      screen->setFightResult(isWin, *rewardArray, resultText);
      screen->setPeakednessWarResult(first, second, winner, loser);
    }
    return;
  }
  // The ranges differ by one: type 21 is handled on its first record but not on a continuation.
  // Types outside them leave everything untouched.
  const bool covered = continuation ? (type >= 1 && type <= 20) : (type >= 1 && type <= 21);
  if (!covered) return;
  if (decided) {
    const Json& extData = member(record, "ExtData");
    setExtData(extData);
    // setExtData stores nothing when the record has no "ExtData" object, so an empty one is made
    // before its fields are written.
    if (!fightVo->ExtData) fightVo->ExtData = ExtDatas{};
    // The cards sit on the record itself, the chips and the award inside its "ExtData". These
    // writes must follow setExtData, which replaces the whole object, and precede
    // setThiefRewardArray, which reads them.
    fightVo->ExtData->AwardCards = member(record, "AwardCards");
    fightVo->ExtData->AwardChips = member(extData, "AwardChips");
    fightVo->ExtData->Award = member(extData, "Award");
    setThiefRewardArray();
    if (!continuation && (type == FightInfo::FIGHT_TYPE_CORPS_BATTLE_VIDEO ||
                          type == FightInfo::FIGHT_TYPE_FACTION_BATTLE || type == FightInfo::FIGHT_TYPE_TSB_BATTLE)) {
      auto& faction = factionBattle::FactionBattleController::getInstance();
      faction.dispose();
      if (type != FightInfo::FIGHT_TYPE_CORPS_BATTLE_VIDEO) {
        const Json& stone = member(extData, "Stone");
        const Json& achieve = member(extData, "Achieve");
        // The reward needs a stone amount above 0, while the entry below is added for every such
        // battle, lost ones included.
        if (platform::toNumber(stone) > 0) faction.rewardArray = {Json{{"stone", stone}, {"point", achieve}}};
        faction.channelDataContainer.push_back(Json{{"isWin", isWin ? 1 : 0},
                                                    {"opponentName", fightVo->DefendPlayer.NickName},
                                                    {"point", achieve},
                                                    {"stone", stone}});
      }
    }
    resultText = type == FightInfo::FIGHT_TYPE_BOSS
                     ? _("honor") + ": +" + platform::toText(member(fightVo->ExtData->Award, "Honor"))
                     : hintText(nullptr);
    if (screen) screen->setFightResult(isWin, *rewardArray, resultText);
  }
  // Outside the decided branch, so a rank attempt is spent on the first record even if the battle
  // goes on.
  if (!continuation && type == FightInfo::FIGHT_TYPE_RANK && hooks().spendRankAttempt) hooks().spendRankAttempt();
}

}  // namespace card::fight

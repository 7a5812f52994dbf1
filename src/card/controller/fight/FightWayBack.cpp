// The way back from a battle to the feature that started it, by fight type.
#include <nlohmann/json.hpp>

#include "card/controller/arena/ArenaController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/pvp/PvpController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/model/teamServerBattle/TeamServerBattleModel.h"
#include "card/model/user/UserInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/view/maze/MazeGame.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"

namespace card::fight {

using platform::Json;

namespace {
// Sets the campaign up afresh and fills in its data before showing it. The ways back from a stage,
// a maze and a stage replay all go through here.
void rebuildCampaign() {
  auto& stage = stage::StageController::getInstance();
  stage.init();
  stage.setAllStageData();
  stage.showUI();
}
}  // namespace

// Carries the outcome of a maze battle over to the board: the field that triggered it, the
// remaining counts and the player's path. Without a board nothing changes.
void FightController::updateMaze() {
  maze::MazeGame* board = maze::MazeController::getInstance().mazeGame.get();
  auto& mazeVo = maze::MazeInfo::getInstance().mazeVo;
  // A win needs the player on the attacking side as well as the attacker winning; a missing
  // fightVo counts as not won.
  const bool won = isAttack == 1 && fightVo && fightVo->Win == FightVo::WIN_ATTACKER;
  if (board) {
    // Read before the state is overwritten with 6 below, since it decides what the win is worth.
    const int item = board->getTriggerSpriteState();
    if (won && item == 5) {
      // State 5 ends the maze, which is recorded both in the data and on the board. The counts and
      // the field's state are left alone here.
      mazeVo.IsFinish = true;
      board->isFinished = true;
    } else if (won) {
      // State 2 takes one from the boxes and state 3 one from the monsters: 4 monsters become 3.
      // The counts must change before updateMazeInfo is called. Any other state but 5 changes no
      // count, yet its field is still set to 6.
      if (item == 2) mazeVo.RemainBoxNum = platform::minus32(mazeVo.RemainBoxNum, 1);
      if (item == 3) mazeVo.RemainMonsterNum = platform::minus32(mazeVo.RemainMonsterNum, 1);
      maze::MazeController::getInstance().updateMazeInfo();
      board->setTriggerSpriteState(6);
    }
    // Released after a loss as well as a win.
    board->setTrigger(false);
    // If no reward array was prepared the gain is 0. Without the hook no level-up is assumed.
    const int32_t exp = rewardArray ? rewardArray->number(RewardArray::EXP) : 0;
    const bool levelUp = hooks().isUserLevelUp && hooks().isUserLevelUp(6, exp);
    // The path survives only a win that brings no level-up.
    if (!won || levelUp) board->clearPath();
  }
}

// Returns true only when a stage win with a star starts its dialogue, which then shows the rewards
// at its end. Every other path returns false, so the caller learns that nothing has taken over the
// rewards.
bool FightController::returnToFeature(int type) {
  FightInfo& info = FightInfo::getInstance();
  auto& stage = stage::StageController::getInstance();
  switch (type) {
    case FightInfo::FIGHT_TYPE_STAGE: {
      rebuildCampaign();
      stage.updateAllStageData();
      // Both the attacker's win and a StarUp of 1 are needed for "complete". A win without a star
      // is reported as "failed", just like a loss.
      const bool starUp = fightVo && fightVo->ExtData && platform::toInt32(fightVo->ExtData->StarUp) == 1;
      if (fightVo && fightVo->Win == FightVo::WIN_ATTACKER && starUp) {
        // The dialogue's end shows the rewards, without point levels and
        // card chips.
        const RewardArray r = rewardArray ? *rewardArray : RewardArray{};
        // The callback may run long after this method has returned, so it holds its own copy of
        // the rewards. It keeps only a pointer to the controller, which must still exist when the
        // dialogue ends.
        const bool played = stage.playDialogAfterStageFight([this, r] {
          showRewards(Json::array({nullptr, nullptr, r.slot(RewardArray::TICKETS), r.slot(RewardArray::CASH)}),
                      r.list(RewardArray::CARDS), r.list(RewardArray::RUNES), r.list(RewardArray::CHIPS), Json::array(),
                      Json::array());
        });
        // Reported whether or not a dialogue was played; only the return value depends on that.
        if (hooks().mission) hooks().mission("complete", info.curStageId);
        return played;
      }
      if (hooks().mission) hooks().mission("failed", info.curStageId);
      return false;
    }
    case FightInfo::FIGHT_TYPE_FREE:
      // Three places start a free fight, and flags tell them apart. The friend flag is tested
      // first, and the flag that matches is cleared so that the next free fight does not return to
      // the same place. With neither set, the way leads to the arena, whose list of opponents is
      // requested again.
      if (friends::FriendController::FRIEND_FREE) {
        friends::FriendController::FRIEND_FREE = false;
        friends::FriendController::getInstance().updateDetail();
      } else if (chat::ChatController::getInstance().chatFight) {
        chat::ChatController::getInstance().chatFight = false;
      } else {
        arena::ArenaController::getInstance().showUI(arena::ArenaController::STATE_FREE_FIGHT);
        arena::ArenaInfo::getInstance().requestCompetitorsOfFreeFight();
      }
      return false;
    case FightInfo::FIGHT_TYPE_RANK:
      arena::ArenaController::getInstance().showUI(arena::ArenaController::STATE_RANK_FIGHT);
      arena::ArenaInfo::getInstance().requestCompetitorsOfRankFight();
      return false;
    case FightInfo::FIGHT_TYPE_THIEF:
      arena::ThiefInfo::getInstance().requestThievesList();
      return false;
    case FightInfo::FIGHT_TYPE_THIEF_DETAIL:
      // Goes back to the same entry by the id kept in ThiefInfo, whereas the plain thief fight
      // above asks for the whole list.
      arena::ThiefInfo::getInstance().requestThiefDetail(arena::ThiefInfo::getInstance().currentUserThievesId);
      return false;
    case FightInfo::FIGHT_TYPE_MAZE:
      // The board is settled first, while it still shows the battle's trigger, and the campaign is
      // rebuilt afterwards.
      updateMaze();
      rebuildCampaign();
      return false;
    case FightInfo::FIGHT_TYPE_BOSS:
      // The user's data is requested again in addition to the refresh of the boss feature.
      user::UserInfo::getInstance().getUserInfo();
      worldBoss::WorldBossController::getInstance().refresh();
      return false;
    case FightInfo::FIGHT_TYPE_STAGE_VIDEO: {
      rebuildCampaign();
      stage.updateAllStageData();
      stage.showCurrentStage();
      const stage::StageVo* s = hooks().stageById ? hooks().stageById(info.curStageId) : nullptr;
      // If the stage cannot be found, or no hook is set, the videos are requested with a finished
      // count of 0.
      video::VideoModel::getInstance().requestStageVideoData(info.curStageId, s ? s->FinishedStage : 0);
      return false;
    }
    case FightInfo::FIGHT_TYPE_ARENA_VIDEO:
      video::VideoModel::getInstance().requestArenaVideoData();
      return false;
    case FightInfo::FIGHT_TYPE_GVE_FIGHT:
      // Uses the same stored id as the thief detail, but this request takes it as text.
      arena::ThiefInfo::getInstance().requestGveBossDetail(
          std::to_string(arena::ThiefInfo::getInstance().currentUserThievesId));
      return false;
    case FightInfo::FIGHT_TYPE_DUNGEON:
      dungeons::DungeonsController::getInstance().fightOver();
      return false;
    case FightInfo::FIGHT_TYPE_PVP:
      pvp::PvpController::getInstance().fightOver(FightInfo::FIGHT_TYPE_PVP);
      return false;
    case FightInfo::FIGHT_TYPE_FACTION_BATTLE_VIDEO:
      video::VideoModel::getInstance().requestFactionBattleVideoData();
      return false;
    case FightInfo::FIGHT_TYPE_FACTION_BATTLE:
      factionBattle::FactionBattleModel::getInstance().requestBattleGroupInfo();
      return false;
    case FightInfo::FIGHT_TYPE_TSB_BATTLE_VIDEO:
      teamServerBattle::TeamServerBattleModel::getInstance().requestTeamServerBattleVideoData();
      return false;
    case FightInfo::FIGHT_TYPE_TSB_BATTLE:
      teamServerBattle::TeamServerBattleController::getInstance().enterTeamServerBattleAction();
      return false;
    case FightInfo::FIGHT_TYPE_TEAM_MAZE:
      teamMaze::TeamMazeMapController::getInstance().exitFight();
      return false;
    default:
      // Records, replays, live battles and the debug battle: the screen
      // under the battle is seen again.
      return false;
  }
}

}  // namespace card::fight

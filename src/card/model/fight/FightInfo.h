#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/model/Model.h"

namespace card::fight {

class FightScreen;
class FightScreenCard;

// The battle model: the current fight type, on which every step of the
// playback branches, the campaign stage being fought, the registry of the
// battle cards made for the current battle, and the battle requests that
// belong to the playback itself. The feature that asks for a battle sets
// the type; it is never reset, so after a battle it still holds that
// battle's type.
class FightInfo : public ria::Model<FightInfo> {
 public:
  using AnswerCallback = std::function<void(const platform::Json& answer)>;

  static constexpr int FIGHT_TYPE_STAGE = 0;
  static constexpr int FIGHT_TYPE_FREE = 1;
  static constexpr int FIGHT_TYPE_RANK = 2;
  static constexpr int FIGHT_TYPE_THIEF = 3;
  static constexpr int FIGHT_TYPE_THIEF_DETAIL = 4;
  static constexpr int FIGHT_TYPE_MAZE = 5;
  static constexpr int FIGHT_TYPE_FRECORD = 6;
  static constexpr int FIGHT_TYPE_BOSS = 7;
  static constexpr int FIGHT_TYPE_STAGE_VIDEO = 8;
  static constexpr int FIGHT_TYPE_ARENA_VIDEO = 9;
  static constexpr int FIGHT_TYPE_RECORD_VIDEO = 10;
  static constexpr int FIGHT_TYPE_CORPS_BATTLE_VIDEO = 11;
  static constexpr int FIGHT_TYPE_CARD_FIGHT_VIDEO = 12;
  static constexpr int FIGHT_TYPE_GVE_FIGHT = 13;
  static constexpr int FIGHT_TYPE_DUNGEON = 14;
  static constexpr int FIGHT_TYPE_PVP = 15;
  static constexpr int FIGHT_TYPE_FACTION_BATTLE_VIDEO = 16;
  static constexpr int FIGHT_TYPE_FACTION_BATTLE = 17;
  static constexpr int FIGHT_TYPE_TSB_BATTLE_VIDEO = 18;
  static constexpr int FIGHT_TYPE_TSB_BATTLE = 19;
  static constexpr int FIGHT_TYPE_TEAM_MAZE = 20;
  static constexpr int FIGHT_TYPE_TOP_ARENA_VIDEO = 21;
  static constexpr int FIGHT_TYPE_MANUAL_VIDEO = 94;
  static constexpr int FIGHT_TYPE_MANUAL_TYPE1 = 95;
  static constexpr int FIGHT_TYPE_MANUAL_TYPE2 = 96;
  static constexpr int FIGHT_TYPE_MANUAL_TYPE3 = 97;
  static constexpr int FIGHT_TYPE_MANUAL = 98;
  static constexpr int FIGHT_TYPE_DEBUG = 100;

  // The live battles between players.
  static bool isLiveType(int t) { return t >= FIGHT_TYPE_MANUAL_TYPE1 && t <= FIGHT_TYPE_MANUAL; }
  static bool isReplayType(int t) {
    return (t >= FIGHT_TYPE_STAGE_VIDEO && t <= FIGHT_TYPE_CARD_FIGHT_VIDEO) || t == FIGHT_TYPE_FACTION_BATTLE_VIDEO ||
           t == FIGHT_TYPE_TSB_BATTLE_VIDEO || t == FIGHT_TYPE_TOP_ARENA_VIDEO || t == FIGHT_TYPE_MANUAL_VIDEO;
  }

  int type = FIGHT_TYPE_STAGE;
  // MapStageDetailId of the stage chosen on the campaign screen.
  std::string curStageId;

  // Battle requests. Each shows the busy overlay and posts to the game
  // server's root; the answer filter handles error answers.
  // A campaign stage; the record goes to the battle entry.
  void playStage(const std::string& stageId, int manual);
  // A tower dungeon layer; the record goes to the battle entry.
  void playDungeonFight(int layer, int manual);
  // The stage continuation after the player's choice; the rounds go to the
  // continuation entry. The type stays as it is.
  void manualSelectCard(const std::string& stageId, int manual, const std::string& battleId, const std::string& stage);
  // The friend duel.
  void startManualFight(const std::string& opponentId, AnswerCallback callback);
  void manualDealCard(const std::string& battleId, const std::string& stage, bool manual, AnswerCallback callback);
  void requestManualFightCurData(const std::string& battleId, AnswerCallback callback);
  void reinitManualFight(const std::string& battleId, AnswerCallback callback);
  // The peak war's history.
  void getBattleInfo(AnswerCallback callback);
  void deleteBattleHistory(AnswerCallback callback);
  // The top-arena replay series.
  void requestTopArenaFightDatas(const std::string& opponentUid, AnswerCallback callback);

  // Makes a battle card on the screen for the record and registers it.
  FightScreenCard* createNewCard(std::shared_ptr<card::CardVo> cardVo, FightScreen& screen);
  // Takes every registered card off the screen and empties the registry;
  // the type and stage stay.
  void dispose();
  size_t cardCount() const { return cards_.size(); }

 private:
  std::vector<platform::WeakRef<FightScreenCard>> cards_;
};

}  // namespace card::fight

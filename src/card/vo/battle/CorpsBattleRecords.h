#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::battle {

// One fighter of a corps battle.
struct FightUserItem {
  int32_t Uid = 0;
  std::string NickName;
  int32_t Avatar = 0;
  std::string Level, Sex;  // as sent (as text); stored, not shown
  int32_t HP = 0;
  int32_t CARDHP = 0;
  static const ria::FieldTable<FightUserItem>& fields();
};

// One legion of a battle or of a territory.
struct LegionItem {
  std::string HeadName;
  int32_t LegionId = 0;
  std::string Name;
  std::string Coins;  // the bid, map answer only
  int32_t Emblem = 0;
  int32_t EmblemLevel = 0;
  std::vector<FightUserItem> FightUserList;
  static const ria::FieldTable<LegionItem>& fields();
  // Any non-object is an empty legion.
  static LegionItem from(const platform::Json& object, bool withCoins);
};

// One side of a lane's round: [uid, hero HP, cards HP]. A side is present
// when its uid is neither 0 nor "0"; fewer than three values is no side.
struct RoundSide {
  int32_t uid = 0;
  int32_t heroHp = 0;
  int32_t cardsHp = 0;
  bool present = false;
  static RoundSide from(const platform::Json& v);
  // Beaten in a clash: no hero HP or no cards HP left.
  bool beaten() const { return heroHp == 0 || cardsHp == 0; }
};

// A lane's round of the corps battle.
struct RoundItem {
  RoundSide atk, def;
  int32_t Opp = 0;
  static RoundItem from(const platform::Json& v);
};

// One legion of a sign-up list.
struct FightLegionItem {
  int32_t LegionId = 0;
  std::string LegionName;
  int32_t Emblem = 0;
  int32_t EmblemLevel = 0;
  static const ria::FieldTable<FightLegionItem>& fields();
};

// One territory of the map answer.
struct CorpsMapItem {
  static constexpr int STATUS_SIGN = 1;
  static constexpr int STATUS_WAIT = 2;
  static constexpr int STATUS_IN_FIGHT = 3;
  static constexpr int STATUS_FIGHTING = 4;
  static constexpr int STATUS_WAIT_FOR_SIGN = 5;
  static constexpr int STATUS_NONE = 6;

  int32_t Id = 0;
  std::string Name;
  int32_t LegionId = 0;
  std::string LegionName;
  int32_t Emblem = 0;
  int32_t EmblemLevel = 0;
  int32_t Status = 0;
  std::string Time;
  int32_t IsJoin = 0;
  int32_t UserLegionId = 0;
  LegionItem AttackLegion, DefendLegion;
  static const ria::FieldTable<CorpsMapItem>& fields();
  void setData(const platform::Json& data);
  // The icon parts a status shows: emblem, map name, emblem border, fight
  // mark; none for a status outside 1 to 6.
  static std::optional<std::array<bool, 4>> iconParts(int status);
};

// What the corps screens show: the territories of the map answer, or one
// battle's two legions, its four lanes and its winner.
struct CorpsBattleData {
  static constexpr int kLanes = 4;
  std::vector<CorpsMapItem> mapData;
  LegionItem AttackLegion, DefendLegion;
  std::array<std::vector<RoundItem>, kLanes> Battle;
  int32_t Win = 0;
  int32_t type = 0;  // 0 not a fighter, 1 an attacker, 2 a defender
  // Reads a join answer (without rounds) or a battle answer; `myUid` is
  // the player's own uid as text.
  void setData(const platform::Json& data, const std::string& myUid, bool withRounds = true);
  bool attackerWon() const { return Win == 1; }
};

// A line-up push (chat type 202): a fighter joining (Type 1) or leaving (2)
// one side. None unless it is an object with a numeric UserId.
struct CorpsSignPush {
  bool attack = false;
  std::string NickName;
  int32_t UserId = 0;
  int32_t Avatar = 0;
  int32_t Type = 0;
  static std::optional<CorpsSignPush> from(const platform::Json& data);
};

// One recorded battle of the video list.
struct CorpsVideoItem {
  std::string attackLegionName, defendLegionName, attackNickName, defendNickName;
  int32_t attackAvatar = 0, attackSex = 0, defendAvatar = 0, defendSex = 0;
  int32_t Win = 0;
  std::string fightResult;
  static const ria::FieldTable<CorpsVideoItem>& fields();
  static std::vector<CorpsVideoItem> listOf(const platform::Json& data);
  // The avatar card shown: 0 stands for 10000 (sex 0) or 10001.
  static int32_t avatarCard(int32_t avatar, int32_t sex) { return avatar != 0 ? avatar : (sex == 0 ? 10000 : 10001); }
};

// The sign-up list answer as rows of two legions (k at k mod 2 of row k
// div 2); an absent second legion is none.
using SignRow = std::array<std::optional<FightLegionItem>, 2>;
std::vector<SignRow> signRows(const platform::Json& data);

// A bid text read as a leading whole number (blanks skipped); none for no
// number, 0 or less, or beyond the 32-bit range.
std::optional<int32_t> readBid(const std::string& text);

}  // namespace card::battle

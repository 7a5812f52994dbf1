#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/card/LevelProgress.h"
#include "card/vo/card/SkillVo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::card {

// A card: the static record of the game data, or a player's copy of it with
// the copy's own fields written over it. Field names are the keys of the
// static data and of the game server's answers, so the record is filled by
// name. Skill lists are skill ids joined by "_".
class CardVo {
 public:
  int32_t CardId = 0;
  std::string CardName;
  // Deck cost; an evolved copy takes EvoCost.
  int32_t Cost = 0;
  int32_t EvoCost = 0;
  // Rarity in stars, 1 to 5.
  int32_t Color = 0;
  // 1 kingdom, 2 nature, 3 wild, 4 hell; 97 to 99 item cards, 100 boss cards.
  int32_t Race = 0;
  int32_t Wait = 0;
  // Skills from level 0; SkillNew is the evolution skill (level 15, evolved).
  std::string Skill;
  std::string SkillNew;
  // Unlocked at levels 5 and 10.
  std::string LockSkill1;
  std::string LockSkill2;
  std::string ImageId;
  std::string FullImageId;
  int32_t Price = 0;
  // Per level: HP, attack, and the experience total at which it is reached.
  std::vector<int32_t> HpArray;
  std::vector<int32_t> AttackArray;
  std::vector<int32_t> ExpArray;
  int32_t BaseExp = 0;
  int32_t SeniorPacket = 0;
  int32_t MasterPacket = 0;
  int32_t Maze = 0;
  int32_t Robber = 0;
  // The player's copy; 0 in the static table.
  int32_t UserCardId = 0;
  int32_t Level = 0;
  int32_t Exp = 0;
  int32_t Attack = 0;
  int32_t HP = 0;
  int32_t MagicCard = 0;
  int32_t Boss = 0;
  int32_t BossCounter = 0;
  int32_t Glory = 0;
  int32_t FightMPacket = 0;
  // 1 evolved.
  int32_t Evolution = 0;
  int32_t WashTime = 0;
  int32_t FactionCounter = 0;
  // Most copies in one deck; 0 no limit.
  int32_t MaxInDeck = 0;
  int32_t RacePacket = 0;
  int32_t RacePacketRoll = 0;
  int32_t CanDecompose = 0;
  // Set by the client: the record stands for chips of the card.
  int32_t IsChip = 0;
  int32_t Lock = 0;
  // The war-zone skill; "0" means none chosen yet.
  std::string NewSkill;
  int32_t FragmentCanUse = 0;
  int32_t Dust = 0;
  int32_t DustLevel = 0;
  int32_t DustNumber = 0;
  int32_t PeakArenaGroupType = 0;

  virtual ~CardVo() = default;

  static const ria::FieldTable<CardVo>& fields();
  // Writes the declared keys of obj over this record; other keys are
  // ignored and missing ones keep their value.
  void fill(const platform::Json& obj);
  // A deep copy of the same record type, sharing nothing with this one.
  virtual std::shared_ptr<CardVo> clone() const;

  // A player's copy of this static record: a clone with the answer object's
  // declared keys written over it, taking EvoCost as its cost when evolved.
  // (The caller looks the static record up by the object's CardId; an id
  // the table lacks yields no card.)
  std::shared_ptr<CardVo> copyWith(const platform::Json& answer) const;

  bool evolved() const { return Evolution == 1; }
  // The level lists at an index, none outside them.
  std::optional<int32_t> hpAt(int32_t level) const { return levelEntry(HpArray, level); }
  std::optional<int32_t> attackAt(int32_t level) const { return levelEntry(AttackArray, level); }
  std::optional<int32_t> expAt(int32_t level) const { return levelEntry(ExpArray, level); }
  // Sets Attack and HP from the lists at Level, as the deck lists do. A
  // Level beyond a list leaves that figure as it was; false then.
  bool applyLevelStats();

  // The skill text at the card's level: Skill, then LockSkill1 from level 5,
  // LockSkill2 from 10 and SkillNew from 15, then NewSkill when set.
  std::string skillTextAtLevel() const;
  std::vector<std::shared_ptr<SkillVo>> getSkills(const SkillLookup& lookup) const;

  // Level 10 (15 once evolved) is the top.
  bool isTopLevel() const;
  // None at the top level, or when the experience table does not reach.
  std::optional<LevelProgress> levelProgress() const;
};

}  // namespace card::card

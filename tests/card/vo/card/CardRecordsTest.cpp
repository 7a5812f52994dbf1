/*
 * Checks the card, rune and skill records from filling to use: JSON keys are written into declared
 * fields, records are copied per player, and levels then select skills and figures. A record is
 * filled first, its Level and Evolution are set next, and the skill or level methods read those
 * fields at the time of the call. Skills are resolved through a lookup function passed in, for
 * which a small table of known ids stands in. Much of the checking is at the edges: unknown ids,
 * levels outside the lists and figures at the limits of 32 bits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"

using card::card::CardVo;
using card::card::RuneVo;
using card::card::SkillLookup;
using card::card::SkillVo;
using platform::Json;

namespace {

// Works for a record type whose static fields() lists its declared fields; the keys come back in
// declaration order.
template <class R>
std::vector<std::string> keysOf() {
  std::vector<std::string> keys;
  for (const auto& f : R::fields().declared()) keys.push_back(f.key());
  return keys;
}

// A small skill table: ids 12, 35, 40, 50, 60, 70.
class SkillTable {
 public:
  // The records are filled from JSON as elsewhere, so the ids and names pass through the same
  // field table that the tests check.
  SkillTable() {
    for (int id : {12, 35, 40, 50, 60, 70}) {
      auto s = std::make_shared<SkillVo>();
      s->fill(Json{{"SkillId", id}, {"Name", "skill " + std::to_string(id)}});
      skills_[id] = s;
    }
  }
  // The returned function holds a pointer to this table, so the table must outlive it. An unknown
  // id gives a null pointer, which getSkills has to leave out.
  SkillLookup lookup() const {
    return [this](int32_t id) -> std::shared_ptr<const SkillVo> {
      auto it = skills_.find(id);
      return it == skills_.end() ? nullptr : it->second;
    };
  }
  std::map<int32_t, std::shared_ptr<SkillVo>> skills_;
};

// Keeps the order of the list, so the comparisons below check the order of the skills as well as
// their presence.
std::vector<int32_t> idsOf(const std::vector<std::shared_ptr<SkillVo>>& skills) {
  std::vector<int32_t> ids;
  for (const auto& s : skills) ids.push_back(s->SkillId);
  return ids;
}

// A card at level 0 whose three lists have eleven entries, for levels 0 to 10. Cost and EvoCost
// differ so that a test can tell which one was used, and LockSkill2 names the id 999, which
// SkillTable does not hold.
CardVo staticCard() {
  CardVo c;
  c.fill(Json::parse(R"({
    "CardId": 14, "CardName": "Ice Dragon", "Cost": 12, "EvoCost": 14, "Color": 5, "Race": 2,
    "Skill": "12", "LockSkill1": "35", "LockSkill2": "40_999", "ImageId": "14",
    "HpArray": [100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200],
    "AttackArray": [10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20],
    "ExpArray": [0, 10, 30, 60, 100, 150, 210, 280, 360, 450, 550]
  })"));
  return c;
}

}  // namespace

// The field names are the keys of the game's data, letter for letter and in
// this order; a misspelt one would silently never be filled.
TEST(CardRecords, DeclareTheGameDataKeysInOrder) {
  // The whole list is compared, so adding, removing, renaming or moving a declared field fails
  // here until the expected list is changed with it.
  EXPECT_EQ(keysOf<CardVo>(), (std::vector<std::string>{"CardId",
                                                        "CardName",
                                                        "Cost",
                                                        "EvoCost",
                                                        "Color",
                                                        "Race",
                                                        "Wait",
                                                        "Skill",
                                                        "SkillNew",
                                                        "LockSkill1",
                                                        "LockSkill2",
                                                        "ImageId",
                                                        "FullImageId",
                                                        "Price",
                                                        "HpArray",
                                                        "AttackArray",
                                                        "ExpArray",
                                                        "BaseExp",
                                                        "SeniorPacket",
                                                        "MasterPacket",
                                                        "Maze",
                                                        "Robber",
                                                        "UserCardId",
                                                        "Level",
                                                        "Exp",
                                                        "Attack",
                                                        "HP",
                                                        "MagicCard",
                                                        "Boss",
                                                        "BossCounter",
                                                        "Glory",
                                                        "FightMPacket",
                                                        "Evolution",
                                                        "WashTime",
                                                        "FactionCounter",
                                                        "MaxInDeck",
                                                        "RacePacket",
                                                        "RacePacketRoll",
                                                        "CanDecompose",
                                                        "IsChip",
                                                        "Lock",
                                                        "NewSkill",
                                                        "FragmentCanUse",
                                                        "Dust",
                                                        "DustLevel",
                                                        "DustNumber",
                                                        "PeakArenaGroupType"}));
  EXPECT_EQ(keysOf<RuneVo>(), (std::vector<std::string>{"RuneId",
                                                        "RuneName",
                                                        "Property",
                                                        "Color",
                                                        "LockSkill1",
                                                        "LockSkill2",
                                                        "LockSkill3",
                                                        "LockSkill4",
                                                        "LockSkill5",
                                                        "Price",
                                                        "ExpArray",
                                                        "SkillTimes",
                                                        "Condition",
                                                        "SkillConditionSlide",
                                                        "SkillConditionType",
                                                        "SkillConditionRace",
                                                        "SkillConditionColor",
                                                        "SkillConditionCompare",
                                                        "SkillConditionValue",
                                                        "ThinkGet",
                                                        "Fragment",
                                                        "BaseExp",
                                                        "UserRuneId",
                                                        "Level",
                                                        "Exp"}));
  EXPECT_EQ(keysOf<SkillVo>(), (std::vector<std::string>{"SkillId", "Name", "Type", "Desc", "LanchType",
                                                         "LanchCondition", "LanchConditionValue", "AffectType",
                                                         "AffectValue", "AffectValue2", "SkillCategory"}));
}

// Filling a record a second time overlays it: values are converted to the type of the field, not
// to that of the JSON.
TEST(CardRecords, AnswerKeysAreWrittenByNameWithTheSharedConversions) {
  CardVo c = staticCard();
  c.Level = 7;
  // "cardid" differs from CardId only in case and must count as unknown, which the check on CardId
  // below confirms. Level is set by hand beforehand because it is absent here and must survive.
  c.fill(Json::parse(R"({
    "UserCardId": "9001", "Exp": 33.9, "Lock": true, "CardName": 1203, "NewSkill": 0,
    "HpArray": ["5", 6, "x"], "Unknown": 1, "cardid": 99, "WashTime": "0x10", "Evolution": "1"
  })"));
  EXPECT_EQ(c.UserCardId, 9001);  // the text "9001"
  // The fraction is dropped, not rounded: 33.9 gives 33.
  EXPECT_EQ(c.Exp, 33);
  EXPECT_EQ(c.Lock, 1);
  EXPECT_EQ(c.CardName, "1203");
  // NewSkill is a text field, so the number 0 becomes "0" and not an empty text. The skill
  // selection must therefore treat "0" as no skill.
  EXPECT_EQ(c.NewSkill, "0");
  // A list replaces the old one whole, here eleven entries by three, and an unreadable element
  // becomes 0 instead of being dropped, so later elements keep their index.
  EXPECT_EQ(c.HpArray, (std::vector<int32_t>{5, 6, 0}));
  // A text with the 0x prefix is read as hexadecimal.
  EXPECT_EQ(c.WashTime, 16);
  EXPECT_EQ(c.Evolution, 1);
  // Missing keys keep what the record had; unknown ones change nothing.
  EXPECT_EQ(c.Level, 7);
  EXPECT_EQ(c.CardId, 14);
  EXPECT_EQ(c.AttackArray.size(), 11u);

  SkillVo s;
  s.fill(Json{{"SkillId", "35"}, {"Type", "4"}, {"AffectType", 53}, {"AffectValue", "12"}, {"Extra", {1, 2}}});
  EXPECT_EQ(s.SkillId, 35);
  EXPECT_EQ(s.Type, 4);
  EXPECT_EQ(s.AffectValue, 12);
}

// Changes a list, numbers and a text in one clone, then looks at both the source and a second
// clone. The list matters most: if it were shared, a change to one player's card would show in
// every other copy.
TEST(CardRecords, ClonesShareNothingWithTheirSource) {
  auto table = std::make_shared<CardVo>(staticCard());
  auto copy = table->clone();
  auto other = table->clone();
  copy->HpArray[0] = 1;
  copy->Level = 9;
  copy->Lock = 1;
  copy->CardName = "changed";
  EXPECT_EQ(table->HpArray[0], 100);
  EXPECT_EQ(table->Level, 0);
  EXPECT_EQ(table->Lock, 0);
  EXPECT_EQ(table->CardName, "Ice Dragon");
  EXPECT_EQ(other->HpArray[0], 100);

  RuneVo rune;
  rune.fill(Json{{"RuneId", 3}, {"ExpArray", {0, 10, 20}}});
  auto runeCopy = rune.clone();
  runeCopy->ExpArray[1] = 99;
  EXPECT_EQ(rune.ExpArray[1], 10);

  SkillVo skill;
  skill.Name = "a";
  auto skillCopy = skill.clone();
  skillCopy->Name = "b";
  EXPECT_EQ(skill.Name, "a");
}

// A record derived from the card record keeps its type through clone().
TEST(CardRecords, CloneKeepsTheRecordType) {
  // The override copies the whole derived object; a clone that built a plain CardVo would lose
  // Slot.
  struct Shown : CardVo {
    int32_t Slot = 0;
    std::shared_ptr<CardVo> clone() const override { return std::make_shared<Shown>(*this); }
  };
  Shown s;
  s.Slot = 3;
  // The call goes through a base reference on purpose, so that it is the virtual dispatch that is
  // tested. If the copy were only a CardVo, the cast below would give null.
  std::shared_ptr<CardVo> copy = static_cast<const CardVo&>(s).clone();
  auto* shown = dynamic_cast<Shown*>(copy.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Slot, 3);
}

// copyWith returns a new record with the given keys laid over the static data and leaves the
// source as it was. For a card, the evolution state among those keys also decides the cost.
TEST(CardRecords, PlayerCopiesTakeTheEvolvedCost) {
  CardVo table = staticCard();
  // Evolution 1 makes Cost take the value of EvoCost, 14; with Evolution 0 it stays at 12.
  auto evolved = table.copyWith(Json{{"UserCardId", 5}, {"Evolution", 1}, {"Level", 12}});
  EXPECT_EQ(evolved->Cost, 14);
  EXPECT_EQ(evolved->UserCardId, 5);
  auto plain = table.copyWith(Json{{"UserCardId", 6}, {"Evolution", 0}});
  EXPECT_EQ(plain->Cost, 12);
  EXPECT_EQ(table.UserCardId, 0);
  EXPECT_EQ(table.Cost, 12);

  RuneVo rune;
  rune.fill(Json{{"RuneId", 3}, {"Level", 2}, {"Exp", 7}});
  // Exp is not among the keys given, and the copy has 0 rather than the 7 of the source. Progress
  // held by the source record does not pass to the player's copy, while static data such as RuneId
  // does.
  auto owned = rune.copyWith(Json{{"UserRuneId", "77"}, {"Level", 1}});
  EXPECT_EQ(owned->UserRuneId, 77);
  EXPECT_EQ(owned->Level, 1);
  EXPECT_EQ(owned->Exp, 0);
  EXPECT_EQ(owned->RuneId, 3);
}

// A card's skills add up as its level rises: Skill from the start, LockSkill1 from level 5,
// LockSkill2 from level 10. SkillNew joins at level 15 on an evolved card, so "50" is absent at
// 14. NewSkill comes last and does not wait for a level, as the row with level 4 and "60" shows.
TEST(CardRecords, CardSkillsFollowTheLevel) {
  SkillTable skills;
  struct Case {
    int32_t level;
    int32_t evolution;
    std::string skillNew;
    std::string newSkill;
    std::vector<int32_t> ids;
  };
  // Skill 12; LockSkill1 35; LockSkill2 40 and an id the table lacks.
  const Case cases[] = {
      {0, 0, "", "", {12}},
      {4, 0, "", "", {12}},
      {5, 0, "", "", {12, 35}},
      {10, 0, "", "", {12, 35, 40}},
      {15, 1, "50", "", {12, 35, 40, 50}},
      {14, 1, "50", "", {12, 35, 40}},
      {4, 0, "", "0", {12}},
      {4, 0, "", "60", {12, 60}},
      {15, 1, "50", "70", {12, 35, 40, 50, 70}},
  };
  // The table includes each side of the thresholds at 5 and 15. The text "40_999" gives only 40,
  // since an id without a record is left out and does not end the list.
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " new skill " + c.newSkill);
    CardVo card = staticCard();
    card.Level = c.level;
    card.Evolution = c.evolution;
    card.SkillNew = c.skillNew;
    card.NewSkill = c.newSkill;
    EXPECT_EQ(idsOf(card.getSkills(skills.lookup())), c.ids);
  }
  // The skills are copies; the table's records stay as they are.
  CardVo card = staticCard();
  // The lookup hands out shared records, so getSkills has to copy them; otherwise renaming the
  // skill here would rename it in the table too.
  auto list = card.getSkills(skills.lookup());
  list[0]->Name = "changed";
  EXPECT_EQ(skills.skills_[12]->Name, "skill 12");
  // Without a skill table there are no skills.
  EXPECT_TRUE(card.getSkills(nullptr).empty());
}

// Unlike a card, a rune does not add up its skills: level n uses LockSkill(n+1) alone, so level 2
// reads "40_999_50" and gives 40 and 50.
TEST(CardRecords, RuneSkillsAreThoseOfItsLevelOnly) {
  SkillTable skills;
  RuneVo rune;
  rune.fill(Json{{"LockSkill1", "12"},
                 {"LockSkill2", "35"},
                 {"LockSkill3", "40_999_50"},
                 {"LockSkill4", "60"},
                 {"LockSkill5", "70"}});
  // Levels 0 to 4 cover the five texts. Level 5 and level -1 lie just outside them and give an
  // empty list.
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {{0, {12}}, {1, {35}}, {2, {40, 50}}, {3, {60}},
                                                            {4, {70}}, {5, {}},   {-1, {}}};
  for (const auto& [level, ids] : cases) {
    rune.Level = level;
    EXPECT_EQ(idsOf(rune.getSkills(skills.lookup())), ids) << "level " << level;
  }
}

// Levels come from answers: one beyond the level lists must not read past
// them.
TEST(CardRecords, LevelsBeyondTheTablesAreCheckedNotTrusted) {
  CardVo card = staticCard();
  card.Level = 4;
  // The level is the index into both lists, so level 4 takes the fifth entries, 14 and 140.
  EXPECT_TRUE(card.applyLevelStats());
  EXPECT_EQ(card.Attack, 14);
  EXPECT_EQ(card.HP, 140);

  // 11 is the first index past the eleven entries; the others try values far outside, on both
  // sides of zero.
  for (int32_t level :
       {11, 15, 1000000, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(level);
    card.Level = level;
    // Marker values that are in neither list, so the checks below can tell that a refused level
    // writes nothing, not even one of the two figures.
    card.Attack = 7;
    card.HP = 8;
    EXPECT_FALSE(card.applyLevelStats());
    EXPECT_EQ(card.Attack, 7);
    EXPECT_EQ(card.HP, 8);
    EXPECT_FALSE(card.attackAt(level));
    EXPECT_FALSE(card.hpAt(level));
    EXPECT_FALSE(card.expAt(level));
  }

  // Progress within a level: level 3 at 80 of [60, 100).
  card.Level = 3;
  card.Exp = 80;
  auto p = card.levelProgress();
  ASSERT_TRUE(p);
  // With E(3) = 60 and E(4) = 100, needed is 100 - 80, span is 100 - 60 and progress is 80 - 60.
  EXPECT_EQ(p->needed, 20);
  EXPECT_EQ(p->span, 40);
  EXPECT_EQ(p->progress, 20);

  // An evolved card below 15 whose table ends at level 10 has no figures.
  card.Evolution = 1;
  // Evolution moves the top level from 10 to 15. Level 10 is then no longer the top, yet progress
  // would need E(11), which the list lacks, so the result is empty instead of a figure.
  card.Level = 10;
  EXPECT_FALSE(card.isTopLevel());
  EXPECT_FALSE(card.levelProgress());
  card.Level = 15;
  EXPECT_TRUE(card.isTopLevel());
  card.Evolution = 0;
  card.Level = 10;
  EXPECT_TRUE(card.isTopLevel());
  // At the top level there is no next level to progress to, so the result is empty here as well.
  EXPECT_FALSE(card.levelProgress());
  card.Level = -5;
  EXPECT_FALSE(card.levelProgress());

  // Figures at the ends of the 32-bit range do not overflow.
  card.Level = 0;
  card.ExpArray = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  card.Exp = std::numeric_limits<int32_t>::min();
  // The span is 2147483647 - (-2147483648) = 4294967295, which does not fit in 32 bits. The
  // subtractions must be done in 64 bits, not just stored that way.
  p = card.levelProgress();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->span, 4294967295LL);
  EXPECT_EQ(p->needed, 4294967295LL);
  EXPECT_EQ(p->progress, 0);

  RuneVo rune;
  // Level 1 runs from 100 to 300, so 150 leaves 150 needed and 50 gained.
  rune.fill(Json{{"ExpArray", {0, 100, 300}}, {"Level", 1}, {"Exp", 150}});
  p = rune.levelProgress();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->needed, 150);
  EXPECT_EQ(p->progress, 50);
  rune.Level = 2;  // E(3) missing
  EXPECT_FALSE(rune.levelProgress());
  // A rune tops out at level 4, the last level that has a skill of its own.
  rune.Level = 4;
  EXPECT_TRUE(rune.isTopLevel());
  EXPECT_FALSE(rune.levelProgress());
}

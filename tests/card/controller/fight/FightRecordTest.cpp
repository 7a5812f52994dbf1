#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/vo/fight/FightVo.h"
#include "platform/core/Json.h"

namespace fight_test {
namespace {

using card::fight::FightVo;
using platform::Json;

TEST(FightRecord, SidesCardsAndRoundsAreReadByName) {
  auto vo = FightVo::fromRecord(Json::parse(R"({
    "BattleId": 5511, "Win": "2", "Extra": true,
    "AttackPlayer": {"Uid": 123, "NickName": "A", "HP": "900", "Cards": [
      {"UUID": "atk_1", "CardId": "101", "Attack": 10, "HP": 20, "Wait": 2, "Level": 4},
      {"UUID": "atk_2", "CardId": 102, "Evolution": 1, "SkillNew": "55", "WashTime": 0}]},
    "DefendPlayer": {"Uid": "456", "Runes": [{"UUID": "rune_d1", "RuneId": 3, "RemainSkillTimes": 2}]}
  })"));
  EXPECT_EQ(vo->BattleId, "5511");
  EXPECT_EQ(vo->Win, 2);
  EXPECT_EQ(vo->AttackPlayer.Uid, "123");
  EXPECT_EQ(vo->DefendPlayer.Uid, "456");
  EXPECT_EQ(vo->AttackPlayer.HP, 900);
  ASSERT_EQ(vo->AttackPlayer.Cards.size(), 2u);
  const auto& c1 = *vo->AttackPlayer.Cards[0];
  const auto& c2 = *vo->AttackPlayer.Cards[1];
  EXPECT_EQ(c1.CardId, 101);
  EXPECT_EQ(c1.Wait, 2);
  EXPECT_FALSE(c1.hasEvolution || c1.hasSkillNew || c1.hasWashTime);
  EXPECT_TRUE(c2.hasEvolution && c2.hasSkillNew && c2.hasWashTime);
  EXPECT_EQ(c2.SkillNew, "55");
  ASSERT_EQ(vo->DefendPlayer.Runes.size(), 1u);
  EXPECT_EQ(vo->DefendPlayer.Runes[0]->showEffectNum, 1);
  EXPECT_FALSE(vo->DefendPlayer.Runes[0]->thisRoundIsActive);
  EXPECT_TRUE(vo->Battle.empty());

  EXPECT_EQ(vo->appendRounds(Json::parse(R"([
    {"Round": 1, "isAttack": 1, "Opps": [{"UUID": "atk_1", "Opp": 1030, "Target": ["def_1", ["def_2", "def"]], "Value": 0}]},
    {"Round": "2", "isAttack": false, "Opps": "none"},
    7
  ])")),
            3u);
  ASSERT_EQ(vo->Battle.size(), 3u);
  EXPECT_TRUE(vo->Battle[0]->isAttack);
  EXPECT_EQ(vo->Battle[0]->Opps[0]->Target, Json::parse(R"(["def_1", ["def_2", "def"]])"));
  EXPECT_EQ(vo->Battle[1]->Round, 2);
  EXPECT_TRUE(vo->Battle[1]->Opps.empty());
  EXPECT_EQ(vo->Battle[2]->Round, 0);
  // Continued rounds are appended after the first ones.
  EXPECT_EQ(vo->appendRounds(Json::parse(R"([{"Round": 3}])")), 1u);
  EXPECT_EQ(vo->Battle.back()->Round, 3);
  EXPECT_EQ(vo->appendRounds(Json("nothing")), 0u);
}

TEST(FightRecord, AnythingButAnObjectGivesAnEmptyBattle) {
  for (const char* text : {"null", "[]", "\"x\"", "3"}) {
    auto vo = FightVo::fromRecord(Json::parse(text));
    EXPECT_TRUE(vo->BattleId.empty());
    EXPECT_EQ(vo->Win, 0);
    EXPECT_TRUE(vo->AttackPlayer.Cards.empty());
  }
}

}  // namespace
}  // namespace fight_test

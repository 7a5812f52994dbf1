/*
 * Checks how the JSON of a recorded battle becomes a FightVo. The first tests build one with
 * fromRecord, add rounds with appendRounds and pin down how loosely typed or misshapen input is
 * taken. The last test runs each text along two routes, BattleRecordReader::read on one side and
 * parseAnswer followed by roundsOf on the other, and compares the results as dumped text. Nothing
 * is shared between the tests, so each can run alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "card/vo/fight/BattleRecordReader.h"
#include "card/vo/fight/FightVo.h"
#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/Fixtures.h"

namespace fight_test {
namespace {

using card::fight::BattleRecordReader;
using card::fight::FightVo;
using card::fight::RoundItem;
using platform::Json;

TEST(FightRecord, SidesCardsAndRoundsAreReadByName) {
  // Ids and numbers are mixed on purpose: a numeric BattleId or Uid must come out as text, and a
  // quoted Win, HP or CardId as a number.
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
  // The has flags tell an absent key from a zero one: the second card gives WashTime as 0 and
  // still has hasWashTime set, while the first card names none of the three keys.
  EXPECT_FALSE(c1.hasEvolution || c1.hasSkillNew || c1.hasWashTime);
  EXPECT_TRUE(c2.hasEvolution && c2.hasSkillNew && c2.hasWashTime);
  EXPECT_EQ(c2.SkillNew, "55");
  ASSERT_EQ(vo->DefendPlayer.Runes.size(), 1u);
  EXPECT_EQ(vo->DefendPlayer.Runes[0]->showEffectNum, 1);
  EXPECT_FALSE(vo->DefendPlayer.Runes[0]->thisRoundIsActive);
  EXPECT_TRUE(vo->Battle.empty());

  // The return value counts the rounds added by this call, not the total. A list entry that is no
  // object still takes a place, so the 7 becomes a third round and positions keep matching the
  // list.
  EXPECT_EQ(vo->appendRounds(Json::parse(R"([
    {"Round": 1, "isAttack": 1, "Opps": [{"UUID": "atk_1", "Opp": 1030, "Target": ["def_1", ["def_2", "def"]], "Value": 0}]},
    {"Round": "2", "isAttack": false, "Opps": "none"},
    7
  ])")),
            3u);
  ASSERT_EQ(vo->Battle.size(), 3u);
  EXPECT_TRUE(vo->Battle[0]->isAttack);
  // Target keeps its nested lists as they came; flattening them would lose which targets were
  // grouped.
  EXPECT_EQ(vo->Battle[0]->Opps[0].Target.toJson(), Json::parse(R"(["def_1", ["def_2", "def"]])"));
  EXPECT_EQ(vo->Battle[1]->Round, 2);
  EXPECT_TRUE(vo->Battle[1]->Opps.empty());
  EXPECT_EQ(vo->Battle[2]->Round, 0);
  // Continued rounds are appended after the first ones.
  EXPECT_EQ(vo->appendRounds(Json::parse(R"([{"Round": 3}])")), 1u);
  EXPECT_EQ(vo->Battle.back()->Round, 3);
  EXPECT_EQ(vo->appendRounds(Json("nothing")), 0u);
}

TEST(FightRecord, AnythingButAnObjectGivesAnEmptyBattle) {
  // Each text is valid JSON of another kind than object. fromRecord must still return a usable
  // FightVo with default fields, since the checks dereference it at once.
  for (const char* text : {"null", "[]", "\"x\"", "3"}) {
    auto vo = FightVo::fromRecord(Json::parse(text));
    EXPECT_TRUE(vo->BattleId.empty());
    EXPECT_EQ(vo->Win, 0);
    EXPECT_TRUE(vo->AttackPlayer.Cards.empty());
  }
}

// The rounds of a record dumped field by field, to compare two readings.
std::string dumpRounds(const FightVo::Rounds& rounds) {
  Json out = Json::array();
  for (const auto& r : rounds) {
    Json round;
    // Only members listed in the field table are written, so a difference in a member outside it
    // does not show in the comparison.
    RoundItem::fields().toJson(*r, round);
    out.push_back(std::move(round));
  }
  return out.dump();
}

// The reader gives what the request layer's parser gives: the same answer
// without data.Battle, and the same rounds field by field; texts the parser
// would not take as they stand are left to it.
TEST(FightRecord, TheTextReaderGivesWhatTheAnswersParserGives) {
  std::ifstream in(testsupport::fixturePath("fight/battle_small.json"));
  const std::string fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // This text begins with an array, so it is no object either; the nested texts below keep the
  // outer object valid and leave depth as the sole difference.
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  // Nested to the request layer's limit and one past it, inside a round.
  auto nested = [](int levels) {
    // Four levels are already open around x: the outer object, data, the Battle list and the
    // round. For 512 levels, 508 brackets are added. The argument must be at least 4, as a
    // negative count would turn into a huge string length.
    return R"({"data":{"Battle":[{"Round":1,"x":)" + std::string(levels - 4, '[') + std::string(levels - 4, ']') +
           "}]}}";
  };
  std::string wide = R"({"status":1,"data":{"Battle":[{"Round":1,"x":{)";
  // The loop includes 10000, so x gets 10001 keys, k0 to k10000.
  for (int i = 0; i <= 10000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  wide += "}}]}}";
  // Texts with repeated keys matter because the reader keeps rounds apart from the rest of the
  // answer: both routes must settle on the same occurrence. The greatest unsigned 64-bit number,
  // 18446744073709551615, is still read, while a longer one is refused.
  struct Case {
    const char* why;
    std::string text;
    bool read;
  } cases[] = {
      {"the fixture battle", fixture, true},
      {"odd values", R"({"status":"1","data":{"Win":"2","Battle":[{"Round":"3","isAttack":"x","Opps":[
          {"UUID":7,"Opp":"1030","Target":["a",["b","c"],{"k":1}],"Value":-1.5},3,{"Opp":1e3}]},
          7,{"Opps":"none"}],"ExtData":{"StarUp":1}},"AchievementInfos":[]})",
       true},
      {"keys given twice", R"({"data":{"Battle":[{"Round":1}],"Win":1,"Battle":[{"Round":2,"Round":4}]},"status":1})",
       true},
      {"data given twice", R"({"data":{"Battle":[{"Round":1}]},"status":1,"data":{"Win":2}})", true},
      {"no list of rounds", R"({"status":1,"data":{"Battle":{"Round":1}}})", true},
      {"data not an object", R"({"status":0,"data":[1,2],"message":"no"})", true},
      {"numbers at the edges", R"({"data":{"Battle":[{"Round":18446744073709551615,"Opps":[{"Value":-0}]}]}})", true},
      {"not JSON", "{\"data\":", false},
      {"not an object", "[1,2]", false},
      {"a number past 64 bits", R"({"data":{"Battle":[{"Round":123456789012345678901234567890}]}})", false},
      {"nested too deep", deep, false},
      {"nested to the limit", nested(512), true},
      {"nested past the limit", nested(513), false},
      {"an object too wide", wide, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto read = BattleRecordReader::read(c.text);
    ASSERT_EQ(read.has_value(), c.read);
    if (!read) continue;
    auto parsed = ria::HttpLoader::parseAnswer(c.text);
    ASSERT_TRUE(parsed.ok()) << "the reader reads only what the request layer takes";
    Json answer = *parsed;
    // The rounds are taken before the next line erases Battle from the same answer.
    const FightVo::Rounds rounds = FightVo::roundsOf(platform::member(platform::member(answer, "data"), "Battle"));
    // The reader's answer has no Battle, so it is removed here too. The check is needed because
    // erasing by key throws on a list such as [1,2]. Indexing with data would add a null entry if
    // the key were absent, so a new case without data needs its own handling.
    if (answer["data"].is_object()) answer["data"].erase("Battle");
    EXPECT_EQ(read->answer.dump(), answer.dump());
    EXPECT_EQ(dumpRounds(read->rounds), dumpRounds(rounds));
  }
}

}  // namespace
}  // namespace fight_test

/*
 * Checks how a boss answer becomes a BossVo in the two award layouts, chosen by the flag passed to
 * read. In the new layout a rank range is flattened into one record per award, each repeating the
 * bounds of the range; in the old one a range gives one record. Tests on fixture data establish
 * the normal shapes, and small inline texts cover flattening, missing or mistyped parts and the
 * open end of an honour tier.
 */
#include "card/vo/worldBoss/BossVo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Fixtures.h"

namespace {

using card::worldBoss::BossVo;
using card::worldBoss::HonorAwardVo;
using platform::Json;

// The boss data of the local world's boss scenarios: the new award layout
// (boss) and the old one (bossold).
Json worldData(const std::string& variant) {
  // A missing file is not reported here: the text stays empty and parsing it throws, which fails
  // the calling test.
  std::ifstream in(testsupport::fixturePath("world/" + variant + "/game/worldboss.GetBoss.json"));
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str())["data"];
}

TEST(BossVo, TheOldLayoutHasOneWinAwardAndARecordPerRankRange) {
  const BossVo vo = BossVo::read(worldData("bossold"), false);
  EXPECT_EQ(vo.bossCardId, 19);
  // The level is kept as a JSON value, so it is compared with one and not with a plain number.
  EXPECT_EQ(vo.bossCardLevel, Json(10));
  EXPECT_EQ(vo.feebleCardId, (std::vector<std::string>{"9", "24"}));
  EXPECT_EQ(vo.bossHp, 100000);
  EXPECT_EQ(vo.bossCurrentHp, 76500);
  EXPECT_EQ(vo.myHonorText(), "120");
  EXPECT_EQ(vo.bossFleeTime, 3600);

  ASSERT_EQ(vo.winAward.size(), 1u);
  EXPECT_EQ(vo.winAward[0].awardType, 1);
  EXPECT_EQ(vo.winAward[0].awardValue, "2000");
  EXPECT_EQ(vo.winAward[0].awardAmount, 0) << "the old layout has no count";

  ASSERT_EQ(vo.rankAwards.size(), 3u);
  EXPECT_EQ(vo.rankAwards[1].startRank, 2);
  EXPECT_EQ(vo.rankAwards[1].endRank, 10);
  EXPECT_EQ(vo.rankAwards[1].awardType, 2);
  EXPECT_EQ(vo.rankAwards[1].awardValue, "300");
  EXPECT_TRUE(vo.rankAwards[1].Awards.is_null());

  ASSERT_EQ(vo.honorAwards.size(), 4u);
  EXPECT_EQ(vo.honorAwards[0].honor, "100");
  EXPECT_FALSE(vo.honorAwards[0].openEnded());
  EXPECT_TRUE(vo.honorAwards[3].openEnded()) << "EndHonor \"0\"";
}

TEST(BossVo, TheNewLayoutGivesARecordForEachAwardOfARange) {
  // The layout is not detected from the data; the caller has to pass the flag that matches the
  // answer.
  const BossVo vo = BossVo::read(worldData("boss"), true);
  ASSERT_EQ(vo.winAward.size(), 2u);
  EXPECT_EQ(vo.winAward[1].awardType, 7);
  EXPECT_EQ(vo.winAward[1].awardValue, "14");
  EXPECT_EQ(vo.winAward[1].awardAmount, 3);

  // 2 + 2 + 1 awards in three ranges.
  ASSERT_EQ(vo.rankAwards.size(), 5u);
  // The records of a range are adjacent, so indexes 0 and 1 are the first range, 2 and 3 the
  // second and 4 the third.
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(vo.rankAwards[i].startRank, 1);
    EXPECT_EQ(vo.rankAwards[i].endRank, 1);
    ASSERT_TRUE(vo.rankAwards[i].Awards.is_array());
    EXPECT_EQ(vo.rankAwards[i].Awards.size(), 2u) << "each keeps the range's whole list";
  }
  EXPECT_EQ(vo.rankAwards[0].awardType, 4);
  EXPECT_EQ(vo.rankAwards[1].awardType, 2);
  EXPECT_EQ(vo.rankAwards[2].startRank, 2);
  EXPECT_EQ(vo.rankAwards[2].awardAmount, 10);
  EXPECT_EQ(vo.rankAwards[4].startRank, 11);
  EXPECT_EQ(vo.rankAwards[4].endRank, 100);
  EXPECT_EQ(vo.honorAwards.size(), 3u);
  EXPECT_TRUE(vo.honorAwards[2].openEnded()) << "EndHonor 0";

  // The same answer read in the old layout gives no win award from a list
  // and rank records without awards of their own.
  const BossVo asOld = BossVo::read(worldData("boss"), false);
  // A win award object is present, so there is still one record, but its type stays at the default
  // 0 because the old layout does not look inside the list.
  ASSERT_EQ(asOld.winAward.size(), 1u);
  EXPECT_EQ(asOld.winAward[0].awardType, 0);
  EXPECT_EQ(asOld.rankAwards.size(), 3u);
}

TEST(BossVo, ARangeFromFourToTenWithTwoAwardsGivesTwoRecordsWithTheSameBounds) {
  // Numbers and numeric texts are mixed, as in EndRank "10" and AwardAmount "4"; both must come
  // out as numbers.
  const Json data = Json::parse(R"({"Boss": {"RankAwards": [{"StartRank": 4, "EndRank": "10", "Awards": [
      {"AwardType": 1, "AwardValue": 500, "AwardAmount": 0},
      {"AwardType": 7, "AwardValue": 12, "AwardAmount": "4"}]}], "WinAward": {"Awards": []}}})");
  const BossVo vo = BossVo::read(data, true);
  ASSERT_EQ(vo.rankAwards.size(), 2u);
  for (const auto& r : vo.rankAwards) {
    EXPECT_EQ(r.startRank, 4);
    EXPECT_EQ(r.endRank, 10);
  }
  EXPECT_EQ(vo.rankAwards[1].awardAmount, 4);
  EXPECT_TRUE(vo.winAward.empty()) << "an empty Awards list is no win award";
}

// Every part of the answer may be missing or of another kind: the record
// keeps its defaults, and nothing throws.
TEST(BossVo, MissingOrMistypedPartsLeaveTheirDefaults) {
  const char* cases[] = {
      "null",
      "{}",
      R"({"Boss": null, "MyHonor": null})",
      R"({"Boss": [], "CanFightTime": "soon"})",
      R"({"Boss": {"FeebleCardId": 9, "WinAward": [1], "RankAwards": {"a": 1}, "HonorAwards": "x"}})",
      R"({"Boss": {"RankAwards": [{"StartRank": 1, "Awards": {"AwardType": 1}}, 7, null],
                   "HonorAwards": [null, {"AwardType": 2}], "WinAward": {"Awards": [3, {"AwardType": 1}]}}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Each text is read in both layouts, since the flag decides which keys are looked at.
    for (bool newLayout : {false, true}) {
      BossVo vo;
      ASSERT_NO_THROW(vo = BossVo::read(Json::parse(text), newLayout));
      EXPECT_EQ(vo.bossCardId, 0);
      EXPECT_TRUE(vo.feebleCard(0).empty());
      EXPECT_TRUE(vo.feebleCard(1).empty());
      // Upper bounds serve all the cases and both layouts at once: no list holds more than one
      // object, and the numbers and nulls beside it must not become records.
      EXPECT_LE(vo.rankAwards.size(), 1u);
      EXPECT_LE(vo.honorAwards.size(), 1u);
      EXPECT_LE(vo.winAward.size(), 1u);
      EXPECT_EQ(vo.canFightTime, 0);
    }
  }
}

TEST(BossVo, AnHonourTierIsOpenEndedOnlyForZeroOrNone) {
  const struct {
    // 0.5 is in the table because cutting it to a whole number would give 0 and wrongly make the
    // tier open-ended.
    Json end;
    bool open;
  } cases[] = {{0, true}, {"0", true}, {nullptr, true}, {"", true}, {499, false}, {"999", false}, {0.5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end.dump());
    HonorAwardVo tier;
    tier.endHonor = c.end;
    EXPECT_EQ(tier.openEnded(), c.open);
  }
}

}  // namespace

/*
 * Checks how legion answers turn into records and how a few values derived from them are shown,
 * without a server or a stage. Most tests build a record from JSON text and read its fields back,
 * covering numbers sent as text, absent keys, nulls and entries of the wrong kind. The rest feed
 * the emblem and a text field with values at and beyond their limits. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/chat/ChatMarkup.h"
#include "card/controller/legion/LegionController.h"
#include "card/view/legion/LegionEmblem.h"
#include "card/vo/legion/LegionRecords.h"
#include "card/vo/legion/setting/LegionSettingVo.h"
#include "platform/core/Json.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

using card::legion::LegionSettingVo;
using platform::Json;

Json parse(const char* text) { return Json::parse(text); }

// The keys are deliberately out of sorted order, such as "3" before "1", so a parser or container
// that sorts them would fail here.
TEST(LegionRecords, KeyedListsKeepTheAnswersKeyOrderAndConvertTheirFields) {
  const LegionSettingVo s(parse(R"({
    "Emblem": {"3": {"Cash": "12.9", "Contribute": 30}, "1": {"Cash": 10, "Member": 5, "Honor": 7}},
    "Technology": {"9": {"2": {"Contribute": 100, "Add": 2.5}, "1": {"Contribute": 50, "Add": "3.9"}}, "4": {}},
    "TechnologyExplain": {"7": {"Name": "Iron skin", "Description": "Less harm"}, "2": {"Name": "Blades"}},
    "LegionLevel": {"4": {"Contribute": 300}},
    "Donate": {"b": {"Type": 1, "Amount": "100", "Other": 1}},
    "Duty": {"5": {"Name": "Member", "Amount": 30}},
    "DutyPower": {"2": [1, 2]},
    "shop_refresh_time": 12, "contribute_scale_cash": "1.5",
    "create_level_limit": "10.7", "shop_clear_user_cd_time": 30, "shop_clear_user_cd_cash": 10})"));
  ASSERT_EQ(s.Emblem.size(), 2u);
  EXPECT_EQ(s.Emblem[0].Level, 3);
  EXPECT_EQ(s.Emblem[0].Cash, 12) << "a fraction is cut";
  EXPECT_EQ(s.Emblem[0].Member, 0) << "a missing key is 0";
  EXPECT_EQ(s.Emblem[1].Level, 1);
  EXPECT_EQ(s.emblemFor(1), &s.Emblem[0]) << "level L reads position L - 1, not the key";
  // Level 3 reads position 2, past the end of a two-entry list, so the result is null even though
  // a record with Level 3 exists.
  EXPECT_EQ(s.emblemFor(3), nullptr);
  ASSERT_EQ(s.Technology.size(), 2u);
  EXPECT_EQ(s.Technology[0].Type, 9);
  ASSERT_EQ(s.Technology[0].List.size(), 2u);
  EXPECT_EQ(s.Technology[0].List[0].Level, 2);
  // The number 2.5 and the text "3.9" are both cut towards zero, not rounded.
  EXPECT_EQ(s.Technology[0].List[0].Add, 2);
  EXPECT_EQ(s.Technology[0].List[1].Add, 3);
  // A technology with an empty object still gets its entry, just without levels.
  EXPECT_TRUE(s.Technology[1].List.empty());
  ASSERT_EQ(s.TechnologyExplain.size(), 2u);
  // The key stays text here, while in Technology the same kind of key becomes a number.
  EXPECT_EQ(s.TechnologyExplain[0].Type, "7");
  EXPECT_EQ(*s.TechnologyExplain[0].Description, "Less harm");
  EXPECT_FALSE(s.TechnologyExplain[1].Description) << "an absent key leaves the field without value";
  EXPECT_EQ(s.LegionLevel[0].Level, 4);
  EXPECT_EQ(s.LegionLevel[0].Contribute, 300);
  EXPECT_EQ(s.Donate[0].donateId, "b");
  EXPECT_EQ(*s.Donate[0].Type, "1");
  EXPECT_EQ(*s.Duty[0].Amount, "30");
  // The powers are kept as the raw JSON value.
  EXPECT_EQ(s.DutyPower[0].powers, parse("[1, 2]"));
  EXPECT_FALSE(s.shop_refresh_time) << "a number is not the array the field holds";
  EXPECT_DOUBLE_EQ(s.contribute_scale_cash, 1.5);
  EXPECT_EQ(s.create_level_limit, 10);
  // Unlike the whole-number settings, which fall back to 0, an absent scale is NaN. NaN equals
  // nothing, itself included, so it has to be tested with isnan.
  EXPECT_TRUE(std::isnan(LegionSettingVo(Json::object()).contribute_scale_cash));
}

TEST(LegionRecords, CopyRecordsTakeTheirKeysAsTextAndTechnologiesFollowTheAnswer) {
  const card::legion::LegionInfoVo legion(
      parse(R"({"LegionId": 3, "Name": "Owls", "MemberCount": "4/30", "Unknown": 1, "Slogan": null})"));
  EXPECT_EQ(*legion.LegionId, "3");
  // Only the part before the slash counts: "4/30" gives 4.
  EXPECT_EQ(legion.memberNumber(), 4);
  // An explicit null reads the same as an absent key, and the unknown key in the answer does no
  // harm.
  EXPECT_FALSE(legion.Slogan);
  EXPECT_FALSE(legion.HeadName);
  const card::legion::LegionMemberVo member(parse(R"({"Uid": 7})"));
  EXPECT_EQ(card::legion::textOf(member.NickName), "") << "a missing nickname reads as the empty text";

  const auto techs = card::legion::techsOf(parse(R"({"3": {"Name": "c"}, "0": {"Name": "a"}, "1": {"Type": "9"}})"));
  ASSERT_EQ(techs.size(), 3u);
  EXPECT_EQ(*techs[0].Type, "3");
  EXPECT_EQ(*techs[1].Type, "0");
  EXPECT_EQ(*techs[2].Type, "9") << "a Type inside the entry wins over its key";
  // An array has no keys to take types from, so it yields an empty list.
  EXPECT_TRUE(card::legion::techsOf(parse("[1]")).empty());

  // An avatar of 0, as text or number, or none at all, falls back to 10000 plus the sex. Any other
  // avatar is used as it is, whatever the sex.
  const struct {
    const char* row;
    int picture;
  } portraits[] = {{R"({"Avatar": "0", "Sex": "1"})", 10001},
                   {R"({"Avatar": 0, "Sex": 0})", 10000},
                   {R"({})", 10000},
                   {R"({"Avatar": "215", "Sex": "1"})", 215}};
  for (const auto& p : portraits) {
    const card::legion::ApplicantVo a(parse(p.row));
    EXPECT_EQ(card::legion::portraitCard(a.Avatar, a.Sex), p.picture) << p.row;
  }
}

// A step is the setting's minutes, and a started one costs the full cash. With 30 minutes a step
// is 1800 s, so 3700 s make two full steps and a started third: 3 times 10 is 30. Exactly 1800 s
// is still one step, and a step length of zero or below prices 0.
TEST(LegionRecords, TheClearingPriceCountsEachStartedStepAndNeverDividesByZero) {
  const struct {
    int minutes, cash;
    int64_t seconds, price;
  } cases[] = {{30, 10, 3700, 30}, {30, 10, 1800, 10}, {30, 10, 1, 10}, {0, 10, 3700, 0}, {30, 10, 0, 0},
               {-5, 10, 100, 0}};
  for (const auto& c : cases) {
    const LegionSettingVo s(Json{{"shop_clear_user_cd_time", c.minutes}, {"shop_clear_user_cd_cash", c.cash}});
    EXPECT_EQ(s.clearingPrice(c.seconds), c.price) << c.minutes << " min, " << c.seconds << " s";
  }
  EXPECT_EQ(LegionSettingVo(Json::object()).clearingPrice(600), 0) << "a missing setting prices 0";
}

TEST(LegionRecords, AnEmblemOutsideItsRangeDrawsNoPictureAndTheLevelIsClamped) {
  // One emblem serves all rows, so "51" coming after "50" also shows that the earlier picture is
  // taken away.
  card::legion::LegionEmblem emblem;
  // Pictures exist for ids 1 to 50 and border frames for levels 1 to 6. The two are independent:
  // "0" with level "9" has no picture but still frame 6, and an empty level gives frame 1.
  const struct {
    const char *id, *level;
    bool picture;
    int frame;
  } cases[] = {{"1", "1", true, 1}, {"50", "6", true, 6}, {"51", "3", false, 3},
               {"0", "9", false, 6}, {"x", "0", false, 1}, {"7", "", true, 1}};
  for (const auto& c : cases) {
    emblem.setBadge(c.id, c.level);
    EXPECT_EQ(emblem.picture() != nullptr, c.picture) << c.id;
    EXPECT_EQ(emblem.border()->currentFrame(), c.frame) << c.level;
  }
}

}  // namespace

namespace {

// A slogan or a name is what a player wrote: a wire-long one is shown cut
// like a chat line, on a character boundary; a short one whole.
TEST(LegionTexts, APlayersLongSloganIsShownCutLikeAChatLine) {
  platform::TextField field;
  std::string slogan;
  while (slogan.size() < 65000) slogan += "\xc3\xa9tendard ";
  card::legion::LegionController::setText(&field, slogan);
  // The limit counts characters while size() counts bytes. The accented letter takes two bytes, so
  // twice the limit is the upper bound.
  EXPECT_LE(field.text().size(), 2 * card::chat::markup::kMaxPlayerLineChars);
  EXPECT_EQ(field.text(), card::chat::markup::bounded(slogan));
  // Searching backwards from position 0 can match only at the very start, so this also proves that
  // no ellipsis or other mark was added.
  EXPECT_EQ(slogan.rfind(field.text(), 0), 0u) << "the text shown is the slogan's start";
  card::legion::LegionController::setText(&field, std::string("Up with the dawn"));
  EXPECT_EQ(field.text(), "Up with the dawn");
}

}  // namespace

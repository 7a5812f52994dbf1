/*
 * Feeds JSON values straight into the battle records and checks the parsed fields, with no stage,
 * server or controller. The tables pair good input with junk, because the parsers are to answer
 * bad data with an absent or empty value instead of throwing. Numbers may come as strings and the
 * other way round, so several rows give the same field in both forms.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/vo/battle/CorpsBattleRecords.h"

namespace {

using namespace card::battle;
using Json = platform::Json;

// A side needs an array of three values and a uid other than 0. With uid 0 the two hit point
// values are still read, so {0, 900, 3000} is absent yet keeps 900 and 3000; a short array leaves
// all three at 0.
TEST(CorpsRecords, RoundSidesAreAbsentForZeroUidsShortArraysAndJunk) {
  struct Case {
    Json value;
    bool present;
    int32_t uid, hero, cards;
  };
  const Case cases[] = {
      {Json::array({12, 900, 3000}), true, 12, 900, 3000},
      {Json::array({"12", "0", 0}), true, 12, 0, 0},
      {Json::array({0, 900, 3000}), false, 0, 900, 3000},
      {Json::array({"0", 900, 3000}), false, 0, 900, 3000},
      {Json::array({12, 900}), false, 0, 0, 0},  // shorter than three values: no side
      {Json::array(), false, 0, 0, 0},
      {Json("12"), false, 0, 0, 0},
      {Json(), false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Names the failing row by its JSON.
    SCOPED_TRACE(c.value.dump());
    const RoundSide s = RoundSide::from(c.value);
    EXPECT_EQ(s.present, c.present);
    EXPECT_EQ(s.uid, c.uid);
    EXPECT_EQ(s.heroHp, c.hero);
    EXPECT_EQ(s.cardsHp, c.cards);
  }
}

TEST(CorpsRecords, TheBattleNamesThePlayersSideDefenderWinningAndReadsFourLanes) {
  // Builds a legion whose fighters have the given uids; the player looked for below is "900",
  // passed as text against numeric uids.
  auto side = [](std::vector<int> uids) {
    Json list = Json::array();
    for (int u : uids) list.push_back(Json{{"Uid", u}, {"NickName", "n" + std::to_string(u)}, {"HP", 10}});
    return Json{{"Name", "L"}, {"LegionId", 3}, {"FightUserList", list}};
  };
  struct Case {
    std::vector<int> atk, def;
    int type;
  };
  // The type is 0 when the player is on neither side, 1 for the attackers, 2 for the defenders,
  // and 2 as well when both lists name the player.
  for (const Case& k : {Case{{1, 2}, {3}, 0}, Case{{1, 900}, {3}, 1}, Case{{1}, {900}, 2}, Case{{900}, {900}, 2}}) {
    CorpsBattleData d;
    d.setData(Json{{"AttackLegion", side(k.atk)}, {"DefendLegion", side(k.def)}}, "900", false);
    EXPECT_EQ(d.type, k.type);
  }
  CorpsBattleData d;
  d.Win = 5;
  d.setData(Json{{"AttackLegion", side({1})}, {"DefendLegion", side({2})}}, "900", false);
  EXPECT_EQ(d.Win, 5) << "a join answer leaves the rounds and winner alone";
  // Reuses the same object to show that old data goes: the defenders filled by the last call must
  // be emptied by the 7, which is no object. Battle1 lands in Battle[0] and Battle3 in Battle[2];
  // the lanes not sent stay empty.
  d.setData(Json{{"AttackLegion", side({1})},
                 {"DefendLegion", 7},
                 {"Battle1", Json::array({Json{{"atk", {1, 5, 5}}, {"def", {"0", 0, 0}}, {"Opp", 1}}})},
                 {"Battle3", Json::array({Json{{"Opp", 4}}, Json{{"Opp", 3}}})},
                 {"Win", 1}},
            "900");
  EXPECT_TRUE(d.attackerWon());
  EXPECT_TRUE(d.DefendLegion.FightUserList.empty());
  EXPECT_EQ(d.DefendLegion.Name, "");
  ASSERT_EQ(d.Battle[0].size(), 1u);
  EXPECT_TRUE(d.Battle[0][0].atk.present);
  // A uid of "0" removes the side, not the round.
  EXPECT_FALSE(d.Battle[0][0].def.present);
  EXPECT_TRUE(d.Battle[1].empty());
  // Rounds with neither side still count.
  EXPECT_EQ(d.Battle[2].size(), 2u);
  EXPECT_TRUE(d.Battle[3].empty());
}

TEST(CorpsRecords, EveryTerritoryHasTwoLegionsAndIconPartsFollowItsStatus) {
  CorpsMapItem t;
  t.setData(Json{{"Id", 4}, {"Status", 2}, {"Time", 90}, {"AttackLegion", {{"Name", "Red"}, {"Coins", 5000}}}});
  // Time and Coins are kept as text, though they came as numbers.
  EXPECT_EQ(t.Time, "90");
  EXPECT_EQ(t.AttackLegion.Name, "Red");
  EXPECT_EQ(t.AttackLegion.Coins, "5000");
  // A legion missing from the answer reads as an empty one.
  EXPECT_EQ(t.DefendLegion.Name, "");
  using Parts = std::array<bool, 4>;  // emblem, name, border, fight mark
  // Statuses 1, 5 and 6 show the same parts; 3 and 4 add the fight mark to the name; 2 leaves the
  // name alone.
  EXPECT_EQ(CorpsMapItem::iconParts(1), (Parts{true, true, true, false}));
  EXPECT_EQ(CorpsMapItem::iconParts(2), (Parts{false, true, false, false}));
  EXPECT_EQ(CorpsMapItem::iconParts(3), (Parts{false, true, false, true}));
  EXPECT_EQ(CorpsMapItem::iconParts(4), (Parts{false, true, false, true}));
  EXPECT_EQ(CorpsMapItem::iconParts(5), (Parts{true, true, true, false}));
  EXPECT_EQ(CorpsMapItem::iconParts(6), (Parts{true, true, true, false}));
  // Outside 1 to 6 there is no set of parts at all, which differs from four times false.
  EXPECT_FALSE(CorpsMapItem::iconParts(0));
  EXPECT_FALSE(CorpsMapItem::iconParts(7));
}

// The uid must be a whole number other than 0: 5 and "77" pass, while "5x", 2.5, 0 and a missing
// one refuse the push. Any slide other than "atk", even the number 1, counts as defence.
TEST(CorpsRecords, LineUpPushesNeedAnObjectWithANumericUid) {
  struct Case {
    Json push;
    bool taken;
    bool attack;
  };
  const Case cases[] = {
      {Json{{"slide", "atk"}, {"UserId", 5}, {"Type", 1}, {"NickName", "<b>x</b>"}}, true, true},
      {Json{{"slide", "def"}, {"UserId", "77"}, {"Type", 2}}, true, false},
      {Json{{"slide", 1}, {"UserId", 5}}, true, false},
      {Json{{"slide", "atk"}, {"UserId", "5x"}}, false, false},
      {Json{{"slide", "atk"}, {"UserId", 0}}, false, false},
      {Json{{"slide", "atk"}, {"UserId", 2.5}}, false, false},
      {Json{{"slide", "atk"}}, false, false},
      {Json::array({1}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.push.dump());
    const auto p = CorpsSignPush::from(c.push);
    ASSERT_EQ(p.has_value(), c.taken);
    if (p) {
      EXPECT_EQ(p->attack, c.attack);
    }
  }
  // The name is kept as it came, markup included.
  EXPECT_EQ(CorpsSignPush::from(cases[0].push)->NickName, "<b>x</b>");
}

// Blanks and a plus sign in front are skipped and reading stops at the first other character, so
// "7.9" gives 7. 2147483647 is the largest bid; one more is refused, not wrapped or cut.
TEST(CorpsRecords, BidTextsAreReadAsALeadingWholeNumberWithinRange) {
  struct Case {
    const char* text;
    std::optional<int32_t> bid;
  };
  const Case cases[] = {
      {"15000", 15000},       {"  42 coins", 42},    {"7.9", 7},           {"+8", 8},
      {"0", std::nullopt},    {"-5", std::nullopt},  {"", std::nullopt},   {"   ", std::nullopt},
      {"abc", std::nullopt},  {"2147483647", 2147483647}, {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readBid(c.text), c.bid) << '"' << c.text << '"';
}

TEST(CorpsRecords, SignUpRowsPairLegionsAndVideoRowsUseDefaultAvatars) {
  // Three legions make two rows, and the second place of the last row stays empty.
  const auto rows = signRows(Json::array({Json{{"LegionName", "A"}}, Json{{"LegionName", "B"}}, Json{{"LegionName", "C"}}}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1]->LegionName, "B");
  EXPECT_EQ(rows[1][0]->LegionName, "C");
  EXPECT_FALSE(rows[1][1]);
  EXPECT_TRUE(signRows(Json::object()).empty());
  // Without an avatar card the result is 10000 plus the second argument; with one, that argument
  // has no effect.
  EXPECT_EQ(CorpsVideoItem::avatarCard(0, 0), 10000);
  EXPECT_EQ(CorpsVideoItem::avatarCard(0, 1), 10001);
  EXPECT_EQ(CorpsVideoItem::avatarCard(321, 1), 321);
  // The 5 in the list is no object and is skipped, so one video remains.
  const auto videos = CorpsVideoItem::listOf(Json{{"legionFightInfo", Json::array({Json{{"Win", 1}, {"fightResult", "http://h/r"}}, 5})}});
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].fightResult, "http://h/r");
  EXPECT_TRUE(CorpsVideoItem::listOf(Json{{"legionFightInfo", "none"}}).empty());
}

}  // namespace

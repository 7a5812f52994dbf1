/*
 * Checks the functions that turn reward answers into texts, rows and order, without a screen or a
 * server. Each test hands JSON records to a static function and compares the result with what a
 * player would read. Expected texts are mostly built from LanConfig, so they follow the language
 * table, while separators, spaces and numbers are spelled out and must match exactly. Ids such as
 * 999999 stand for entries the static tables lack.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "card/config/LanConfig.h"
#include "card/model/achievement/AchievementModel.h"
#include "card/view/award/AwardView.h"
#include "card/view/collection/CardCollectView.h"
#include "card/view/dwarfShop/DwarfShop_RankRewardInfoBar.h"
#include "card/vo/achievement/AchievementInfoVo.h"
#include "card/vo/dwarfShop/DwarfShopAnswers.h"

using card::config::LanConfig;
using platform::Json;

namespace {

// 4 July 2026 at noon UTC: the 4th of July in every time zone within 11 hours.
constexpr int64_t kFourthOfJuly = 1783166400;

// Titles depend on Type and amounts on AwardType. Type 2 puts month and day before the login text;
// Type 4 shows no date although it has a Time, and uses the Award_dz text only when the record
// carries a ThievesLevel. An AwardType without a name still keeps the two spaces after the figure,
// as in "0  ". For AwardType 7 the figure comes from AwardAmount, here 5, and not from AwardValue.
TEST(AwardBoxRows, TitlesAndAmountsFollowTheBoxsOwnCodes) {
  const std::string login = LanConfig::get("Award_login");
  struct Case {
    Json record;
    std::string title, amount;
  } cases[] = {
      {{{"Type", 2}, {"AwardType", 1}, {"AwardValue", 500}, {"Time", kFourthOfJuly}},
       "07/04" + login + " " + LanConfig::get("Award_type_2"), "500  " + LanConfig::get("Award_1")},
      {{{"Type", 4}, {"AwardType", 6}, {"AwardValue", 0}, {"Time", kFourthOfJuly}, {"ThievesLevel", 12}},
       LanConfig::replace(LanConfig::get("Award_dz"), 12), "0  "},
      {{{"Type", 4}, {"AwardType", 6}, {"AwardValue", 0}, {"Time", kFourthOfJuly}}, LanConfig::get("Award_type_4"),
       "0  "},
      // A chip award of a card the tables lack: the kind, no name, the count.
      {{{"Type", 31}, {"AwardType", 7}, {"AwardValue", 999999}, {"AwardAmount", 5}}, "",
       LanConfig::get("Award_7") + "  (5)"},
      {{{"Type", 5}, {"AwardType", 9}, {"AwardValue", 8}}, LanConfig::get("Award_type_5"),
       "8  " + LanConfig::get("Award_9")},
  };
  // The record itself is the trace, so a failure shows which row of the table it belongs to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.dump());
    EXPECT_EQ(card::award::AwardView::titleOf(c.record), c.title);
    EXPECT_EQ(card::award::AwardView::amountOf(c.record), c.amount);
  }
}

TEST(AchievementList, ReachedOnesComeFirstTheLatestOnTop) {
  const Json catalogue = Json::parse(R"([
    {"AchievementId": "1", "Name": "a", "Amount": "5", "Type": "1"},
    {"AchievementId": "2", "Name": "b", "Amount": "1", "Type": "1"},
    {"AchievementId": "3", "Name": "c", "Amount": "2", "Type": "2"}])");
  // Ids and figures come as numbers or as text, and both kinds have to match the catalogue's text
  // ids.
  const Json mine = Json::parse(R"([
    {"AchievementId": 1, "Num": 3, "IsReward": 0},
    {"AchievementId": "2", "Num": "1", "IsReward": "1"},
    {"AchievementId": "3", "Num": "2", "IsReward": "0"}])");
  // Starts at a value no count can have, so a join that leaves it unset is noticed.
  int done = -1;
  auto list = card::achievement::AchievementModel::join(catalogue, mine, done);
  ASSERT_EQ(list.size(), 3u);
  // Achievement 2 stands at 1 of 1 and achievement 3 at 2 of 2, while achievement 1 has only 3 of
  // 5. Two are reached, and 3 goes above 2.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(list[0]->AchievementId, 3);
  EXPECT_EQ(list[1]->AchievementId, 2);
  EXPECT_EQ(list[2]->AchievementId, 1);
  // The names shift in the join: the record's Amount is the player's Num, and the catalogue's
  // Amount becomes its Count, the target.
  EXPECT_EQ(list[2]->Amount, 3);
  EXPECT_EQ(list[2]->Count, 5);
  EXPECT_EQ(list[1]->IsReward, 1);
  // Without progress an achievement stands at 0 of its target.
  auto bare = card::achievement::AchievementModel::join(catalogue, Json(), done);
  // The count is written anew by each join, so the 2 from before must not remain.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(bare[0]->AchievementId, 1);
  EXPECT_EQ(bare[0]->Amount, 0);
}

TEST(CollectionButton, TextAndVisibilityFollowTheExchangesLeft) {
  const std::string get = LanConfig::get("cardCollectViewGet"), getN = LanConfig::get("cardCollectViewGet$0"),
                    done = LanConfig::get("collectCardFinsh");
  // The number in the text is that of the coming exchange, exchange - remain + 1: with 3 and 1 it
  // is the 3rd, with 3 and 2 the 2nd. With 3 and 0 the finished text appears and the button is
  // hidden although the set is complete. An exchange count of 0 is not finished and offers number
  // 1. The last case is hidden because only 1 of 3 cards is there.
  struct Case {
    int exchange, remain, have, total;
    std::string text;
    bool shown;
  } cases[] = {
      {1, 1, 3, 3, LanConfig::replace(get, 1), true},
      {3, 1, 3, 3, LanConfig::replace(getN, 3), true},
      {3, 0, 3, 3, done, false},
      {0, 0, 3, 3, LanConfig::replace(getN, 1), true},
      {3, 2, 1, 3, LanConfig::replace(getN, 2), false},
  };
  for (const Case& c : cases) {
    const Json entry{{"CollectCardId", 999999}, {"ExchangeCount", c.exchange}, {"RemainCount", c.remain},
                     {"HavedCount", c.have}, {"TotalCount", c.total}};
    SCOPED_TRACE(entry.dump());
    auto b = card::collection::CardCollectView::getButton(entry);
    EXPECT_EQ(b.text, c.text);
    EXPECT_EQ(b.shown, c.shown);
  }
  // The row: progress, or the finished text once no exchange is left.
  EXPECT_EQ(card::collection::CardCollectView::rowText(
                {{"CollectCardId", 999999}, {"ExchangeCount", 3}, {"RemainCount", 0}}),
            "?(" + done + ")");
  // An ExchangeCount of 0 with nothing remaining still shows progress; the finished text needs a
  // count above 0. The "?" takes the place of a name the tables lack.
  EXPECT_EQ(card::collection::CardCollectView::rowText({{"CollectCardId", 999999},
                                                        {"ExchangeCount", 0},
                                                        {"RemainCount", 0},
                                                        {"HavedCount", 1},
                                                        {"TotalCount", 2}}),
            "? 1/2");
}

TEST(PointExchangeAnswers, ThresholdRowsHandInSortAndTheMastersLines) {
  using card::dwarfShop::DwarfShopAnswers;
  const Json status = Json::parse(R"([
    {"actPoint": 200, "status": 1, "reward": {"card": ["2", "3"], "coins": 500, "cash": 0, "cardChips": [{"chipId": "4", "num": 5}]}},
    {"actPoint": 300, "status": 2, "reward": {"coins": 0, "honor": 50}},
    {"actPoint": 400, "status": 0}])");
  auto rows = DwarfShopAnswers::rowsOf(status);
  // The first threshold gives two cards, the coins and a chip, the second only honor. Amounts of 0
  // make no row, and a threshold without a reward makes none either: 4 + 1 + 0 = 5.
  ASSERT_EQ(rows.size(), 5u);
  const char* kinds[] = {"card", "card", "coins", "cardChip", "honor"};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].itemType, kinds[i]) << i;
  EXPECT_EQ(rows[3].itemId, "4");
  EXPECT_EQ(rows[3].num, 5);
  EXPECT_EQ(rows[2].num, 500);
  // Every row repeats the points and status of its threshold, so it can be shown without looking
  // back at the answer.
  EXPECT_EQ(rows[1].point, 200);
  EXPECT_EQ(rows[1].status, 1);
  EXPECT_EQ(rows[4].status, 2);

  // Points 5, 5, 3: the 3, then the second 5, then the first.
  auto items = DwarfShopAnswers::itemsOf(Json::parse(R"([
    {"cardId": "a", "num": 1, "point": 5}, {"cardId": "b", "num": 1, "point": 5}, {"cardId": "c", "num": 0, "point": 3}])"));
  ASSERT_EQ(items.size(), 3u);
  // An entry with num 0 stays in the list and is sorted like the others.
  EXPECT_EQ(items[0].itemId, "c");
  EXPECT_EQ(items[1].itemId, "b");
  EXPECT_EQ(items[2].itemId, "a");

  // An empty first text: the greeting begins with a break; server texts are
  // escaped, so only the bold and the breaks are markup.
  EXPECT_EQ(DwarfShopAnswers::lines("", {"Ends <soon> & then", "", "x"}),
            "<b><br>Ends &lt;soon&gt; &amp; then<br>x</b>");
  // Without further texts there is no break. In the case above, the empty text in the middle is
  // skipped and adds no break of its own.
  EXPECT_EQ(DwarfShopAnswers::lines("Hi", {}), "<b>Hi</b>");
}

TEST(PointExchangeRankRows, RangesAndRewardTexts) {
  using Bar = card::dwarfShop::DwarfShop_RankRewardInfoBar;
  // Equal ends give a single rank, and a range without an end is left open with "--".
  EXPECT_EQ(Bar::rankText({{"range", {{"start", 1}, {"end", 1}}}}), "1");
  EXPECT_EQ(Bar::rankText({{"range", {{"start", 2}, {"end", 10}}}}), "2 ~ 10");
  EXPECT_EQ(Bar::rankText({{"range", {{"start", 101}}}}), "101 ~ --");
  EXPECT_EQ(Bar::rewardText({{"type", 1}, {"value", 500}}), "X500 ");
  // A value of 0 counts as one piece, hence "X1". The space after the figure stays even when no
  // name follows it.
  EXPECT_EQ(Bar::rewardText({{"type", 6}, {"value", 0}}), "X1 ");
  // A rune the static table lacks has no name.
  EXPECT_EQ(Bar::rewardText({{"type", 5}, {"id", 999999}, {"value", 0}}), "X1 ");
}

}  // namespace

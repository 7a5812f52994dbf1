/*
 * Checks the award list of the world boss and the honour ranking from which it is opened. The
 * tests put prepared answers into the test server, open the boss screen, and then read the rows
 * that the controllers build from the boss record. That record reaches the award list only once
 * per opening of the boss screen, so answers and layout flags have to be in place before
 * openScreen. The ranking instead asks the server for every page, and each answer also updates the
 * player's own place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../controller/worldBoss/BossFixture.h"
#include "card/model/arena/MeritoriousModel.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/MeritoriousItem.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/worldBoss/WorldBossRewardItem.h"
#include "card/vo/worldBoss/BossVo.h"
#include "platform/display/Bitmap.h"

namespace {

using namespace bosstest;
using card::arena::MeritoriousController;
using card::arena::MeritoriousItem;
using card::worldBoss::BossVo;
using card::worldBoss::RewardRowData;
using card::worldBoss::WorldBossRewardController;
using card::worldBoss::WorldBossRewardItem;
using card::worldBoss::WorldBossRewardView;

class WorldBossRewardTest : public BossTest {
 protected:
  WorldBossRewardController& awards() { return WorldBossRewardController::getInstance(); }
  // Borrowed from the controller, which owns the view, and null until the controller has made one.
  WorldBossRewardView* screen() { return awards().rewardView.get(); }
  // Gives no rows when the list is not shown, and a null entry for an item of another type. The
  // pointers hold only while the list stays open, because closing the screen releases the rows.
  std::vector<WorldBossRewardItem*> rows() {
    std::vector<WorldBossRewardItem*> out;
    if (!screen()->listShown()) return out;
    for (auto* item : screen()->list()->currentItems) out.push_back(dynamic_cast<WorldBossRewardItem*>(item));
    return out;
  }
  static std::string value(WorldBossRewardItem* r) { return r->field("txt_value")->text(); }
  static std::string award(WorldBossRewardItem* r) { return r->field("txt_coin")->text(); }
  // The kind of a row is told by the frame of its title clip, which the tests compare with the
  // TITLE_ constants.
  static int titleOf(WorldBossRewardItem* r) { return r->clip("titleMc")->currentFrame(); }
  // The award screen opened over the ranking, as its reward button does.
  void openAwards() {
    // The ranking has to be on screen and its request answered before its reward button is tapped.
    // A failed ASSERT in here ends only this helper, not the test that called it.
    MeritoriousController::getInstance().showRank();
    ASSERT_TRUE(sentAndSettled("GetRanks", 1));
    tapName(MeritoriousController::getInstance().meritoriousView.get(), "UI_WorldBoss_RewardBtn");
    ASSERT_EQ(screen()->parent(), main);
  }
  size_t rankRequests() { return sent("GetRanks"); }
};

// Old layout: 3 rank ranges, the one win award and 4 honour tiers give 8
// rows in that order.
TEST_F(WorldBossRewardTest, TheOldLayoutListsRankThenWinThenHonourRows) {
  // The answer is swapped and BossNew cleared before openScreen, which fetches the record that the
  // rows are made from.
  startWorld({{"worldboss.GetBoss.json", scenarioAnswer("bossold", "worldboss.GetBoss.json")}});
  vo().BossNew = 0;
  openScreen();
  openAwards();
  auto list = rows();
  ASSERT_EQ(list.size(), 8u);
  // The award column depends on the kind of award: a card or a rune is shown by its name, the
  // others by a plain number. The last honour tier has no upper end and reads "2000 and more".
  const struct {
    int title;
    const char* value;
    const char* award;
  } expected[] = {{WorldBossRewardItem::TITLE_RANK, "1", "Hell Card 19"},
                  {WorldBossRewardItem::TITLE_RANK, "2-10", "300"},
                  {WorldBossRewardItem::TITLE_RANK, "11-100", "20000"},
                  {WorldBossRewardItem::TITLE_WIN, "", "2000"},
                  {WorldBossRewardItem::TITLE_HONOUR, "100-499", "5000"},
                  {WorldBossRewardItem::TITLE_HONOUR, "500-999", "2"},
                  {WorldBossRewardItem::TITLE_HONOUR, "1000-1999", "Rune 2"},
                  {WorldBossRewardItem::TITLE_HONOUR, "2000 and more", "9"}};
  // The size was asserted to be 8, the length of the table, so both can be read with one index.
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(titleOf(list[i]), expected[i].title);
    EXPECT_EQ(value(list[i]), expected[i].value);
    EXPECT_EQ(award(list[i]), expected[i].award);
  }
  // A card shows its picture, a rune its own; a chip in an honour row shows
  // the chip's icon and its value.
  EXPECT_TRUE(list[0]->part("mc_headIcon")->visible());
  EXPECT_NE(list[0]->picture()->bitmapData(), nullptr);
  EXPECT_FALSE(list[0]->part("mc_headType")->visible());
  EXPECT_NE(list[6]->picture()->bitmapData(), nullptr);
  EXPECT_TRUE(list[7]->part("mc_headType")->visible());
  EXPECT_EQ(list[7]->clip("mc_headType")->currentFrame(), 7);
  EXPECT_FALSE(list[7]->part("mc_headIcon")->visible());
  EXPECT_EQ(screen()->honorTotal()->text(), "120");
  screenshot("world-boss-awards-old.png");
}

TEST_F(WorldBossRewardTest, TheNewLayoutGivesARowPerAwardWithChipsAsCardWidgets) {
  openScreen();
  openAwards();
  auto list = rows();
  // 5 rank records, 2 win awards, 3 honour tiers.
  ASSERT_EQ(list.size(), 10u);
  // The counts fix the positions: rows 0 to 4 are ranks, 5 and 6 are wins, 7 to 9 are honour
  // tiers.
  EXPECT_EQ(value(list[0]), "1");
  EXPECT_EQ(value(list[1]), "1") << "two awards of one range share its text";
  EXPECT_EQ(value(list[2]), "2-10");
  // An award of several pieces puts the amount in front of the name, here 10 chips of card 19.
  EXPECT_EQ(award(list[2]), "10 X Hell Card 19");
  EXPECT_EQ(titleOf(list[5]), WorldBossRewardItem::TITLE_WIN);
  EXPECT_EQ(award(list[5]), "2000");
  EXPECT_EQ(award(list[6]), "3 X Wilds Card 14");
  EXPECT_EQ(value(list[9]), "1000 and more");
  // BossNew 1: the chip shows as the card's widget, without its wait badge.
  for (size_t i : {2u, 6u}) {
    SCOPED_TRACE(i);
    ASSERT_NE(list[i]->chipWidget(), nullptr);
    EXPECT_TRUE(list[i]->part("mc_headIcon")->visible());
    EXPECT_FALSE(list[i]->part("mc_headType")->visible());
    EXPECT_EQ(list[i]->clip("mc_type")->currentFrame(), 6);
    auto* photo = dynamic_cast<card::card::CardPhoto*>(list[i]->chipWidget());
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(photo->timeShown());
  }
  // All users of card 19 share this record. If showing a chip marked it as one, the card would
  // turn into a chip on other screens too.
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo(19)->IsChip, 0) << "the static record stays";
  screenshot("world-boss-awards.png");

  // Closing releases the rows; the widgets go back to the pool.
  tapName(screen(), "btn_returnBtn");
  EXPECT_EQ(screen()->parent(), nullptr);
  EXPECT_FALSE(screen()->listShown());
  // Two chip widgets were in use, so at least two have to be idle now. The pool is shared and may
  // hold more, hence no exact count.
  EXPECT_GE(card::card::ItemManager::getInstance().idleWidgets(card::card::ItemManager::CARD,
                                                               card::card::ItemManager::PHOTO),
            2u);
}

TEST_F(WorldBossRewardTest, AChipForACardTheDataLacksKeepsItsIconAndRangesReadAsTheyShould) {
  // Card 999 is not in the game data, so no widget can be made. The row falls back to the icon
  // clip and a general wording, and keeps the amount 2.
  card::worldBoss::RankAwardsVo chip;
  chip.startRank = 2;
  chip.endRank = 5;
  chip.awardType = 7;
  chip.awardValue = "999";
  chip.awardAmount = 2;
  // A row works without a list around it. The flag selects the layout: true for the new one, false
  // for the old one.
  WorldBossRewardItem row(true);
  row.setData(RewardRowData{chip});
  EXPECT_EQ(value(&row), "2-5");
  EXPECT_EQ(row.chipWidget(), nullptr);
  EXPECT_TRUE(row.part("mc_headType")->visible());
  EXPECT_EQ(row.clip("mc_headType")->currentFrame(), 4);
  EXPECT_EQ(award(&row), "2 X Card chips") << "never the id";

  // An endHonor of 0 means there is no upper end: 300 and 0 read "300 and more", 300 and 450 read
  // "300-450". The field takes a string as well as a number, and both forms are used here.
  card::worldBoss::HonorAwardVo open;
  open.honor = "300";
  open.endHonor = "0";
  EXPECT_EQ(WorldBossRewardItem::honourText(open), "300 and more");
  open.endHonor = 450;
  EXPECT_EQ(WorldBossRewardItem::honourText(open), "300-450");

  // The old layout's win row with an empty list shows no award.
  WorldBossRewardItem empty(false);
  // The empty list still makes the row a win row, so its title frame is set although there is
  // nothing to show as an award.
  empty.setData(RewardRowData{RewardRowData::WinList{}});
  EXPECT_FALSE(empty.part("mc_headType")->visible());
  EXPECT_EQ(titleOf(&empty), WorldBossRewardItem::TITLE_WIN);
}

// The award list keeps the first record after each opening of the world
// boss screen; before one has come it shows the honour and no rows.
TEST_F(WorldBossRewardTest, TheAwardListTakesTheFirstRecordAfterEachOpening) {
  // Puts the boss screen up without asking for the boss record, which is the state before any
  // answer has come. The honour then comes from the static total set by hand.
  boss().putOnMain();
  BossModel::totalHonor = "77";
  openAwards();
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(screen()->honorTotal()->text(), "77");
  awards().closeViewAction();

  openScreen();
  // The flag tells that the record of this opening has been taken, and later records are ignored
  // while it is set.
  EXPECT_TRUE(awards().setFlag);
  // A later record of the same visit (after a battle) changes nothing.
  BossVo later = BossVo::read(Json{{"Boss", {{"RankAwards", Json::array()}}}}, true);
  boss().applyBossData(later);
  awards().showUI();
  EXPECT_EQ(rows().size(), 10u);
  awards().closeViewAction();
  // The next opening forgets the record and takes the new answer's.
  startWorld({{"worldboss.GetBoss.json", R"({"status":1,"data":{"Boss":{"HonorAwards":[
      {"AwardType":1,"AwardValue":10,"Honor":1,"EndHonor":0}]},"BossFleeTime":60}})"}});
  openScreen();
  awards().showUI();
  EXPECT_EQ(rows().size(), 1u);
}

// The honour ranking, ten at a time.
TEST_F(WorldBossRewardTest, TheRankingPagesByTenFromTheTopOrFromThePlayersPlace) {
  MeritoriousController& ranking = MeritoriousController::getInstance();
  // Before any answer the player's own place is what the profile holds.
  ranking.showMyRank();
  ASSERT_TRUE(sentAndSettled("GetRanks", 1));
  // Reads a parameter of the request with index i, counted from 0, while sentAndSettled counts
  // from 1: asked(1, ...) belongs to the second request.
  auto asked = [&](size_t i, const char* key) { return world->gameRequests("worldboss", "GetRanks")[i].params[key]; };
  EXPECT_EQ(asked(0, "StartRank"), "0");
  EXPECT_EQ(asked(0, "Amount"), "10");
  // The first request started at "0" since no place was known. Its answer brings 57, which the
  // button for the player's own place uses further down.
  EXPECT_EQ(vo().bossFightRank, "57") << "the answer's own place";

  boss().showRankAction();
  ASSERT_TRUE(sentAndSettled("GetRanks", 2));
  EXPECT_EQ(asked(1, "StartRank"), "1");
  EXPECT_EQ(asked(1, "Amount"), "10");
  card::arena::MeritoriousView* v = ranking.meritoriousView.get();
  ASSERT_EQ(v->parent(), main);
  ASSERT_EQ(v->list()->currentItems.size(), 10u);
  auto* first = dynamic_cast<MeritoriousItem*>(v->list()->currentItems[0]);
  EXPECT_EQ(first->field("txt_rank")->text(), "1");
  EXPECT_EQ(first->field("txt_playerName")->text(), "Ilse Marrow");
  EXPECT_EQ(first->field("txt_level")->text(), "LEVEL.40");
  EXPECT_EQ(first->field("txt_value")->text(), "9800");
  EXPECT_EQ(first->field("txt_rankTitle")->text(), "Rank");
  EXPECT_EQ(first->portraitCardId(), 10000) << "avatar 0, sex 0";
  EXPECT_EQ(dynamic_cast<MeritoriousItem*>(v->list()->currentItems[1])->portraitCardId(), 19);
  screenshot("world-boss-honour-ranking.png");

  tapName(v, "UI_WorldBoss_Top_Btn");
  ASSERT_TRUE(sentAndSettled("GetRanks", 3));
  EXPECT_EQ(asked(2, "StartRank"), "1");
  // Starts at the stored place, so the page begins with the player's own row and not with the top
  // of the ranking.
  tapName(v, "UI_WorldBoss_MyRankBtn");
  ASSERT_TRUE(sentAndSettled("GetRanks", 4));
  EXPECT_EQ(asked(3, "StartRank"), "57");
  EXPECT_EQ(dynamic_cast<MeritoriousItem*>(v->list()->currentItems[0])->field("txt_rank")->text(), "57");

  // An empty page empties the list and still takes the player's place.
  startWorld({{"worldboss.GetRanks.json", R"({"status":1,"data":{"RankUsers":[],"Rank":3}})"}});
  tapName(v, "UI_WorldBoss_Top_Btn");
  ASSERT_TRUE(sentAndSettled("GetRanks", 1));
  EXPECT_TRUE(v->list()->currentItems.empty());
  EXPECT_EQ(vo().bossFightRank, "3");
  tapName(v, "btn_returnBtn");
  EXPECT_EQ(v->parent(), nullptr);

  MeritoriousItem row;
  // A record with no avatar falls back to a picture chosen by sex: 10000 for 0, as in the first
  // row above, and 10001 for 1.
  card::arena::MeritoriousVo female;
  female.sex = 1;
  row.setData(female);
  EXPECT_EQ(row.portraitCardId(), 10001);
}

}  // namespace

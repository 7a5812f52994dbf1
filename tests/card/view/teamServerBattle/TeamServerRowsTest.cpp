/*
 * Feeds JSON records to the ranking row and the cross-server reward row and reads back what they
 * show: texts, portrait, marker, pictures and the detail a tap opens. Most rows are added to the
 * fixture's main container, updated, and then read through named parts or accessors. Two
 * singletons are shared state: the battle controller's fightType, which TearDown sets back, and
 * the card detail popup, which a test must close itself before it can check that a later tap opens
 * nothing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../arena/ArenaRowsFixture.h"
#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/view/arena/RankRewardInfoBar.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/factionBattle/FactionPlayerBanner.h"
#include "card/view/teamServerBattle/TeamServerBattleRewardInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "ria/controller/BaseController.h"

namespace {

using card::factionBattle::FactionBattleController;
using card::factionBattle::FactionPlayerBanner;
using card::teamServerBattle::TeamServerBattleRewardInfo;
using platform::Json;

// The rank row of the faction and cross-server rankings and the reward row
// of the cross-server reward lists, over the widgets' small static table.
class TeamServerRows : public arenarows_test::RowsTest {
 protected:
  void TearDown() override {
    // The controller is a singleton, so a fightType left at BATTLE_TYPE_TEAM_SERVER would reach
    // rows made by later tests in the same process.
    FactionBattleController::getInstance().fightType = FactionBattleController::BATTLE_TYPE_FACTION;
    RowsTest::TearDown();
  }
  // A part that is missing or is no text field gives a marker text and not an empty one, so an
  // expected empty text also proves that the field exists.
  static std::string field(platform::DisplayObject* in, const std::string& name) {
    auto* c = dynamic_cast<platform::DisplayObjectContainer*>(in);
    if (!c) return "<none>";
    if (auto* t = dynamic_cast<platform::TextField*>(c->findByName(name))) return t->text();
    return "<none>";
  }
  // Whether two pictures hold the same pixels.
  static bool samePixels(const platform::BitmapData* a, const platform::BitmapData* b) {
    // Two missing pictures count as different, so a comparison can't pass on nulls. The sizes must
    // agree first because the rectangle is taken from a and then used to read b as well.
    if (!a || !b || a->width() != b->width() || a->height() != b->height()) return false;
    const platform::Rectangle all{0, 0, static_cast<double>(a->width()), static_cast<double>(a->height())};
    return a->getPixels(all) == b->getPixels(all);
  }
};

TEST_F(TeamServerRows, TheRankRowsPortraitIsTheWholeNumberAtTheStartOfItsAvatar) {
  // The number is read up to the first character that is no digit, so 2345_3 gives 2345. Where
  // that leaves nothing, zero or a number past the int32_t range, as 99999999999 is, the card is
  // 10000 plus sex, and a missing sex counts as 0.
  const struct {
    Json vo;
    int32_t card;
  } cases[] = {
      {{{"avatar", "0"}, {"sex", 0}}, 10000},
      {{{"avatar", "0"}, {"sex", 1}}, 10001},
      {{{"avatar", "2345"}, {"sex", 1}}, 2345},
      {{{"avatar", "2345_3"}}, 2345},
      {{{"avatar", 77}}, 77},
      {{{"avatar", "x12"}, {"sex", 1}}, 10001},
      {{{"avatar", ""}}, 10000},
      {{{"avatar", "99999999999"}, {"sex", 0}}, 10000},
      {{{"sex", 1}}, 10001},
      // Answers that capitalise the fields.
      {{{"Avatar", 3}, {"Sex", 1}}, 3},
      {{{"Avatar", 0}, {"Sex", 1}}, 10001},
  };
  // One row takes the cases in turn, so an update must replace the portrait of the case before it,
  // also when the new record has no avatar.
  auto* row = main->addNew<FactionPlayerBanner>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vo.dump());
    EXPECT_EQ(FactionPlayerBanner::portraitCard(c.vo), c.card);
    row->update(c.vo);
    EXPECT_EQ(row->headIcon(), c.card);
  }
  // The texts, from lower-case fields or capitalised ones; none missing
  // reads as a word.
  row->update(Json{{"rank", 2}, {"level", 55}, {"point", 380}, {"nickName", "Ida"}, {"camp", "Oakmere"}});
  EXPECT_EQ(field(row, "txt_rank"), "2");
  EXPECT_EQ(field(row, "txt_name"), "Ida");
  EXPECT_EQ(field(row, "txt_point"), "380");
  // The text is the level, three spaces and the camp's name. The next record has no camp, so its
  // ForceId 2 becomes Faction 2 and Oakmere must not linger.
  EXPECT_EQ(field(row, "txt_extra"), "LEVEL.55   Oakmere");
  row->update(Json{{"Rank", 1}, {"NickName", "Bo"}, {"Level", 30}, {"Point", 880}, {"ForceId", 2}});
  EXPECT_EQ(field(row, "txt_name"), "Bo");
  EXPECT_EQ(field(row, "txt_extra"), "LEVEL.30   Faction 2");
  // An empty record must wipe the name Bo and the 880 points of the update before it.
  row->update(Json::object());
  EXPECT_EQ(field(row, "txt_name"), "");
  EXPECT_EQ(field(row, "txt_point"), "");
  row->dispose();
}

TEST_F(TeamServerRows, TheRankRowsScoreCaptionFollowsTheBattleTypeItWasMadeIn) {
  using card::config::LanConfig;
  FactionBattleController& battle = FactionBattleController::getInstance();
  battle.fightType = FactionBattleController::BATTLE_TYPE_FACTION;
  auto* faction = main->addNew<FactionPlayerBanner>();
  battle.fightType = FactionBattleController::BATTLE_TYPE_TEAM_SERVER;
  auto* cross = main->addNew<FactionPlayerBanner>();
  // fightType is BATTLE_TYPE_TEAM_SERVER by now, so this shows that the caption was fixed when the
  // row was made: an update that read the type again would turn it to the crystal text.
  faction->update(Json{{"rank", 1}});
  EXPECT_EQ(field(faction, "txt_scoreDes"), LanConfig::get("factionScore"));
  EXPECT_EQ(field(cross, "txt_scoreDes"), LanConfig::get("crystal"));
  // Were the two texts equal, the checks above would pass for a row that ignored the battle type.
  EXPECT_NE(LanConfig::get("factionScore"), LanConfig::get("crystal"));
  for (FactionPlayerBanner* row : {faction, cross}) {
    EXPECT_EQ(field(row, "txt_rankTitle"), LanConfig::get("rank"));
    EXPECT_EQ(field(row, "txt_factionDes"), LanConfig::get("factionName"));
  }
  EXPECT_NE(LanConfig::get("factionScore"), "factionScore") << "the caption has a text of its own";
}

TEST_F(TeamServerRows, RewardRowsMarkTheirListAndShowTheEmptyAndUnknownCases) {
  // The rank is both ends of the range, one number when they are equal (3 and 3 give 3), -- for a
  // missing end, and empty without a range. A missing value counts as 1, hence X1, and the space
  // after the amount stays even when no name follows. An rt of 0 to 2 is the marker itself; 7 or
  // none gives -1.
  const struct {
    Json vo;
    const char* rank;
    const char* reward;
    int marker;
  } cases[] = {
      {{{"range", {{"start", 5}, {"end", 10}}}, {"type", 1}, {"value", 500}, {"rt", 0}}, "5 ~ 10", "X500 ", 0},
      {{{"range", {{"start", 3}, {"end", 3}}}, {"type", 2}, {"rt", 1}}, "3", "X1 ", 1},
      {{{"range", {{"start", 50}}}, {"type", 4}, {"id", 3}, {"rt", 2}}, "50 ~ --", "X1 Wolf", 2},
      {{{"type", 1}, {"rt", 7}}, "", "X1 ", -1},
      // A card or rune the static data lack: a card back, "--", no detail.
      {{{"type", 4}, {"id", 999}, {"rt", 0}}, "", "--", 0},
      {{{"type", 5}, {"id", 999}}, "", "--", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vo.dump());
    auto* row = main->addNew<TeamServerBattleRewardInfo>();
    row->update(c.vo);
    EXPECT_EQ(field(row, "txt_rank"), c.rank);
    EXPECT_EQ(field(row, "txt_reward"), c.reward);
    EXPECT_EQ(row->marker(), c.marker);
    EXPECT_EQ(row->findByName("mc_rewardKind")->visible(), c.marker >= 0);
    // Made a std::string because == on two char pointers would compare addresses and not text.
    if (std::string(c.reward) == "--") {
      EXPECT_FALSE(row->tapItem().has_value());
      EXPECT_EQ(row->stars(), 0);
      ASSERT_NE(row->picture()->bitmapData(), nullptr) << "a placeholder, not an empty frame";
      EXPECT_TRUE(samePixels(row->picture()->bitmapData().get(),
                             card::res::EmbeddedPictures::make("img_photoCard_default").get()));
    }
    row->dispose();
    main->removeChild(row);
  }
  // A row that never got a record must already read like one with an unknown reward and no marker.
  TeamServerBattleRewardInfo empty;
  EXPECT_EQ(field(&empty, "txt_rank"), "");
  EXPECT_EQ(field(&empty, "txt_reward"), "--");
  EXPECT_EQ(empty.marker(), -1);
}

TEST_F(TeamServerRows, MagicCoinsShowTheRowsOwnMagicCoinUnderAMagicCoinBadge) {
  TeamServerBattleRewardInfo first, second;
  first.update(Json{{"type", 3}, {"value", 50}, {"rt", 2}});
  second.update(Json{{"type", 3}, {"value", 9}});
  ASSERT_NE(first.picture()->bitmapData(), nullptr);
  // Comparing the bitmapData itself tells whose picture it is; the pixel comparison further down
  // tells which picture it shows.
  EXPECT_EQ(first.picture()->bitmapData(), first.magicCoinIcon()) << "its own icon";
  EXPECT_NE(first.magicCoinIcon(), second.magicCoinIcon()) << "each row frees its own";
  const auto coin = card::res::EmbeddedPictures::make("MagicCoinIcon");
  EXPECT_TRUE(samePixels(first.picture()->bitmapData().get(), coin.get()));
  EXPECT_EQ(first.badgeType(), 3);
  EXPECT_EQ(field(&first, "txt_reward"), "X50 ");

  // The badge is the magic coin, not the arena's ticket.
  auto* badge = dynamic_cast<platform::DisplayObjectContainer*>(first.findByName("bm_Reward_Type3"));
  ASSERT_NE(badge, nullptr);
  // getChildAt is reached only when there is a child, so an empty badge fails at the ASSERT below
  // and not inside the call.
  auto* picture = badge->numChildren() > 0 ? dynamic_cast<platform::Bitmap*>(badge->getChildAt(0)) : nullptr;
  ASSERT_NE(picture, nullptr);
  const auto badgeCoin = card::res::EmbeddedPictures::make("bm_Reward_Type3");
  EXPECT_TRUE(samePixels(picture->bitmapData().get(), badgeCoin.get()));
  // An arena row has a badge part of the same name. It must stay without a child picture, so the
  // coin has to be added for the cross-server row alone.
  card::arena::RankRewardInfoBar arenaRow(2);
  arenaRow.update(Json{{"type", 3}});
  auto* ticket = dynamic_cast<platform::DisplayObjectContainer*>(arenaRow.findByName("bm_Reward_Type3"));
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->numChildren(), 0) << "the arena's tickets keep their drawn ticket";

  // Coins too come from the row's own icon; other kinds are the shared row's.
  first.update(Json{{"type", 1}});
  // The same row goes from magic coins to coins, so the picture must be swapped for the other
  // icon.
  EXPECT_EQ(first.picture()->bitmapData(), first.coinsIcon());
  first.update(Json{{"type", 7}, {"id", 4}});
  EXPECT_EQ(first.stars(), 5);
  EXPECT_TRUE(first.chipShown());
  // The row object outlives its dispose, so its accessors must still answer, with null for the
  // icon and the picture it let go.
  first.dispose();
  EXPECT_EQ(first.magicCoinIcon(), nullptr);
  EXPECT_EQ(first.picture()->bitmapData(), nullptr);
}

TEST_F(TeamServerRows, ATapOnARuneRewardsPictureOpensItsDetailAndOnDiamondsNothing) {
  auto* row = main->addNew<TeamServerBattleRewardInfo>();
  row->setPosition(30, 100);
  row->update(Json{{"range", {{"start", 1}}}, {"type", 5}, {"id", 2}, {"rt", 2}});
  auto& popup = card::card::ItemSkillView::getInstance();
  // This is the stage point (84, 148), 54 across and 48 down from the position set above; both
  // taps must follow if that position changes.
  h.tap(30 + 14 + 40, 100 + 8 + 40);
  EXPECT_TRUE(popup.isOpen());
  // The popup is shared, so it has to be closed here: left open, it would fail the check after the
  // second tap whatever that tap did.
  popup.closeView();
  // The same row is tapped at the same point again, so an update must also drop the rune's detail.
  row->update(Json{{"range", {{"start", 1}}}, {"type", 2}, {"value", 10}, {"rt", 2}});
  h.tap(30 + 14 + 40, 100 + 8 + 40);
  EXPECT_FALSE(popup.isOpen()) << "diamonds have no detail";
  row->dispose();
}

}  // namespace

/*
 * Feeds records into the arena's list rows and reads back what the rows show, then taps a reward
 * and plays the boss effect. The rows are found through their named text fields, and one row is
 * reused for a whole table of records, so each step also shows what an update clears and what it
 * leaves standing. That makes the order of the cases matter. The detail popup opens on the
 * fixture's main layer, which also carries the rows and the effect.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ArenaRowsFixture.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/arena/ArenaClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/arena/RankRewardInfoBar.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/arena/CompetitorVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "ria/controller/BaseController.h"

namespace {

using card::arena::CompetitorVo;
using card::arena::PlayerInfoBar;
using card::arena::RankRewardInfoBar;
using platform::Json;

class ArenaRows : public arenarows_test::RowsTest {
 protected:
  static std::string field(platform::DisplayObjectContainer* in, const std::string& name) {
    for (int i = 0; i < in->numChildren(); ++i) {
      platform::DisplayObject* c = in->getChildAt(i);
      if (c->name() == name)
        if (auto* t = dynamic_cast<platform::TextField*>(c)) return t->text();
      if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(c)) {
        std::string t = field(cc, name);
        if (t != "<none>") return t;
      }
    }
    return "<none>";
  }
  // Keys missing from the JSON keep the record's defaults, so a case names just the fields it is
  // about.
  static CompetitorVo rival(const Json& j) {
    CompetitorVo vo;
    vo.fill(j);
    return vo;
  }
};

TEST_F(ArenaRows, ARivalRowShowsRankNameWinRateFightsLevelAndPortrait) {
  auto* row = main->addNew<PlayerInfoBar>();
  EXPECT_EQ(field(row, "txt_rankTitle"), "Rank");
  EXPECT_EQ(field(row, "txt_rank"), "--");
  EXPECT_EQ(field(row, "txt_playerName"), "none");
  EXPECT_EQ(field(row, "txt_percent"), "0%");
  EXPECT_EQ(row->headCardId(), 5) << "the empty row's portrait";
  EXPECT_FALSE(row->isSelected());
  EXPECT_FALSE(row->mouseChildren()) << "the row takes taps as a whole";

  // The percentage is cut, not rounded: 2 wins of 3 fights give 66. A journey name goes before the
  // nickname, a rank below 1 shows as "--", and avatar 0 falls back to a portrait by sex, 10000 or
  // 10001. In the last case the sum 4294967294 no longer fits a 32-bit int, so the fights must be
  // added in a wider type.
  const struct {
    Json vo;
    const char *rank, *name, *percent, *fights, *level;
    int head;
  } cases[] = {
      {{{"Rank", 1}, {"NickName", "Ilse"}, {"Win", 2}, {"Lose", 1}, {"Level", 14}, {"Avatar", "21"}},
       "1",
       "Ilse",
       "66%",
       "3",
       "LEVEL.14",
       21},
      {{{"Rank", 0}, {"NickName", "Tobin"}, {"JourneyName", "Ember Wyrm"}, {"Sex", 1}, {"Avatar", "0"}},
       "--",
       "Ember Wyrm",
       "0%",
       "0",
       "LEVEL.0",
       10001},
      {{{"Rank", -3}, {"Sex", 0}, {"Win", 5}}, "--", "Ember Wyrm", "100%", "5", "LEVEL.0", 10000},
      // Counts at the top of their range: the fights are their whole sum.
      {{{"Rank", 2}, {"Win", 2147483647}, {"Lose", 2147483647}},
       "2",
       "Ember Wyrm",
       "50%",
       "4294967294",
       "LEVEL.0",
       10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vo.dump());
    const CompetitorVo vo = rival(c.vo);
    // One row takes all the records in turn; the third and fourth have no name and so still show
    // "Ember Wyrm" from the second.
    row->update(&vo);
    EXPECT_EQ(field(row, "txt_rank"), c.rank);
    EXPECT_EQ(field(row, "txt_playerName"), c.name) << "both names empty keep the previous one";
    EXPECT_EQ(field(row, "txt_percent"), c.percent);
    EXPECT_EQ(field(row, "txt_num"), c.fights);
    EXPECT_EQ(field(row, "txt_level"), c.level);
    EXPECT_EQ(row->headCardId(), c.head);
  }
  // Without any fight the rate is 0, and there is no division by zero.
  EXPECT_EQ(PlayerInfoBar::winRate(0, 0), 0);
  EXPECT_EQ(PlayerInfoBar::winRate(1, 2), 33);

  const CompetitorVo chip = rival(Json{{"Chip", true}});
  row->update(&chip);
  EXPECT_TRUE(row->getChildByName("mc_PlayerInfoBar") != nullptr);
  auto fragment = [row] {
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(row->getChildByName("mc_PlayerInfoBar"));
    return clip->getChildByName("UI_FragmentIcon")->visible();
  };
  EXPECT_TRUE(fragment());
  row->update(nullptr);
  EXPECT_TRUE(fragment()) << "the empty row keeps the mark as it was";
  row->selected();
  EXPECT_TRUE(row->isSelected());
  row->unSelected();
  EXPECT_FALSE(row->isSelected());
  row->dispose();
}

TEST_F(ArenaRows, ARewardRowReadsItsRangeCountAndName) {
  // Equal ends collapse to one number, and an end that is missing or 0 leaves the range open.
  const struct {
    Json range;
    const char* text;
  } ranges[] = {{{{"start", 1}, {"end", 1}}, "1"},
                {{{"start", 2}, {"end", 10}}, "2 ~ 10"},
                {{{"start", 501}}, "501 ~ --"},
                {{{"start", 501}, {"end", 0}}, "501 ~ --"}};
  for (const auto& r : ranges) EXPECT_EQ(RankRewardInfoBar::rankText(Json{{"range", r.range}}), r.text);

  // A value that is missing or 0 counts as one piece. An unknown id (999) keeps its type's badge
  // but loses name, picture and detail, while an unknown type (9) loses the badge too. Both follow
  // a chip row with five stars, so leftovers from it would show.
  const struct {
    Json vo;
    const char* reward;
    int badge, stars;
    bool picture, chip, detail;
  } cases[] = {
      {{{"type", 1}, {"value", 500}}, "X500 ", 1, 0, true, false, false},
      {{{"type", 2}, {"value", 20}}, "X20 ", 2, 0, true, false, false},
      {{{"type", 3}, {"value", 0}}, "X1 ", 3, 0, true, false, false},
      {{{"type", 4}, {"id", 3}}, "X1 Wolf", 4, 3, true, false, true},
      {{{"type", 5}, {"id", 2}, {"value", 2}}, "X2 Tide", 5, 4, true, false, true},
      {{{"type", 6}, {"value", 100}}, "X100 ", 6, 0, false, false, false},
      {{{"type", 7}, {"id", 4}, {"value", 5}}, "X5 Demon", 7, 5, true, true, true},
      {{{"type", 4}, {"id", 999}}, "X1 ", 4, 0, false, false, false},
      {{{"type", 9}}, "X1 ", 0, 0, false, false, false},
  };
  auto* row = main->addNew<RankRewardInfoBar>(2);
  EXPECT_EQ(field(row, "txt_rank"), "--");
  EXPECT_EQ(field(row, "txt_reward"), "--");
  EXPECT_NE(row->getChildByName("mc_arena_RankRewardInfoBar"), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vo.dump());
    Json vo = c.vo;
    vo["range"] = {{"start", 2}, {"end", 10}};
    row->update(vo);
    EXPECT_EQ(field(row, "txt_rank"), "2 ~ 10");
    EXPECT_EQ(field(row, "txt_reward"), c.reward);
    EXPECT_EQ(row->badgeType(), c.badge);
    EXPECT_EQ(row->stars(), c.stars);
    EXPECT_EQ(row->picture()->bitmapData() != nullptr, c.picture);
    EXPECT_EQ(row->chipShown(), c.chip);
    EXPECT_EQ(row->tapItem().has_value(), c.detail);
  }
  // A chip's detail is the card's, marked as a chip.
  row->update(Json{{"type", 7}, {"id", 4}});
  // The pointer form of any_cast gives null on a wrong type instead of throwing. It points into
  // the row's own item, so it is read before the next update.
  const auto* chip = std::any_cast<std::shared_ptr<card::card::CardVo>>(&row->tapItem());
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ((*chip)->IsChip, 1);
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo(4)->IsChip, 0) << "the static record stays";
  row->update(nullptr);
  EXPECT_EQ(field(row, "txt_reward"), "--");
  // Other layouts; an unknown one is an empty row.
  EXPECT_NE(RankRewardInfoBar(0).getChildByName("mc_gve_RankRewardInfoBar"), nullptr);
  EXPECT_NE(RankRewardInfoBar(1).getChildByName("mc_gve_LegionRankRewardInfoBar"), nullptr);
  RankRewardInfoBar odd(7);
  odd.update(Json{{"type", 4}, {"id", 3}});
  EXPECT_EQ(odd.badgeType(), 0);
}

TEST_F(ArenaRows, ATapOnTheRewardsPictureOpensItsDetailAndElsewhereNothing) {
  auto* row = main->addNew<RankRewardInfoBar>(2);
  row->setPosition(30, 100);
  row->update(Json{{"range", {{"start", 1}}}, {"type", 4}, {"id", 3}});
  auto& popup = card::card::ItemSkillView::getInstance();
  // Same height as the tap that follows, but 600 pixels into the row, so just the horizontal place
  // differs.
  h.tap(30 + 600, 100 + 48);
  EXPECT_FALSE(popup.isOpen()) << "a tap beside the picture";
  h.tap(30 + 14 + 40, 100 + 8 + 40);
  EXPECT_TRUE(popup.isOpen());
  EXPECT_EQ(popup.parent(), main);
  popup.closeView();
  // The same spot is tapped again with a reward that has no detail. The popup was closed first, so
  // an open one could come from this tap alone.
  row->update(Json{{"range", {{"start", 1}}}, {"type", 6}, {"value", 10}});
  h.tap(30 + 14 + 40, 100 + 8 + 40);
  EXPECT_FALSE(popup.isOpen()) << "honour has no detail";
  row->dispose();
}

TEST_F(ArenaRows, TheBossAppearsForTwentyTwoFramesAndPlaysAgainFromTheFirst) {
  auto ui = std::make_unique<card::arena::ArenaUI>();
  platform::MovieClip* effect = ui->bossEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->totalFrames(), 23);
  EXPECT_FALSE(effect->visible());
  // The second round shows that the first one left the clip rewound, hidden and ready for use
  // again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ui->showGveBossEffect();
    EXPECT_EQ(effect->parent(), main);
    EXPECT_EQ(main->getChildIndex(effect), main->numChildren() - 1) << "on top";
    EXPECT_EQ(effect->currentFrame(), 1);
    EXPECT_TRUE(effect->visible());
    int frames = 0;
    // From frame 1 it takes 22 steps to reach frame 23, the last, where the clip leaves the layer
    // by itself. The limit of 60 ends the loop if it never does.
    while (effect->parent() == main && frames < 60) {
      h.frame();
      ++frames;
    }
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(effect->visible());
    EXPECT_EQ(effect->currentFrame(), 1);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(ui->bossEffect(), effect) << "kept by the screen for the next time";
  }
}

}  // namespace

/*
 * Feeds JSON records to the arena's rows, detail panel and point widgets and reads back their
 * texts, colours and visibility. Thief rows hold a pointer to the fixture's list and an index, so
 * a test changes the record in the list and redraws. The detail panel also writes into the shared
 * thieves list, a singleton's state, which is cleared before and after each test. Many tests reuse
 * one widget for a whole table of cases, so the order of the cases matters: what an earlier one
 * left must be either replaced or kept on purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../card/CardWidgetFixture.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/view/arena/CardIconFrame.h"
#include "card/view/arena/Gve_FriendInfoBar.h"
#include "card/view/arena/Gve_PlayerPointStatus.h"
#include "card/view/arena/Gve_RankPlayerInfoBar.h"
#include "card/view/arena/Gve_RewardInfoBar.h"
#include "card/view/arena/Gve_RuleInfoPanel.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "card/vo/arena/ThievesVo.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

using card::arena::ArenaController;
using card::arena::Gve_PlayerPointStatus;
using card::arena::Gve_RankPlayerInfoBar;
using card::arena::Gve_RewardInfoBar;
using card::arena::ThiefDetailBar;
using card::arena::ThiefInfo;
using card::arena::ThiefInfoBar;
using card::arena::ThiefInfoVo;
using card::arena::ThievesVo;
using platform::Json;

// The thief and journey-boss rows, the detail panel (without pictures:
// their cache has a test of its own) and the point widgets, on the card
// widgets' small static table: cards 1 to 8, runes 1 to 3.
class ThiefRows : public cardwidget_test::CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    main = stage().addNew<platform::Sprite>();
    ArenaController::Hooks hooks;
    // The hook reads main when it is called, not when it is set. TearDown therefore clears the
    // hooks before it removes main from the stage.
    hooks.mainClip = [this] { return main; };
    ArenaController::setHooks(hooks);
    ThiefInfo::getInstance().ThievesList.clear();
  }
  void TearDown() override {
    ThiefInfo::getInstance().ThievesList.clear();
    card::card::ItemSkillView::resetForTests();
    ArenaController::setHooks({});
    stage().removeChild(main);
    ria::BaseController::destroyAllForTests();
    CardWidgetTest::TearDown();
  }
  static ThievesVo thief(const Json& j) { return ThievesVo::fromThief(j); }
  static ThievesVo boss(const Json& j) { return ThievesVo::fromJourneyBoss(j); }
  // The fallback has bits set above the 24 of a text colour, so a missing field or an unset colour
  // equals none of the colours expected here.
  static uint32_t colour(platform::TextField* t) { return t ? t->defaultTextFormat().color.value_or(0xDEADBEEF) : 0xDEADBEEF; }
  // A row showing one record.
  ThiefInfoBar* row(const ThievesVo& vo) {
    list_ = {vo};
    auto* r = main->addNew<ThiefInfoBar>();
    r->setVo(&list_, 0);
    r->updateData();
    return r;
  }
  platform::Sprite* main = nullptr;
  std::vector<ThievesVo> list_;
};

TEST_F(ThiefRows, AThiefRowsStateTextFollowsCaughtFleeTimeAndTheBossReward) {
  const struct {
    const char* what;
    ThievesVo vo;
    const char* state;
    uint32_t colour;
    // The state text and the receive button exclude each other. For a beaten boss with a reward
    // the text is still set to "Caught" but hidden. The reward counts as available when
    // enableAward is left out, and 0 turns it off; a caught thief gets no button.
    bool stateShown, button;
  } cases[] = {
      {"time left", thief({{"Type", 1}, {"FleeTime", 3725}, {"Status", 0}}), "1:02:05 to flee", 0xFF0000, true, false},
      {"ten minutes", thief({{"Type", 2}, {"FleeTime", 600}, {"Status", 1}}), "10:00 to flee", 0xFF0000, true, false},
      {"under a minute", thief({{"Type", 1}, {"FleeTime", 59}}), "00:59 to flee", 0xFF0000, true, false},
      {"caught wins over time left", thief({{"Type", 1}, {"FleeTime", 900}, {"Status", 2}}), "Caught", 0xFFFF00, true,
       false},
      {"fled", thief({{"Type", 2}, {"FleeTime", 0}, {"Status", 0}}), "Fled", 0x33FFCC, true, false},
      {"a beaten boss with its reward", boss({{"Status", 2}, {"FleeTime", 50}}), "Caught", 0xFFFF00, false, true},
      {"a beaten boss without", boss({{"Status", 2}, {"enableAward", 0}}), "Caught", 0xFFFF00, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ThiefInfoBar* r = row(c.vo);
    platform::TextField* state = r->field("txt_state");
    EXPECT_EQ(state->text(), c.state);
    EXPECT_EQ(colour(state), c.colour);
    EXPECT_EQ(state->visible(), c.stateShown);
    EXPECT_EQ(r->receiveShown(), c.button);
    main->removeChild(r);
  }
}

TEST_F(ThiefRows, AThiefRowShowsKindFinderLevelRoundsLastAttackerAndHpInItsColour) {
  ThiefInfoBar* r = row(thief({{"Type", 1},
                                {"NickName", "Sly Fenn"},
                                {"ThievesId", 3},
                                {"Round", 4},
                                {"HPCount", 10000},
                                {"HPCurrent", 2000},
                                {"LastAttackerName", ""},
                                {"FleeTime", 90}}));
  EXPECT_EQ(r->field("txt_type")->text(), "Mystic thief");
  EXPECT_EQ(colour(r->field("txt_type")), ThiefInfoBar::kMysticColor);
  EXPECT_EQ(r->field("txt_finder")->text(), "Sly Fenn");
  EXPECT_EQ(r->field("txt_level")->text(), "LEVEL.3") << "a thief's level is its kind";
  EXPECT_EQ(r->field("txt_round")->text(), "4");
  EXPECT_EQ(r->field("txt_lastAtt")->text(), "--");
  EXPECT_EQ(r->field("txt_curHp")->text(), "2000");
  EXPECT_EQ(r->field("txt_maxHp")->text(), "/10000");
  // 2000 of 10000 is exactly a fifth, which still counts as red.
  EXPECT_EQ(colour(r->field("txt_curHp")), 0xFF0000u);
  ASSERT_NE(r->headIcon()->bitmapData(), nullptr) << "the finder's portrait";

  // Chosen or not, the row's plate lies under its texts.
  for (int status : {ThiefInfoBar::STATUS_SELECTED, ThiefInfoBar::STATUS_UNSELECTED, ThiefInfoBar::STATUS_SELECTED}) {
    // Selecting a second time catches a plate that goes back in at the end of the child list.
    // Children are drawn in list order, so there it would cover the texts.
    r->setStatus(status);
    platform::DisplayObjectContainer* clip = r->field("txt_type")->parent();
    const int text = clip->getChildIndex(r->field("txt_type"));
    for (int i = 0; i < clip->numChildren(); ++i)
      if (dynamic_cast<platform::Shape*>(clip->getChildAt(i))) {
        EXPECT_LT(i, text) << "status " << status;
      }
  }

  // The HP colour at a fifth and at half of the maximum, not rounded.
  const struct {
    // Both limits belong to the lower colour: 2000 of 10000 is red and 2001 yellow, 5000 is yellow
    // and 5001 white. Whole percents would turn 2001 into 20 and make it red. 1 of 3 is above a
    // fifth and so yellow, and a maximum of 0 gives white.
    int32_t current, max;
    uint32_t colour;
  } hp[] = {{2000, 10000, 0xFF0000}, {2001, 10000, 0xFFFF00}, {5000, 10000, 0xFFFF00}, {5001, 10000, 0xFFFFFF},
            {0, 10000, 0xFF0000},    {1, 3, 0xFFFF00},        {1, 5, 0xFF0000},        {5, 0, 0xFFFFFF}};
  for (const auto& c : hp) EXPECT_EQ(ThiefInfoBar::hpColor(c.current, c.max), c.colour) << c.current << "/" << c.max;

  // The lobby's tick lowers the list's record; the next redraw shows it.
  list_[0].FleeTime = 89;
  list_[0].LastAttackerName = "Rowan";
  // No new setVo is needed, as the row reads the record through its pointer. 89 seconds are 60 +
  // 29, hence 01:29.
  r->updateData();
  EXPECT_EQ(r->field("txt_state")->text(), "01:29 to flee");
  EXPECT_EQ(r->field("txt_lastAtt")->text(), "Rowan");
}

TEST_F(ThiefRows, KindsAndGradesColourTheNameAndAnUnknownKindKeepsIt) {
  ThiefInfoBar* r = row(thief({{"Type", 2}}));
  EXPECT_EQ(r->field("txt_type")->text(), "Elite thief");
  EXPECT_EQ(colour(r->field("txt_type")), ThiefInfoBar::kEliteColor);
  const struct {
    int grade;
    uint32_t colour;
  } grades[] = {{1, 0xFEF3CC}, {2, 0x6BED48}, {3, 0x1668FF}, {4, 0x843CE0}, {5, 0xFFE400}};
  for (const auto& g : grades) {
    // The record is swapped under the same row, so text and colour left by one record carry over
    // to the next check. The two cases after the loop depend on this.
    list_[0] = boss({{"JourneyName", "Mire Hydra"}, {"Grade", g.grade}});
    r->updateData();
    EXPECT_EQ(r->field("txt_type")->text(), "Mire Hydra");
    EXPECT_EQ(colour(r->field("txt_type")), g.colour) << g.grade;
  }
  // Grade 9 is outside 1 to 5 and sets no colour, so the one from grade 5, the last in the table,
  // is expected; a reordered table would change the result.
  list_[0] = boss({{"JourneyName", "Gilded Wyrm"}, {"Grade", 9}});
  r->updateData();
  EXPECT_EQ(r->field("txt_type")->text(), "Gilded Wyrm");
  EXPECT_EQ(colour(r->field("txt_type")), 0xFFE400u) << "another grade keeps the colour";
  list_[0] = thief({{"Type", 7}});
  r->updateData();
  EXPECT_EQ(r->field("txt_type")->text(), "Gilded Wyrm") << "an unknown kind keeps the text";

  // Head pictures: the avatar, else the default portrait of the sex.
  EXPECT_EQ(ThiefInfoBar::headCardId("0", 0), 10000);
  // With the avatar "0" or empty the picture is 10000 plus the sex, here 10000 + 1. A real avatar
  // such as "21" is used as it is, and the sex then plays no part.
  EXPECT_EQ(ThiefInfoBar::headCardId("0", 1), 10001);
  EXPECT_EQ(ThiefInfoBar::headCardId("21", 1), 21);
  EXPECT_EQ(ThiefInfoBar::headCardId("", 0), 10000);

  // Without a record nothing is drawn; the chosen frame is the second.
  auto* empty = main->addNew<ThiefInfoBar>();
  empty->updateData();
  EXPECT_EQ(empty->field("txt_type")->text(), "");
  empty->setStatus(ThiefInfoBar::STATUS_SELECTED);
  EXPECT_EQ(empty->status(), ThiefInfoBar::STATUS_SELECTED);
  // status() returns the number it was given; setStatus does not limit it to the two constants.
  empty->setStatus(7);
  EXPECT_EQ(empty->status(), 7);
}

TEST_F(ThiefRows, TheDetailsPagerShowsTheMvpFirstAndItsArrowsByPlace) {
  auto* detail = main->addNew<ThiefDetailBar>();
  auto boss = ThiefInfoVo::fromJourneyBoss(Json::parse(R"({"UserJourneyId": 9001, "JourneyName": "Ashen Colossus",
      "Grade": 4, "Level": 30, "HPCount": 500000, "HPCurrent": 412000, "FleeTime": 7200, "Status": 0,
      "HpRankList": [{"NickName": "Ilse", "HP": 41200, "Round": 6}]})"));
  detail->update(boss);
  auto arrow = [&](const char* name) { return detail->part(name)->visible(); };
  EXPECT_TRUE(detail->part("mc_gve_rankInfo")->visible());
  EXPECT_EQ(detail->field("txt_rank")->text(), "Current MVP:");
  EXPECT_EQ(detail->field("txt_playerName")->text(), "Ilse");
  EXPECT_EQ(detail->field("txt_maxHurt")->text(), "41200");
  EXPECT_EQ(detail->field("txt_attackNum")->text(), "6");
  EXPECT_FALSE(arrow("btn_leftArrow"));
  EXPECT_FALSE(arrow("btn_rightArrow")) << "one entry: no arrows";
  EXPECT_EQ(detail->field("txt_name")->text(), "Ashen Colossus");
  EXPECT_EQ(detail->field("txt_thiefTitle")->text(), "Ashen Colossus has appeared!");
  EXPECT_EQ(colour(detail->field("txt_name")), 0x843CE0u);
  EXPECT_EQ(detail->field("txt_fightAbility")->text(), "412000/500000");
  EXPECT_EQ(detail->field("txt_level")->text(), "LEVEL.30");
  EXPECT_EQ(detail->field("txt_time")->text(), "2:00:00");

  // The test keeps the same record and changes its ranking; the panel shows the change at the next
  // update. With three entries the places run from 0 to 2: the left arrow is hidden at 0, the
  // right one at 2.
  boss->HpRankList.clear();
  for (const char* n : {"Ilse", "Rowan", "Sefa"}) {
    auto e = std::make_shared<card::arena::HpRankVo>();
    e->NickName = n;
    boss->HpRankList.push_back(e);
  }
  detail->update(boss);
  EXPECT_FALSE(arrow("btn_leftArrow"));
  EXPECT_TRUE(arrow("btn_rightArrow"));
  auto tapArrow = [&](const char* name) {
    // Bounds are taken in stage coordinates because the tap is given as a stage position. Going
    // through a tap also tests that the arrow is reachable and has its listener, which a direct
    // call would not.
    const platform::Rectangle r = detail->part(name)->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  tapArrow("btn_rightArrow");
  // rankIdx counts from 0 and the title from 1, so index 1 reads "Rank 2:". Index 0 has the MVP
  // title instead of a number.
  EXPECT_EQ(detail->rankIdx, 1);
  EXPECT_EQ(detail->field("txt_rank")->text(), "Rank 2:");
  EXPECT_TRUE(arrow("btn_leftArrow"));
  EXPECT_TRUE(arrow("btn_rightArrow"));
  tapArrow("btn_rightArrow");
  EXPECT_EQ(detail->field("txt_rank")->text(), "Rank 3:");
  EXPECT_EQ(detail->field("txt_playerName")->text(), "Sefa");
  EXPECT_TRUE(arrow("btn_leftArrow"));
  EXPECT_FALSE(arrow("btn_rightArrow")) << "the last entry";
  tapArrow("btn_leftArrow");
  EXPECT_EQ(detail->rankIdx, 1);

  // The pager stands at index 1 when the ranking becomes empty, so update must hide it without
  // reading an entry at the old place.
  boss->HpRankList.clear();
  detail->update(boss);
  EXPECT_FALSE(detail->part("mc_gve_rankInfo")->visible()) << "no ranking: no pager";
}

TEST_F(ThiefRows, TheDetailsBarAndCountdownStayInRangeAndABeatenBossShowsCaught) {
  auto* detail = main->addNew<ThiefDetailBar>();
  // The percentage is kept within 0 to 100: 1500 of 1000 gives 100 and -20 gives 0. A maximum of
  // zero or below gives 0 as well, so no division by it reaches the bar.
  const struct {
    int32_t current, max;
    double percent;
  } bars[] = {{250, 1000, 25}, {1000, 1000, 100}, {1500, 1000, 100}, {-20, 1000, 0}, {5, 0, 0}, {5, -4, 0}};
  for (const auto& b : bars) {
    detail->setAbility(b.current, b.max);
    EXPECT_DOUBLE_EQ(detail->curPercentValue, b.percent) << b.current << "/" << b.max;
    // The mask grows by 3.6 for each percent: 25 percent is 90 wide, 100 percent is 360.
    EXPECT_NEAR(detail->maskWidth(), b.percent * 3.6, 0.5) << b.current << "/" << b.max;
  }
  detail->setTime(-5);
  EXPECT_EQ(detail->field("txt_time")->text(), "00:00");

  // The record carries no Status; current HP of 0 is enough for the panel to read "Caught" and
  // hide the countdown.
  auto beaten = ThiefInfoVo::fromJourneyBoss(
      Json{{"UserJourneyId", 9002}, {"JourneyName", "Mire Hydra"}, {"Grade", 2}, {"HPCount", 900}, {"HPCurrent", 0}});
  detail->update(beaten);
  EXPECT_EQ(detail->field("txt_escape")->text(), "Caught");
  EXPECT_EQ(colour(detail->field("txt_escape")), 0xFFFF00u);
  EXPECT_FALSE(detail->field("txt_time")->visible());

  // The bar falls a point a frame to the new HP, then shows it exactly.
  detail->setAbility(1000, 1000);
  detail->updateHp(970);
  // From 100 down to 97 percent takes about three frames. The handler is called directly, and the
  // limit of 10 ends the loop if the bar never arrives, so that the next check fails instead of
  // the test hanging.
  for (int i = 0; i < 10 && detail->isAnimation; ++i) detail->enterFrameHandler();
  EXPECT_FALSE(detail->isAnimation);
  EXPECT_EQ(detail->field("txt_fightAbility")->text(), "970/1000");
  EXPECT_NEAR(detail->curPercentValue, 97, 1e-9);
}

TEST_F(ThiefRows, AThiefsDetailIsWrittenBackIntoTheListWhichGainsAThiefItLacks) {
  // A reference to the singleton's vector stays valid when update appends to it, while references
  // to its elements may not. That is why the checks below index the list anew each time.
  std::vector<ThievesVo>& list = ThiefInfo::getInstance().ThievesList;
  list.push_back(thief({{"UserThievesId", 4711}, {"FleeTime", 5400}, {"HPCurrent", 8800}, {"NickName", "Sly"}}));
  auto* detail = main->addNew<ThiefDetailBar>();
  auto found = ThiefInfoVo::fromThief(Json{
      {"UserThievesId", 4712}, {"Type", 2}, {"HPCount", 9000}, {"HPCurrent", 9000}, {"FleeTime", 3600}, {"Status", 0}});
  // No record in the list has the id 4712, so update appends one at index 1. The record 4711 is
  // there to show that neighbours aren't touched.
  detail->update(found);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].UserThievesId, 4712);
  EXPECT_EQ(list[1].FleeTime, 3600);
  EXPECT_EQ(list[1].HPCurrent, 9000);
  EXPECT_TRUE(list[1].NickName.empty()) << "only the four fields";
  EXPECT_EQ(detail->field("txt_name")->text(), "Elite thief");
  EXPECT_EQ(detail->field("txt_thiefTitle")->text(), "A thief is on the run!");
  EXPECT_FALSE(detail->part("mc_gve_rankInfo")->visible());
  EXPECT_EQ(detail->bossPicture()->bitmapData(), nullptr);

  // The same object with the same id, so this update finds its record by id and overwrites the HP
  // and status there.
  found->HPCurrent = 5400;
  found->Status = 1;
  detail->update(found);
  ASSERT_EQ(list.size(), 2u) << "the second detail updates the record it added";
  EXPECT_EQ(list[1].HPCurrent, 5400);
  EXPECT_EQ(list[1].Status, 1);
  EXPECT_EQ(list[0].HPCurrent, 8800) << "other thieves stay";
}

TEST_F(ThiefRows, ThePointStripShowsTheNextRewardByKind) {
  auto* strip = main->addNew<Gve_PlayerPointStatus>();
  strip->setNextReward(0);
  EXPECT_EQ(strip->field("txt_nextReward")->text(), "--");
  strip->setNextReward(1500);
  EXPECT_EQ(strip->field("txt_nextReward")->text(), "1500");
  // Unlike the next reward, where 0 reads "--", a rank of 0 is written out.
  strip->setCurrentRank(0);
  EXPECT_EQ(strip->field("txt_curRank")->text(), "0");
  EXPECT_EQ(strip->field("txt_curRankTitle")->text(), "Point rank");

  const struct {
    const char* what;
    int type;
    // For cards, runes and chips (4, 5 and 7) value is the id of a record, and the stars come from
    // that record. The text is made from count: chips with value 3 and count 6 read "X6" and take
    // card 3's three stars. A count of 1 is hidden for magic coins, and a card hides any count.
    int64_t value, count;
    const char* num;  // null: the count is hidden
    int stars;
    bool chip, record, picture;
  } cases[] = {
      {"coins", 1, 500, 500, "X500", 0, false, false, true},
      {"diamonds", 2, 30, 30, "X30", 0, false, false, true},
      {"magic coins of one", 3, 1, 1, nullptr, 0, false, false, true},
      {"a card never shows a count", 4, 2, 5, nullptr, 2, false, true, true},
      {"a card the data lacks", 4, 999, 1, nullptr, 1, false, false, false},
      {"a rune", 5, 2, 1, nullptr, 4, false, true, true},
      {"honour", 6, 200, 200, "X200", 0, false, false, true},
      {"card chips", 7, 3, 6, "X6", 3, true, true, true},
  };
  // One strip goes through all rows, so setIcon must also clear what the previous kind left. The
  // unknown card follows a known one and must drop its record and picture; honour follows a rune
  // and must drop its stars. The chips come last because the checks after the loop use them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    strip->setIcon(c.type, c.value, c.count);
    platform::TextField* num = strip->field("txt_num");
    EXPECT_EQ(num->visible(), c.num != nullptr);
    if (c.num) {
      EXPECT_EQ(num->text(), c.num);
    }
    EXPECT_EQ(strip->stars(), c.stars);
    EXPECT_EQ(strip->chipShown(), c.chip);
    EXPECT_EQ(strip->vo().has_value(), c.record);
    EXPECT_EQ(strip->rewardPicture()->bitmapData() != nullptr, c.picture);
  }
  // The chip's detail is the card marked as a chip.
  const auto* chipCard = std::any_cast<std::shared_ptr<card::card::CardVo>>(&strip->vo());
  // The pointer form of std::any_cast gives null for another held type instead of throwing, so
  // this line also checks that the strip holds a shared CardVo.
  ASSERT_NE(chipCard, nullptr);
  EXPECT_EQ((*chipCard)->IsChip, 1);
  // The chip mark has to be set on a copy. Set on the table's own record, it would turn card 3
  // into a chip for every other reader.
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo(3)->IsChip, 0) << "the static record stays";

  // A tap on its picture opens the detail; on coins nothing.
  auto tapPicture = [&] {
    const platform::Rectangle r = strip->rewardPicture()->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  tapPicture();
  EXPECT_TRUE(card::card::ItemSkillView::getInstance().isOpen());
  // The detail view is a singleton, so it has to be closed before the next tap; otherwise the last
  // check would still see this opening.
  card::card::ItemSkillView::getInstance().closeView();
  h.frame();
  strip->setIcon(1, 500, 500);
  tapPicture();
  EXPECT_FALSE(card::card::ItemSkillView::getInstance().isOpen());
}

TEST_F(ThiefRows, ARewardRowNamesItsItemAndItsTargetReachedOrNot) {
  const struct {
    const char *type, *id;
    // The number is part of the text for currencies, honour and chips, but not for a card or rune.
    // Those take name and star count from the record of that id: card 4 gives a star sign, 5 and
    // "Demon". An id the table lacks gives a fixed text without stars, an unknown type an empty
    // one.
    int64_t num;
    const char* text;
  } cases[] = {{"card", "4", 1, "\u2605" "5Card: Demon"},
               {"rune", "2", 1, "\u2605" "4Rune: Tide"},
               {"coins", "", 5000, "5000 coins"},
               {"cash", "", 50, "50 cash"},
               {"ticket", "", 1, "1 magic coins"},
               {"honor", "", 200, "Honour X200"},
               {"cardChip", "3", 5, "\u2605" "3Chips of Wolf  X5"},
               {"card", "999", 1, "Card: an unknown item"},
               {"potion", "", 3, ""}};
  for (const auto& c : cases) EXPECT_EQ(Gve_RewardInfoBar::itemText(c.type, c.id, c.num), c.text) << c.type;

  auto* row = main->addNew<Gve_RewardInfoBar>();
  row->update("coins", "", 5000, 500, 1);
  EXPECT_EQ(row->field("txt_point")->text(), "500 Point");
  EXPECT_EQ(row->field("txt_result")->text(), "Reached");
  for (const char* f : {"txt_itemName", "txt_point", "txt_result"})
    EXPECT_EQ(colour(row->field(f)), Gve_RewardInfoBar::kReachedColor) << f;
  // The last argument alone changes the state here, from 1 to 0. The same row is reused, so the
  // reached colour from the first update must be replaced, not just the text.
  row->update("coins", "", 5000, 3000, 0);
  EXPECT_EQ(row->field("txt_result")->text(), "Not yet");
  EXPECT_EQ(colour(row->field("txt_result")), Gve_RewardInfoBar::kOpenColor);
}

TEST_F(ThiefRows, TheRulePanelShowsOnlyItsLastCardsAndAnUnknownCardReadsNull) {
  auto* home = main->addNew<platform::Sprite>();
  auto* panel = home->addNew<card::arena::Gve_RuleInfoPanel>();
  // Home is the parent the panel goes back to on hide; show moves it from there into the container
  // it is given.
  panel->setHome(home);
  panel->show(main);
  panel->setItems({std::string("1"), std::string("2"), std::string("3")});
  panel->show(main);
  // Called on an open panel, setItems rebuilds the list at once. If it appended, datas would hold
  // six entries instead of three.
  panel->setItems({std::string("4"), std::string("999"), std::nullopt});
  EXPECT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->parent(), main);
  ASSERT_EQ(panel->list()->datas.size(), 3u) << "only the second list";
  auto* frame = dynamic_cast<card::arena::CardIconFrame*>(panel->list()->currentItems[0]);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->nameField()->text(), "Demon");
  EXPECT_NE(frame->picture()->bitmapData(), nullptr);
  auto* unknown = dynamic_cast<card::arena::CardIconFrame*>(panel->list()->currentItems[1]);
  // A card the table lacks still takes a visible place, with the literal text "null" and no
  // picture; an entry with no value at all is hidden instead.
  EXPECT_EQ(unknown->nameField()->text(), "null");
  EXPECT_EQ(unknown->picture()->bitmapData(), nullptr);
  EXPECT_FALSE(panel->list()->currentItems[2]->visible()) << "an entry without data";
  h.frame();
  EXPECT_NE(dynamic_cast<platform::TextField*>(
                dynamic_cast<platform::DisplayObjectContainer*>(panel->getChildAt(0))->getChildByName("txt_rule"))
                ->text(),
            "");
  // list() is null once the panel is hidden, so item pointers such as frame and unknown are for
  // use before this call only.
  panel->hide();
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(panel->parent(), home) << "back home, hidden";
  EXPECT_EQ(panel->list(), nullptr);
}

TEST_F(ThiefRows, RankingRowsShowPlayersAndLegionsWithTheirBadge) {
  auto* r = main->addNew<Gve_RankPlayerInfoBar>();
  EXPECT_EQ(r->field("txt_rank")->text(), "--");
  EXPECT_EQ(r->field("txt_playerName")->text(), "none");
  EXPECT_EQ(r->field("txt_rankTitle")->text(), "Rank");
  const struct {
    // A rank of 0 or below reads "--". The avatar may come as a number or as a string: 0 and "0"
    // both lead to the default portrait, 10000 plus the sex. The third player has no name and
    // expects the second one's, so these two must stay in this order.
    Json vo;
    const char *rank, *name;
    int head;
  } players[] = {
      {{{"rank", 1}, {"nickName", "Ilse"}, {"point", 4210}, {"level", 28}, {"avatar", 0}, {"sex", 0}}, "1", "Ilse", 10000},
      {{{"rank", 0}, {"nickName", "Sefa"}, {"avatar", "0"}, {"sex", 1}}, "--", "Sefa", 10001},
      {{{"rank", -3}, {"nickName", ""}, {"avatar", "7"}, {"sex", 1}}, "--", "Sefa", 7},
  };
  for (const auto& p : players) {
    r->update(p.vo);
    EXPECT_EQ(r->field("txt_rank")->text(), p.rank);
    EXPECT_EQ(r->field("txt_playerName")->text(), p.name) << "an empty name keeps the last";
    EXPECT_EQ(Gve_RankPlayerInfoBar::headCardId(p.vo), p.head);
    EXPECT_TRUE(r->headIcon()->visible());
    EXPECT_FALSE(r->badge()->visible());
  }
  // The same row now switches from player to legion: the badge appears and the head picture left
  // by the last player goes away.
  r->updateLegionRank(Json{{"rank", 2}, {"legionName", "Moonlit Court"}, {"point", 39100}, {"headName", "Sefa"},
                           {"emblem", 17}});
  EXPECT_EQ(r->field("txt_level")->text(), "Head:Sefa");
  EXPECT_EQ(r->field("txt_point")->text(), "39100");
  EXPECT_TRUE(r->badge()->visible());
  EXPECT_NE(r->badge()->bitmapData(), nullptr);
  EXPECT_FALSE(r->headIcon()->visible());
  // Badges 1 to 50 have pictures; any other emblem leaves the badge hidden,
  // and the head picture stays hidden too.
  const struct {
    // The emblem may be a number or a string of digits. Text, null and numbers outside the range
    // must be taken without an exception. The last entry is valid again and shows that a badge
    // hidden by the ones before it comes back.
    Json emblem;
    bool badge;
  } emblems[] = {{1, true},  {50, true},  {"17", true},     {99, false},      {51, false},
                 {0, false}, {-2, false}, {"plume", false}, {nullptr, false}, {17, true}};
  for (const auto& e : emblems) {
    SCOPED_TRACE(e.emblem.dump());
    r->updateLegionRank(Json{{"rank", 4}, {"legionName", "Hollow Pines"}, {"emblem", e.emblem}});
    EXPECT_EQ(r->badge()->visible(), e.badge);
    // The bitmap is dropped as well as hidden, so no earlier legion's badge stays behind.
    EXPECT_EQ(r->badge()->bitmapData() != nullptr, e.badge);
    EXPECT_FALSE(r->headIcon()->visible());
  }

  auto* f = main->addNew<card::arena::Gve_FriendInfoBar>();
  EXPECT_EQ(f->field("txt_playerName")->text(), "none");
  f->update(Json{{"friendId", "600000"}, {"nickName", "Ilse"}, {"totalPoint", 4210}, {"contributePoint", 42},
                 {"level", 28}});
  // The field names mislead: txt_currentPoint shows the friend's totalPoint, and txt_Point the
  // contributePoint.
  EXPECT_EQ(f->field("txt_currentPoint")->text(), "4210");
  EXPECT_EQ(f->field("txt_Point")->text(), "42");
  EXPECT_EQ(f->field("txt_level")->text(), "LEVEL.28");
}

}  // namespace

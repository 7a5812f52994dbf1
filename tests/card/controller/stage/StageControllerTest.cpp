/*
 * Runs the stage map from a progress answer to what the player sees: openMap feeds in the stars,
 * the tests tap points and buttons, then read the display objects and the requests that reached
 * the test server. Much of the state lies outside the screen, in singletons and statics such as
 * the user record, FightInfo's curStageId, StageView::currentStageVo and
 * StageController::curStageIdPassed, so the tests set what they depend on first. Views are rebuilt
 * along the way, which is why view() is asked again instead of being kept. The later tests go
 * around the taps and hand answers straight to the controller, the maze panel and the deck check.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/view/stage/MapPoint.h"
#include "card/view/stage/MapSelectBar.h"
#include "card/view/stage/MazeUI.h"
#include "card/view/stage/SelectStageView.h"
#include "card/view/stage/StagePoint.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace stage_test {
namespace {

using card::stage::MapPoint;
using card::stage::StagePoint;

// A missing field, a field of another type and a null parent give "<missing>", which can't be
// mistaken for a field that is present but empty.
std::string textOf(platform::DisplayObjectContainer* parent, const char* name) {
  auto* t = parent ? dynamic_cast<platform::TextField*>(parent->findByName(name)) : nullptr;
  return t ? t->text() : "<missing>";
}

// What the player sees of each stage point after a progress answer: the
// stars, and whether the point shows at all (a locked point is a bare spot).
TEST_F(StageTest, ProgressAnswersShowAsStarsAndLocks) {
  // Stars come both as texts and as numbers. The last three entries are one for map 9, one for
  // stage 99 and a bare text; the totals below show that they add no stars.
  openMap(Json::array({progress("1", "1", "3"), progress("1", "2", 2), progress("1", "3", "1abc"),
                       progress("1", "4", "9"), progress("9", "1", "3"), progress("1", "99", "3"), "not an entry"}));
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->parent(), main_) << "the map is on the main clip";
  struct Case {
    const char* stage;
    int stars;
    bool locked;
    const char* why;
  } cases[] = {
      {"1", 3, false, "three stars"},
      {"2", 2, false, "a number as a number"},
      {"3", 1, false, "a text counts by its leading digits"},
      {"4", 3, false, "more than three stars from the server are three"},
      {"5", 0, true, "a hidden stage needs three stars on the stage before it"},
      {"6", 0, false, "the maze opens with its boss cleared"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stage ") + c.stage + ": " + c.why);
    StagePoint* p = view()->getStagePoint(c.stage);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->visible());
    EXPECT_EQ(p->starsShown(), c.stars);
    EXPECT_EQ(p->isLock(), c.locked);
    EXPECT_EQ(p->getChildByName("mc_stageFrame")->visible(), !c.locked);
  }
  // Stage 4 was sent "9", so this looks at the stored value and not just at the stars drawn on the
  // point.
  EXPECT_EQ(stageById("4")->FinishedStage, 3) << "the record itself is clamped before anything indexes by it";
  // 3 + 2 + 1 + 3 stars make 9, with stage 4 counted after clamping. The 15 fits three stars for
  // each of the five stages other than the maze.
  EXPECT_EQ(textOf(view(), "txt_starsCount"), "9 / 15");
  EXPECT_EQ(textOf(view(), "txt_mapProfit"), "180");
  EXPECT_EQ(textOf(view()->getStagePoint("2"), "stageId"), "1-2");
  EXPECT_EQ(textOf(view()->getStagePoint("6"), "stageId"), "") << "maze entrances carry no number";
  EXPECT_TRUE(view()->getStagePoint("4")->getChildByName("mc_bossIcon")->visible());
  EXPECT_TRUE(view()->getStagePoint("6")->getChildByName("mc_mazeIcon")->visible());
  // Slots count from 0, so the six stages of this map fill 0 to 5 and the points from 6 on stay
  // hidden.
  for (int slot = 6; slot < StageView::STAGE_MAX_NUM; ++slot) EXPECT_FALSE(view()->stagePoint(slot)->visible()) << slot;

  // Map 2 needs six stars on map 1 and its boss: it is open; a new answer
  // starts every stage from nothing again, and map 2 locks.
  MapPoint* second = view()->mapSelectBar->button(1);
  ASSERT_NE(second->mapVo, nullptr);
  EXPECT_EQ(second->mapVo->MapStageId, "2") << "maps follow their rank, not the order of the data";
  EXPECT_FALSE(second->isLock());
  openMap(Json::array({progress("1", "2", "1", "2")}));
  EXPECT_EQ(stageById("1")->FinishedStage, 0);
  EXPECT_TRUE(view()->mapSelectBar->button(1)->isLock());
  EXPECT_TRUE(view()->mapSelectBar->button(1)->getChildByName("mc_lock")->visible());
  EXPECT_EQ(textOf(view(), "txt_mapProfit"), "0") << "no income while monsters attack";
  EXPECT_TRUE(view()->ui()->getChildByName("mc_monsterAttackIcon")->visible());
}

// Map 2 asks for six stars and for stage 4, the boss of map 1. The first case has 9 stars without
// the boss, the second has the boss but 1 + 3 + 1 = 5 stars, and the third reaches exactly 1 + 3 +
// 2 = 6, so the limit itself counts as enough.
TEST_F(StageTest, MapLocksNeedBothTheStarsAndTheBossOfThePreviousMap) {
  struct Case {
    const char* why;
    Json entries;
    bool locked;
  } cases[] = {
      {"stars but no boss", Json::array({progress("1", "1", 3), progress("1", "2", 3), progress("1", "3", 3)}), true},
      {"boss but too few stars", Json::array({progress("1", "4", 1), progress("1", "1", 3), progress("1", "2", 1)}),
       true},
      {"boss and stars", Json::array({progress("1", "4", 1), progress("1", "1", 3), progress("1", "2", 2)}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    openMap(c.entries);
    MapVo* second = sc().getMapVoByIdx("2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(sc().isMapLocked(*second), c.locked);
  }
  EXPECT_FALSE(sc().isMapLocked(*sc().getMapVoByIdx("1"))) << "the first map has no previous map";
}

// A stage battle closes the map screen and builds a new one when it ends;
// the bar keeps the map the player chose, battle after battle.
TEST_F(StageTest, TheChosenMapStaysChosenAcrossBattles) {
  openMap(Json::array({progress("1", "4", 1), progress("1", "1", 3), progress("1", "2", 2)}));
  // Both helpers look up the controller or the view when called, so after a battle they read the
  // rebuilt screen and not the closed one.
  auto shownMap = [&] {
    MapVo* map = sc().getCurMapVo();
    return map ? map->MapStageId : std::string("<none>");
  };
  auto selectedButtonMap = [&] {
    std::string out;
    // Joins the ids of all selected buttons instead of stopping at the first. Two selected buttons
    // would give "12" and none would give an empty text, so comparing with "2" also proves that a
    // single button is selected.
    for (auto* item : view()->mapSelectBar->dispArray) {
      auto* b = static_cast<MapPoint*>(item);
      if (b->status == MapPoint::STATUS_SELECT && b->mapVo) out += b->mapVo->MapStageId;
    }
    return out;
  };
  ASSERT_EQ(shownMap(), "1");
  // The entries above give map 1 six stars and its boss, so the second button is unlocked and the
  // tap can change the map.
  tapOn(view()->mapSelectBar->dispArray[1]);
  ASSERT_EQ(shownMap(), "2");
  EXPECT_EQ(selectedButtonMap(), "2");
  // The second round shows that the choice outlives a rebuild of a screen that was itself rebuilt,
  // not just the first one after the tap.
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE("after battle " + std::to_string(battle));
    // As the battle screen does: the map goes when the record arrives, and a
    // new one is built when the player leaves the result.
    sc().hideUI();
    frames(1);
    sc().init();
    sc().setAllStageData();
    sc().showUI();
    sc().updateAllStageData();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(shownMap(), "2");
    EXPECT_EQ(selectedButtonMap(), "2") << "one button shows the map as chosen: map 2's";
    // The bar's index counts from 0, so 1 stands for map 2.
    EXPECT_EQ(view()->mapSelectBar->curSltDataIdx, 1);
  }
}

TEST_F(StageTest, ANewStagePlaysItsStoryOnceThenOpensItsPanel) {
  // Stage 1 has its three stars and stage 2 has none, which makes stage 2 the new stage whose
  // story has not played.
  openMap(Json::array({progress("1", "1", 3)}));
  StagePoint* point = view()->getStagePoint("2");
  tapOn(point);
  card::story::DialogPanel* story = view()->dialog();
  ASSERT_NE(story, nullptr);
  EXPECT_TRUE(story->isShow);
  EXPECT_EQ(story->parent(), main_);
  EXPECT_FALSE(view()->selectStageView->visible()) << "the panel waits for the story";
  // Tap through: every tap completes or turns the page, until the end.
  for (int i = 0; i < 20 && story->isShow; ++i) {
    frames(5);
    h.tap(480, 600);
  }
  EXPECT_FALSE(story->isShow);
  EXPECT_TRUE(view()->selectStageView->visible());
  EXPECT_EQ(card::fight::FightInfo::getInstance().curStageId, "2");
  // The mark may be absent, and value_or turns that into an empty text, so a missing mark shows up
  // as a failed comparison.
  EXPECT_EQ(ria::ShareObjManager::getInstance().getStoryStep().value_or(""), "2");
  EXPECT_TRUE(stage().mouseChildren()) << "the stage takes taps again";

  // On a new screen, the stored mark keeps the story from playing again.
  openMap(Json::array({progress("1", "1", 3)}));
  tapOn(view()->getStagePoint("2"));
  EXPECT_FALSE(view()->dialog()->isShow);
  EXPECT_TRUE(view()->selectStageView->visible());
}

TEST_F(StageTest, LockedAndCounterAttackedStagesSkipThePanel) {
  // The fourth value of the second entry is what makes stage 2 counter-attacked; its one star
  // alone would not.
  openMap(Json::array({progress("1", "1", 3), progress("1", "2", "1", "3")}));
  tapOn(view()->getStagePoint("1"));
  EXPECT_TRUE(view()->selectStageView->visible());
  // The panel is closed by hand so that the visibility checks below can't pick up the one opened
  // for stage 1.
  view()->selectStageView->hide();

  // Stage 4 is locked: the tap only remembers it.
  StageVo* four = stageById("4");
  view()->getStagePoint("4")->setVisible(true);
  // Calls the handler directly instead of tapping the screen, so the answer to a tap on a locked
  // point is tested on its own.
  view()->tapped(view()->getStagePoint("4"));
  EXPECT_EQ(StageView::currentStageVo, four);
  EXPECT_FALSE(view()->selectStageView->visible());

  // Stage 2 is counter-attacked: the fight starts at once, without story or
  // panel, with the manual flag from the settings.
  card::settings::SettingsInfo::getInstance().isAutoFightOpen = false;
  tapOn(view()->getStagePoint("2"));
  EXPECT_FALSE(view()->dialog()->isShow);
  EXPECT_FALSE(view()->selectStageView->visible());
  ASSERT_TRUE(requestsArrive(1));
  auto fights = server.requestsTo("/game/mapstage.php");
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].param("do"), "EditUserMapStages");
  EXPECT_EQ(fights[0].param("MapStageDetailId"), "2");
  EXPECT_EQ(fights[0].param("isManual"), "1");
}

// The stars won decide the whole panel. With 1 star, level 1 is cleared and tagged, level 2 is
// open and level 3 is locked, giving frames 2, 2, 1. The fight button goes away at three stars and
// the find button appears from the first. A treasure shows on levels 1 and 3 until that level is
// cleared; level 2 shows none in any case.
TEST_F(StageTest, TheStagePanelShowsTheNextLevelItsCostAndItsButtons) {
  struct Case {
    int stars;
    bool fight, find;
    const char* cost;
    int looks[3];  // frame of each level bar: 1 locked, 2 open or cleared
    bool tags[3];
    bool treasures[3];
  } cases[] = {
      {0, true, false, "2", {2, 1, 1}, {false, false, false}, {true, false, true}},
      {1, true, true, "3", {2, 2, 1}, {true, false, false}, {false, false, true}},
      {3, false, true, "4", {2, 2, 2}, {true, true, true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    openMap(Json::array({progress("1", "1", c.stars)}));
    tapOn(view()->getStagePoint("1"));
    card::stage::SelectStageView* panel = view()->selectStageView;
    ASSERT_TRUE(panel->visible());
    EXPECT_EQ(panel->findByName("btn_fight")->visible(), c.fight);
    EXPECT_EQ(panel->findByName("btn_find")->visible(), c.find);
    EXPECT_EQ(textOf(panel, "txt_move"), c.cost);
    for (int i = 0; i < 3; ++i) {
      platform::MovieClip* bar = panel->selectBarList[static_cast<size_t>(i)];
      EXPECT_EQ(bar->currentFrame(), c.looks[i]) << i;
      EXPECT_EQ(bar->getChildByName("mc_tag")->visible(), c.tags[i]) << i;
      EXPECT_EQ(bar->getChildByName("mc_treasure")->visible(), c.treasures[i]) << i;
      EXPECT_EQ(textOf(bar, "txt_passCondition"), "Win in " + std::to_string(10 + i));
    }
  }
  // Only the row of the level to play next fights.
  openMap(Json::array({progress("1", "1", 1)}));
  tapOn(view()->getStagePoint("1"));
  // With one star, row 0 is already cleared and row 2 is still locked, so neither may start a
  // fight.
  view()->tapped(view()->selectStageView->selectBarList[0]);
  view()->tapped(view()->selectStageView->selectBarList[2]);
  // Gives a wrongly sent request time to reach the server; without the wait, a count of zero would
  // prove little.
  h.advance(200);
  EXPECT_EQ(server.requestCount(), 0u);
  view()->tapped(view()->selectStageView->selectBarList[1]);
  ASSERT_TRUE(requestsArrive(1));
  EXPECT_EQ(requestsWith("EditUserMapStages"), 1u);
}

TEST_F(StageTest, AFirstClearPlaysTheAfterStoryBeforeTheRewards) {
  openMap(Json::array({progress("1", "1", 3), progress("1", "2", 1)}));
  // No stage was tapped here, so the stage just fought is set by hand before asking for its after
  // story.
  StageView::currentStageVo = stageById("2");
  int rewards = 0;
  // A true result means that a story has started and the callback is held until it ends. Where the
  // result is false below, rewards stays at 1, so the callback has not been run.
  ASSERT_TRUE(sc().playDialogAfterStageFight([&] { ++rewards; }));
  card::story::DialogPanel* story = view()->dialog();
  EXPECT_TRUE(story->isShow);
  EXPECT_EQ(rewards, 0) << "the rewards wait for the story";
  for (int i = 0; i < 10 && story->isShow; ++i) {
    frames(40);
    h.tap(480, 600);
  }
  EXPECT_FALSE(story->isShow);
  EXPECT_EQ(rewards, 1);

  // A second star is no first clear, and a counter-attack fight plays none.
  stageById("2")->FinishedStage = 2;
  EXPECT_FALSE(sc().playDialogAfterStageFight([&] { ++rewards; }));
  // The stars go back to 1, a first clear again, so the false result below can come from the
  // counter-attack flag alone.
  stageById("2")->FinishedStage = 1;
  card::fight::FightController::isMonsterAttack = true;
  EXPECT_FALSE(sc().playDialogAfterStageFight([&] { ++rewards; }));
  EXPECT_EQ(rewards, 1);
}

TEST_F(StageTest, AWonBossAnnouncesTheNextStageAndTheMazeOnce) {
  openMap(Json::array({progress("1", "1", 3), progress("1", "2", 3), progress("1", "3", 3), progress("1", "4", 1)}));
  // The passed stage has to be set before the two calls below, which announce what it unlocked.
  // Afterwards it is back at -1, so a later update has no passed stage left to announce.
  StageController::curStageIdPassed = 4;
  sc().setAllStageData();
  sc().updateAllStageData();
  auto& toasts = card::achievement::AchievementController::getInstance().alerts();
  ASSERT_EQ(toasts.size(), 2u);
  // The space at the end belongs to the expected text of both messages.
  EXPECT_EQ(toasts[0], "Unlocked: Stage Ashfield ");
  EXPECT_EQ(toasts[1], "Unlocked: Maze Goblin Den ");
  EXPECT_EQ(view()->mapSelectBar->shineIdx, 1) << "the next map's button shines";
  EXPECT_EQ(StageController::curStageIdPassed, -1);
}

TEST_F(StageTest, PictureNamesFromTheStaticDataMustBePlainNumbers) {
  StageVo odd;
  odd.MapStageId = "1/../../etc";
  odd.Rank = 3;
  EXPECT_EQ(StageView::stageNamePicture(odd), nullptr);
  EXPECT_EQ(StageView::mapPicture("", 0), nullptr);
  // Stricter than the star values, where "1abc" reads as 1: an id with a letter after its digits
  // gives no picture at all.
  EXPECT_EQ(StageView::mapPicture("12a", 1), nullptr);
  odd.MapStageId = "12";
  odd.Rank = 99;  // out of the twenty slots: the last slot's picture
  EXPECT_NE(StageView::stageNamePicture(odd), nullptr);
}

TEST_F(StageTest, TheBottomBarsBackClosesThePanelThenTheMap) {
  openMap(Json::array({progress("1", "1", 3)}));
  tapOn(view()->getStagePoint("1"));
  ASSERT_TRUE(view()->selectStageView->visible());
  // One call is enough here: although the panel is open, view() is null right after it.
  sc().backAction();
  EXPECT_EQ(view(), nullptr);
  // The view pointer is cleared at once, while the main clip is checked for leftover children
  // after a little time has passed.
  h.advance(50);
  EXPECT_EQ(main_->numChildren(), 0) << "the map is gone";
}

TEST_F(StageTest, TheFirstTapOnAMazeEntranceWithoutTutorialEntrySevenPlaysTheMazeLesson) {
  auto& profile = card::user::UserInfo::getInstance().userInfoVo;
  profile.Level = 20;
  openMap(Json::array({progress("1", "4", 1)}));
  std::vector<std::string> lessons;
  // The hook holds a reference to the local list but is stored outside this test, so it has to be
  // cleared before the function ends, as happens below.
  card::stage::StageController::hooks().mazeLesson = [&](card::stage::StagePoint& point) {
    lessons.push_back(point.stageVo->MapStageDetailId);
  };
  // What counts is whether entry "7" exists, not its value: 0 and "2" both skip the lesson, while
  // an empty record or one with just entry "3" gets it.
  struct Case {
    Json fresh;
    bool lesson;
  } cases[] = {{Json(), true}, {Json{{"3", 17}}, true}, {Json{{"7", 0}}, false}, {Json{{"7", "2"}}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fresh.dump());
    lessons.clear();
    profile.FreshStep = c.fresh;
    // Stage "1" is a starting mark: if it is still there after the tap, the maze was not entered.
    card::fight::FightInfo::getInstance().curStageId = "1";
    tapOn(view()->getStagePoint("6"));
    EXPECT_EQ(lessons.size(), c.lesson ? 1u : 0u);
    // The lesson ends the tap and marks entry 7, in the record only; the
    // next tap enters the maze.
    EXPECT_EQ(card::fight::FightInfo::getInstance().curStageId, c.lesson ? "1" : "6");
    if (c.lesson) {
      EXPECT_EQ(profile.FreshStep["7"], 0);
      tapOn(view()->getStagePoint("6"));
      EXPECT_EQ(lessons.size(), 1u);
      EXPECT_EQ(card::fight::FightInfo::getInstance().curStageId, "6");
    }
  }
  // Without the tutorial's lesson the entrance is entered at once.
  card::stage::StageController::hooks().mazeLesson = nullptr;
  profile.FreshStep = Json();
  card::fight::FightInfo::getInstance().curStageId = "1";
  tapOn(view()->getStagePoint("6"));
  EXPECT_EQ(card::fight::FightInfo::getInstance().curStageId, "6");
  // With no lesson hook nothing is marked either, so the record stays null.
  EXPECT_TRUE(profile.FreshStep.is_null());
}

TEST_F(StageTest, TheMazeSummaryFillsTheMazePanel) {
  card::user::UserInfo::getInstance().userInfoVo.Level = 20;
  card::user::UserInfo::getInstance().userInfoVo.LevelToMonster = 10;
  openMap(Json::array({progress("1", "4", 1)}));
  // The maze entrance opens with its boss cleared; entering asks the maze
  // for its summary and shows the stage's name on the panel.
  tapOn(view()->getStagePoint("6"));
  EXPECT_EQ(card::fight::FightInfo::getInstance().curStageId, "6");
  EXPECT_NE(view()->mazeUI->stageName->bitmapData(), nullptr);
  // Clear decides the "Cleared" text and the greyed explore button, whatever the layer is. The
  // free note needs both Clear and FreeReset: the first row has a free reset but is not cleared,
  // and the last is cleared but has none. Layer may come as a number or as a text.
  struct Case {
    Json data;
    const char* level;
    bool greyed, freeNote;
  } cases[] = {
      {Json{{"Layer", 3}, {"FreeReset", 1}, {"ResetCash", 50}, {"Clear", 0}}, "Floor 3", false, false},
      {Json{{"Layer", "5"}, {"FreeReset", 1}, {"ResetCash", 50}, {"Clear", 1}}, "Cleared", true, true},
      {Json{{"Layer", 5}, {"FreeReset", 0}, {"ResetCash", 50}, {"Clear", 1}}, "Cleared", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.dump());
    sc().showMaze(Json{{"status", 1}, {"data", c.data}});
    card::stage::MazeUI* panel = view()->mazeUI;
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(textOf(panel, "txt_levelInfo"), c.level);
    EXPECT_EQ(!panel->part("btn_explore")->filters().empty(), c.greyed);
    EXPECT_EQ(panel->btn_clearMaze->visible(), false) << "automatic clearing is off on this server";
    EXPECT_EQ(panel->part("mc_freeInfo")->visible(), c.freeNote);
  }
  // A paid reset asks first, with the price.
  view()->tapped(view()->mazeUI->part("btn_reset"));
  auto* box = main_->findByName("InfoView");
  ASSERT_NE(box, nullptr);
}

TEST_F(StageTest, TheDeckCheckLooksOnlyAtTheDefaultDeck) {
  // Card ids and grades match here, so in the decks below card 1 has grade 1, card 2 has grade 2
  // and card 3 has grade 3.
  ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[
      {"CardId":1,"Color":1},{"CardId":2,"Color":2},{"CardId":3,"Color":3}]}})"))
                  .ok());
  card::user::UserInfo::getInstance().userInfoVo.DefaultGroupId = 7;
  auto decks = [](const Json& groups) { return Json{{"status", 1}, {"data", {{"Groups", groups}}}}; };
  auto deck = [](int id, const Json& cards) {
    Json entries = Json::array();
    // A null id becomes a null entry instead of a card, so a deck can have a gap that the check
    // must step over to reach the cards behind it.
    for (const auto& c : cards) entries.push_back(c.is_null() ? Json() : Json{{"CardId", c}});
    return Json{{"GroupId", id}, {"UserCardInfo", entries}};
  };
  struct Case {
    const char* why;
    Json answer;
    int grade;
    bool fights;
  } cases[] = {
      {"grades 1 and 2 only, stage 10", decks(Json::array({deck(7, {1, 2})})), 3, false},
      {"one grade-3 card, stage 10", decks(Json::array({deck(7, {1, nullptr, 3})})), 3, true},
      {"the grade-2 card sits in another deck, stage 4", decks(Json::array({deck(8, {2}), deck(7, {1, 3})})), 2, false},
      {"a card the static data lacks", decks(Json::array({deck(7, {99})})), 2, false},
      {"no decks at all", Json{{"status", 1}, {"data", Json::object()}}, 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(StageInfo::defaultDeckHasGrade(c.answer, c.grade), c.fights) << c.why;

  // Without the card the question comes; with it the fight starts at once.
  card::fight::FightInfo::getInstance().curStageId = "10";
  StageInfo::getInstance().onUserCardGroup(cases[0].answer);
  EXPECT_NE(main_->findByName("InfoView"), nullptr);
  StageInfo::getInstance().onUserCardGroup(cases[1].answer);
  ASSERT_TRUE(requestsArrive(1));
  EXPECT_EQ(server.requests()[0].param("MapStageDetailId"), "10");
}

}  // namespace
}  // namespace stage_test

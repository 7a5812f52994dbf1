#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "card/controller/app/Application.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/NewCardGuideOne.h"
#include "card/controller/guide/NewCardGuideTwo.h"
#include "card/controller/guide/NewFightGuideOne.h"
#include "card/controller/guide/NewFightGuideThree.h"
#include "card/controller/guide/NewFightGuideTwo.h"
#include "card/controller/guide/NewShopGuide.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/view/guide/FightGuideView.h"
#include "card/view/guide/GuideMessage.h"
#include "card/view/stage/SelectStageView.h"
#include "card/view/stage/StagePoint.h"
#include "ria/utils/loader/HttpLoader.h"

namespace guidetest {
namespace {

using card::guide::GuideProgress;
using card::guide::GuideRegistry;
using card::guide::GuideSprite;
using card::guide::NewFightGuideOne;
using card::guide::NewShopGuide;
using card::user::UserInfo;

// Which lesson of the chain is active, 0 for none.
int activeLesson() {
  int found = 0;
  for (int i = 1; i <= 6; ++i)
    if (GuideRegistry::lessonActive(i)) {
      EXPECT_EQ(found, 0) << "more than one lesson runs";
      found = i;
    }
  return found;
}

// The login's tutorial check starts at most one guide, in the fixed order:
// the lessons of the chain by their marks, then (here through a stand-in of
// the arena's own test) the feature guides, then the activities panel.
TEST_F(GuideTest, TheLoginCheckStartsTheFirstDueGuideOfTheChainOrNone) {
  server.answer("/game/mapstage.php", FakeHttpServer::Answer::never());
  std::vector<std::string> started;
  UserInfo::Hooks hooks;
  GuideRegistry::fill(hooks);
  hooks.openActivities = [&] { started.push_back("activities"); };
  // The arena's test as Part of the arena answers it: level 11 and the entry
  // missing, 0 or "0".
  hooks.featureGuide = [this](UserInfo::FeatureGuide g, int level) {
    if (g != UserInfo::FeatureGuide::Arena) return false;
    const Json& e = GuideProgress::entry(profile().FreshStep, 9);
    return level >= 11 && (e.is_null() || GuideProgress::value(profile().FreshStep, 9) == 0);
  };
  hooks.startFeatureGuide = [&](UserInfo::FeatureGuide, int) { started.push_back("arena"); };
  UserInfo::setHooks(hooks);

  struct Case {
    const char* why;
    const char* marks;
    const char* freshStep;
    int level;
    int lesson;
    const char* started;
  } cases[] = {
      {"no element 0: never a lesson", "[]", "{}", 1, 0, "activities"},
      {"element 0 null, the others missing", "[null]", "{}", 1, 0, "activities"},
      {"element 0 alone: the first fight", "[1]", "{}", 1, 1, ""},
      {"element 1 as 0 counts as done", "[1, 0]", "{}", 1, 2, ""},
      {"marks keyed by text", R"({"0": 1, "1": 1, "2": 1})", "{}", 1, 3, ""},
      {"the second deck lesson", "[1, 1, 1, 1]", "{}", 1, 4, ""},
      {"the third fight", "[1, 1, 1, 1, 1]", "{}", 1, 5, ""},
      {"the shop", "[1, 1, 1, 1, 1, 1]", "{}", 1, 6, ""},
      {"chain done, arena text key at \"0\"", "[1, 1, 1, 1, 1, 1, 1]", R"({"9": "0"})", 11, 0, "arena"},
      {"chain done, arena number key at 0", "[1, 1, 1, 1, 1, 1, 1]", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0]", 11, 0,
       "arena"},
      {"chain done, arena saved", "[1, 1, 1, 1, 1, 1, 1]", R"({"9": 9})", 11, 0, "activities"},
      {"chain done, arena below its level", "[1, 1, 1, 1, 1, 1, 1]", "{}", 10, 0, "activities"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GuideRegistry::freshGuideClear();
    card::stage::StageController::getInstance().dispose();
    started.clear();
    const size_t mapsBefore = sent("mapstage", "GetUserMapStages");
    profile().NewFreshStep = Json::parse(c.marks);
    profile().FreshStep = Json::parse(c.freshStep);
    profile().Level = c.level;
    UserInfo::getInstance().checkGuide();
    EXPECT_EQ(activeLesson(), c.lesson);
    EXPECT_EQ(started.empty() ? "" : started.front(), std::string(c.started));
    EXPECT_LE(started.size(), 1u);
    if (c.lesson >= 1 && c.lesson <= 5) {
      // Without a map the lesson asks for one; the stage list goes on.
      ASSERT_TRUE(waitFor([&] { return sent("mapstage", "GetUserMapStages") == mapsBefore + 1; }));
      EXPECT_FALSE(UserInfo::getInstance().reloading()) << "no periodic reload while a lesson runs";
    }
    if (c.lesson == 2) {
      EXPECT_TRUE(card::guide::NewCardGuideOne::getInstance().overlay()->isOpen()) << "its dialogue opens at once";
    }
    if (c.lesson == 6) {
      EXPECT_EQ(NewShopGuide::getInstance().step(), 1);
    }
  }
}

// Lesson 1 from the login: the map is asked for, its list starts the
// lesson, a line of dialogue, then the finger on stage 1 and on the panel's
// fight button; taps outside do nothing. The battle screen ends it.
TEST_F(GuideTest, TheFirstLessonLeadsFromTheMapIntoTheFirstBattle) {
  answerStageList(Json::array());
  card::settings::SettingsInfo::getInstance().isAutoFightOpen = true;
  profile().NewFreshStep = Json::parse("[1]");
  UserInfo::getInstance().checkGuide();
  auto& lesson = NewFightGuideOne::getInstance();
  ASSERT_TRUE(waitFor([&] { return lesson.overlay() && lesson.overlay()->isOpen(); }));
  EXPECT_FALSE(card::settings::SettingsInfo::getInstance().isAutoFightOpen) << "the guided battle is fought by hand";
  EXPECT_EQ(lesson.sheet()->parent(), &stage()) << "the sheet lies on the stage itself";
  EXPECT_GT(stage().getChildIndex(lesson.sheet()), stage().getChildIndex(main)) << "above every screen";
  EXPECT_EQ(lesson.overlay()->parent(), lesson.sheet());
  EXPECT_EQ(trackerEvents(), std::vector<std::string>{"TutorialStart"});
  readDialogue(lesson.overlay());

  ASSERT_EQ(lesson.step(), 2);
  platform::DisplayObject* point = map()->getStagePoint("1");
  ASSERT_TRUE(lesson.fingerShown());
  EXPECT_EQ(lesson._guideItem.get(), point);
  tapAt({20, 20});
  tapAt({centre(point).x, 630});
  EXPECT_FALSE(map()->selectStageView->visible()) << "taps outside the rectangle do nothing";
  EXPECT_EQ(lesson.step(), 2);
  tapAt(centre(point));
  ASSERT_TRUE(map()->selectStageView->visible());
  ASSERT_EQ(lesson.step(), 3);
  platform::DisplayObject* fight = map()->selectStageView->findByName("btn_fight");
  EXPECT_EQ(lesson._guideItem.get(), fight);
  tapAt(centre(fight));
  ASSERT_TRUE(waitFor([&] { return sent("mapstage", "EditUserMapStages") == 1; }));
  EXPECT_EQ(server.requestsTo("/game/mapstage.php").back().param("MapStageDetailId"), "1");
  EXPECT_EQ(lesson.step(), 3) << "the lesson waits for the battle";
  EXPECT_TRUE(sheetOnStage());

  GuideRegistry::closeEntryGuide();
  EXPECT_FALSE(NewFightGuideOne::guideIsActive);
  EXPECT_TRUE(GuideProgress::mark(profile().NewFreshStep, 1)) << "the client's copy marks the lesson";
  EXPECT_EQ(lesson.step(), 4);
  EXPECT_FALSE(sheetOnStage());
  // The lesson's points go out as it moves on; the last may still be on
  // its way. Requests run side by side: their order of arrival is not
  // theirs to keep.
  auto lostPoints = [&] {
    std::vector<std::string> points;
    for (const auto& r : server.requestsTo("/game/user.php"))
      if (r.param("do") == "LostPoint") points.push_back(r.param("LostPoint"));
    std::sort(points.begin(), points.end());
    return points;
  };
  ASSERT_TRUE(waitFor([&] { return lostPoints().size() >= 3; })) << ::testing::PrintToString(lostPoints());
  EXPECT_EQ(lostPoints(), (std::vector<std::string>{"109", "110", "111"}));
}

// A stage whose story plays first opens its panel late: the pointer waits
// with the screen free, then points at the panel's fight button.
TEST_F(GuideTest, APointerWaitsForAPanelThatOpensAfterAStory) {
  answerStageList(Json::array({stage_test::progress("1", "1", 1)}));
  profile().NewFreshStep = Json::parse("[1, 1, 1]");
  card::stage::StageInfo::getInstance().requestUserStageData();
  auto& lesson = card::guide::NewFightGuideTwo::getInstance();
  ASSERT_TRUE(waitFor([&] { return lesson.step() == 1; }));
  tapAt(centre(map()->getStagePoint("2")));
  ASSERT_TRUE(map()->dialog() && map()->dialog()->isShow) << "the story comes first";
  EXPECT_EQ(lesson.step(), 2);
  EXPECT_TRUE(lesson.waiting());
  EXPECT_FALSE(sheetOnStage()) << "no sheet while there is nothing to tap";
  for (int i = 0; i < 20 && map()->dialog()->isShow; ++i) {
    frames(3);
    card::stage::StageController::getInstance().updateHandler();
    tapAt({480, 600});
  }
  ASSERT_TRUE(waitFor([&] { return sheetOnStage(); }));
  platform::DisplayObject* fight = map()->selectStageView->findByName("btn_fight");
  EXPECT_EQ(lesson._guideItem.get(), fight);
  const platform::Point at = fight->parent()->localToGlobal({fight->x(), fight->y()});
  EXPECT_EQ(lesson.itemRect().x, at.x);
  EXPECT_EQ(lesson.itemRect().width, fight->width());
}

// A battle that does not start leaves the lesson where it was, its sheet in
// place and the button tappable again.
TEST_F(GuideTest, AFailedBattleStartKeepsTheLessonOnItsStep) {
  answerStageList(Json::array({stage_test::progress("1", "1", 1), stage_test::progress("1", "2", 1)}));
  profile().NewFreshStep = Json::parse("[1, 1, 1, 1, 1]");
  card::stage::StageInfo::getInstance().requestUserStageData();
  auto& lesson = card::guide::NewFightGuideThree::getInstance();
  ASSERT_TRUE(waitFor([&] { return lesson.step() == 1 && lesson.fingerShown(); }));
  server.answer("/game/mapstage.php", FakeHttpServer::Answer::json(R"({"status":0,"message":"No energy"})"));
  tapAt(centre(map()->getStagePoint("3")));
  ASSERT_EQ(lesson.step(), 2);
  tapAt(centre(map()->selectStageView->findByName("btn_fight")));
  ASSERT_TRUE(waitFor([&] { return sent("mapstage", "EditUserMapStages") == 1 && !card::dialog::DataLoading::isShown(); }));
  EXPECT_EQ(lesson.step(), 2);
  EXPECT_TRUE(sheetOnStage());
  tapAt(centre(map()->selectStageView->findByName("btn_fight")));
  ASSERT_TRUE(waitFor([&] { return sent("mapstage", "EditUserMapStages") == 2 && !card::dialog::DataLoading::isShown(); }));
  EXPECT_TRUE(card::guide::NewFightGuideThree::guideIsActive);
}

// Logging out in the middle of a lesson takes every sheet, overlay and
// banner of the tutorial off the screen.
TEST_F(GuideTest, LogoutMidLessonLeavesNothingOfTheTutorialOnTheStage) {
  answerStageList(Json::array());
  profile().NewFreshStep = Json::parse("[1]");
  UserInfo::getInstance().checkGuide();
  auto& first = NewFightGuideOne::getInstance();
  ASSERT_TRUE(waitFor([&] { return first.overlay() && first.overlay()->isOpen(); }));
  profile().NewFreshStep = Json::parse("[1, 1, 1, 1, 1, 1]");
  ASSERT_TRUE(NewShopGuide::getInstance().checkGuide());
  NewShopGuide::getInstance().guide(-1);
  frames(2);
  ASSERT_NE(card::guide::GuideMessageController::getInstance().alert()->parent(), nullptr);

  card::app::Application::freshGuideClear();
  frames(2);
  EXPECT_EQ(activeLesson(), 0);
  EXPECT_FALSE(sheetOnStage());
  EXPECT_EQ(stage().findByName("GuideSprite"), nullptr);
  EXPECT_EQ(stage().findByName("DialogPanel"), nullptr);
  EXPECT_EQ(card::guide::GuideMessageController::getInstance().alert()->parent(), nullptr);
  EXPECT_EQ(first.step(), card::guide::NewGuideController::kNoStep);
  // The next login starts again from the server's marks.
  profile().NewFreshStep = Json::parse("[1]");
  UserInfo::getInstance().checkGuide();
  ASSERT_TRUE(waitFor([&] { return first.overlay() && first.overlay()->isOpen(); }));
}

}  // namespace
}  // namespace guidetest

namespace guidetest {
namespace {

using card::guide::FightGuideController;

// The first profile answer after each login runs the tutorial check once;
// the logout's clearGuide makes the next login's answer run it again.
TEST_F(GuideTest, TheCheckRunsOnceOnTheFirstProfileAnswerOfEachLogin) {
  server.answer("/game/user.php", FakeHttpServer::Answer::json(
                                      R"({"status":1,"data":{"NewFreshStep":[1,1,1,1,1,1,1],"Level":3}})"));
  auto& first = FightGuideController::getInstance();
  EXPECT_FALSE(first.isInGuide());
  first.clearGuide();
  EXPECT_EQ(first.view(), nullptr) << "before any view, only the mark and the steps";
  for (int login = 1; login <= 2; ++login) {
    SCOPED_TRACE(login);
    first.userIsCome = false;  // as each game-server login answer leaves it
    UserInfo::getInstance().getUserInfo();
    ASSERT_TRUE(waitFor([&] { return first.userIsCome; }));
    UserInfo::getInstance().getUserInfo();
    // Both answers in and handled.
    ASSERT_TRUE(waitFor([&] {
      return server.requestsTo("/game/user.php").size() == static_cast<size_t>(2 * login) &&
             !ria::HttpLoader::pendingCount();
    }));
    frames(5);
    EXPECT_EQ(activitiesOpened, login) << "once per login";
    first.clearGuide();
    EXPECT_FALSE(first.userIsCome);
  }
}

// The first-generation fight tutorial, which nothing in this edition
// starts: its lines follow each other, its pictures wait for the campaign's
// calls, and guide 1 is never sent.
TEST_F(GuideTest, TheFirstGenerationFightTutorialRunsItsStepsWhenCalled) {
  auto& first = FightGuideController::getInstance();
  EXPECT_FALSE(first.checkGuide(Json::parse(R"({"1": "20"})"), 1)) << "saved at 20 as a text key";
  EXPECT_FALSE(first.checkGuide(Json::parse("[0, 25]"), 1)) << "saved at 25 as a number key";
  ASSERT_TRUE(first.checkGuide(Json::parse(R"({"1": 19})"), 1));
  ASSERT_TRUE(first.isInGuide());
  readDialogue(first.view()->overlay());
  frames(2);
  readDialogue(first.view()->overlay());
  ASSERT_EQ(first.step, 3) << "the picture of the two sides waits";
  EXPECT_NE(stage().findByName("mc_fightStep3"), nullptr);

  // The stage list moves it on (funnel point 4): five lines, then the hand.
  GuideRegistry::stageListChecks();
  for (int line = 4; line <= 8; ++line) {
    SCOPED_TRACE(line);
    frames(2);
    readDialogue(first.view()->overlay());
  }
  ASSERT_EQ(first.step, 9);
  answerStageList(Json::array());
  card::stage::StageInfo::getInstance().requestUserStageData();
  ASSERT_TRUE(waitFor([&] { return map() && map()->stage(); }));
  card::stage::StageView::currentStageVo = nullptr;
  map()->tapped(map()->getStagePoint("1"));
  ASSERT_EQ(first.step, 10) << "a stage point moves it to the fight button's picture";
  EXPECT_NE(stage().findByName("mc_fightStep10"), nullptr);
  map()->tapped(map()->selectStageView->findByName("btn_fight"));
  EXPECT_EQ(first.step, 11);
  ASSERT_TRUE(waitFor([&] { return sent("mapstage", "EditUserMapStages") == 1; }));
  EXPECT_EQ(server.requestsTo("/game/mapstage.php").back().param("isManual"), "1") << "fought by hand";
  // The lost-point reports go out on their own requests: all three are in
  // before they are read.
  EXPECT_TRUE(waitFor([&] { return sent("user", "LostPoint") >= 3; }));
  std::vector<std::string> points;
  for (const auto& r : server.requestsTo("/game/user.php")) {
    EXPECT_NE(r.param("do"), "EditFreshStep") << "guide 1 is kept in memory only";
    if (r.param("do") == "LostPoint") points.push_back(r.param("LostPoint"));
  }
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<std::string>{"4", "5", "6"}));
  first.clearGuide();
  EXPECT_EQ(first.view()->_step, 1);
}

}  // namespace
}  // namespace guidetest

#include <gtest/gtest.h>

#include <string>

#include "ScriptedGuideFixture.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/maze/MazeInfo.h"
#include "card/view/maze/MazeGame.h"
#include "card/view/maze/MazeView.h"
#include "card/view/stage/MazeUI.h"
#include "card/view/stage/StagePoint.h"
#include "card/view/stage/StageView.h"
#include "support/AnswerGate.h"

namespace scriptedtest {
namespace {

using card::maze::MazeController;
using card::maze::MazeGame;

// The first map with its boss beaten, so its maze stage (6) is open; the
// maze answers are the local world's, the saves answered as each test sets.
class MazeGuide : public ScriptedGuideTest {
 protected:
  void SetUp() override {
    ScriptedGuideTest::SetUp();
    server.answerWith("/game/maze.php", mazeAnswers);
    saveAnswers({ok()});
    main->addEventListener(platform::Event::ENTER_FRAME,
                           [](platform::Event&) { MazeController::getInstance().update(); });
    answerStageList(Json::array({Json{{"MapStageId", "1"}, {"MapStageDetailId", "4"}, {"FinishedStage", "1"}}}));
    card::stage::StageInfo::getInstance().requestUserStageData();
    ASSERT_TRUE(waitFor([&] { return map() && map()->stage() && map()->getStagePoint("6"); }));
  }
  static FakeHttpServer::Answer mazeAnswers(const FakeHttpServer::Request& r) {
    if (r.param("do") == "Show") return FakeHttpServer::Answer::json(worldAnswer("maze.Show.json"));
    if (r.param("do") == "Info") return FakeHttpServer::Answer::json(worldAnswer("maze.Info.Layer1.json"));
    return FakeHttpServer::Answer::json(R"({"status":0,"type":1313})");
  }
  static FakeHttpServer::Answer ok() { return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"); }
  static FakeHttpServer::Answer refused() {
    return FakeHttpServer::Answer::json(R"({"status":0,"message":"Not saved."})");
  }
  void saveAnswers(std::vector<FakeHttpServer::Answer> answers) { server.answerSequence("/game/user.php", answers); }
  GuideSprite* overlay() { return guides().mazeGuideSprite.get(); }
  platform::DisplayObject* point() { return map()->getStagePoint("6"); }
  const platform::Json& guideSeven() { return card::guide::GuideProgress::entry(profile().FreshStep, 7); }
  MazeGame* board() { return MazeController::getInstance().mazeGame.get(); }
  size_t battles() {
    size_t n = 0;
    for (const auto& r : server.requestsTo("/game/maze.php"))
      if (r.param("do") == "Battle") ++n;
    return n;
  }
};

// The first half: the maze stage tapped while guide 7 is missing starts the
// lines instead of entering; the pointer on the stage enters it, the panel
// with its layer moves the pointer to the explore button, the maze screen
// continues with a fresh overlay, and 7_7 ends it. A failed 7_7 takes the
// overlay away and leaves the half due again when the maze screen opens.
TEST_F(MazeGuide, TheFirstHalfLeadsFromTheMapIntoTheMaze) {
  tapOn(point());
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(overlay()->isOpen());
  EXPECT_EQ(guideSeven(), Json(0)) << "set to 0 as it starts";
  EXPECT_TRUE(server.requestsTo("/game/maze.php").empty()) << "the tap does not enter the stage";
  EXPECT_EQ(readLine(overlay()), card::config::LanConfig::get("mazeGuide4"));
  tapUntil(overlay(), 2);
  const GuideSprite::Step& pointer = *overlay()->guildContainer[2];
  EXPECT_EQ(pointer.showObj.get(), point());
  double x = at(point()).x - 460;
  if (x < 0) x += 600;
  EXPECT_EQ(pointer.infoPos->x, x);
  EXPECT_EQ(pointer.infoPos->y, at(point()).y);
  EXPECT_EQ(pointer.fingerX, -15);
  {
    // The finger's tip touches the stage point, not a control beside it.
    const platform::DisplayObject* finger = overlay()->finger();
    ASSERT_NE(finger, nullptr);
    const platform::Rectangle f = finger->getBounds(&stage());
    const platform::Rectangle target = point()->getBounds(&stage());
    EXPECT_GT(f.x + f.width, target.x);
    EXPECT_LT(f.x, target.x + target.width);
    EXPECT_GE(f.y + f.height, target.y - 20);
    EXPECT_LE(f.y + f.height, target.y + target.height);
  }
  screenshot("guide-maze-map.png");

  // The maze's answers are held until the overlay has been seen closed.
  {
    testsupport::AnswerGate gate;
    server.answerWith("/game/maze.php", gate.holding(mazeAnswers));
    tapOn(point());
    EXPECT_FALSE(overlay()->isOpen());
  }
  ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->isOpen(); })) << "the maze panel's layer opens step 3";
  EXPECT_EQ(overlay()->currentGuildStep, 3);
  platform::DisplayObject* explore = map()->mazeUI->part("btn_explore");
  EXPECT_EQ(overlay()->guildContainer[3]->showObj.get(), explore);
  GuideSprite* firstOverlay = overlay();
  platform::WeakRef<GuideSprite> first(firstOverlay);

  saveAnswers({refused(), ok()});
  tapOn(explore);
  ASSERT_TRUE(waitFor([&] { return overlay() && overlay() != first.get() && overlay()->isOpen(); }));
  EXPECT_FALSE(first) << "the maze screen replaces the map's overlay";
  EXPECT_EQ(overlay()->currentGuildStep, 4);
  EXPECT_NE(MazeController::getInstance().mazeView.get(), nullptr);
  tapUntil(overlay(), 5);
  tapAt({480, 320});
  ASSERT_TRUE(waitForSave("7_7"));
  ASSERT_TRUE(waitFor([&] { return overlay() == nullptr; })) << "a failed save takes the overlay away";
  EXPECT_EQ(guideSeven(), Json(0)) << "and leaves guide 7 at 0";
  EXPECT_EQ(main->findByName("GuideSprite"), nullptr);

  // The next opening of the maze screen: a fresh overlay, and the save.
  MazeController::getInstance().showMaze(Json::parse(worldAnswer("maze.Info.Layer1.json")));
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->currentGuildStep, 4);
  tapUntil(overlay(), 5);
  tapAt({480, 320});
  ASSERT_TRUE(waitFor([&] { return overlay() == nullptr; }));
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 7), 7);
  EXPECT_EQ(saves(), (std::vector<std::string>{"7_7", "7_7"}));
}

// A maze stage tapped with guide 7 at 0 (the first half begun) is entered
// at once, with no pointer on the map.
TEST_F(MazeGuide, AMazeStageIsEnteredAtOnceOnceTheFirstHalfHasBegun) {
  profile().FreshStep = Json::parse(R"({"7": 0})");
  tapOn(point());
  EXPECT_EQ(overlay(), nullptr);
  ASSERT_TRUE(waitFor([&] { return map()->mazeUI && map()->mazeUI->visible(); }));
  EXPECT_EQ(overlay(), nullptr) << "no overlay at step 2 to move on";
}

// The second half: the walk onto the guarded stairs stops there with three
// lines; 8_3 starts the stairs' battle, only once saved. A failed 8_3 lets
// the piece walk again and the next walk onto the stairs meets a fresh
// overlay.
TEST_F(MazeGuide, TheSecondHalfHoldsTheStairsBattleUntilTheSave) {
  profile().FreshStep = Json::parse(R"({"7": 7})");
  card::maze::MazeInfo::getInstance().layer = 1;
  MazeController::getInstance().showMaze(Json::parse(worldAnswer("maze.Info.Layer1.json")));
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(overlay(), nullptr);
  const int stairs = 30;
  ASSERT_EQ(board()->cells()[stairs], 5);

  saveAnswers({refused(), ok()});
  board()->setPath({stairs});
  frames(2);
  ASSERT_NE(overlay(), nullptr) << "the walk onto the guarded stairs starts the second half";
  EXPECT_EQ(overlay()->currentGuildStep, 6);
  EXPECT_EQ(MazeGame::curGuideTriggerIdx, stairs);
  EXPECT_TRUE(board()->trigger()) << "the walk stops there";
  EXPECT_TRUE(guides().checkGuide() == false) << "no arena overlay, no feature tutorial";
  EXPECT_EQ(readLine(overlay()), card::config::LanConfig::get("mazeGuide1"));
  tapUntil(overlay(), 8);
  readLine(overlay());
  tapAt({480, 320});
  ASSERT_TRUE(waitForSave("8_3"));
  ASSERT_TRUE(waitFor([&] { return overlay() == nullptr; }));
  EXPECT_EQ(battles(), 0u) << "no battle without the save";
  EXPECT_FALSE(board()->trigger()) << "the piece may walk again";
  EXPECT_TRUE(card::guide::GuideProgress::entry(profile().FreshStep, 8).is_null());

  board()->setPath({stairs});
  frames(2);
  ASSERT_NE(overlay(), nullptr);
  tapUntil(overlay(), 8);
  readLine(overlay());
  tapAt({480, 320});
  ASSERT_TRUE(waitFor([&] { return battles() == 1; }));
  auto fights = server.requestsTo("/game/maze.php");
  EXPECT_EQ(fights.back().param("ItemIndex"), std::to_string(stairs));
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 8), 3);
  EXPECT_EQ(overlay(), nullptr);
}

// The stairs wait while the rune, strengthening or meditation tutorial runs
// (or an arena overlay exists): climbing asks for no new layer.
TEST_F(MazeGuide, AnotherRunningTutorialHoldsTheStairs) {
  using Kind = card::user::UserInfo::FeatureGuide;
  using card::guide::FeatureGuideTable;
  card::maze::MazeInfo::getInstance().layer = 1;
  auto layerRequests = [&] {
    size_t n = 0;
    for (const auto& r : server.requestsTo("/game/maze.php"))
      if (r.param("do") == "Info") ++n;
    return n;
  };
  for (Kind kind : {Kind::Rune, Kind::Streng, Kind::Muse}) {
    SCOPED_TRACE(static_cast<int>(kind));
    FeatureGuideTable::set(kind, {}, {}, [] { return true; });
    EXPECT_TRUE(guides().checkGuide());
    const size_t before = layerRequests();
    MazeController::getInstance().upStairsAction();
    frames(5);
    EXPECT_EQ(layerRequests(), before) << "no climb while it runs";
    EXPECT_EQ(card::maze::MazeInfo::getInstance().layer, 1);
    FeatureGuideTable::set(kind, {}, {}, [] { return false; });
    EXPECT_FALSE(guides().checkGuide());
  }
  const size_t before = layerRequests();
  MazeController::getInstance().upStairsAction();
  ASSERT_TRUE(waitFor([&] { return layerRequests() == before + 1; })) << "with none running the stairs climb";
  for (Kind kind : {Kind::Rune, Kind::Streng, Kind::Muse}) FeatureGuideTable::set(kind, {}, {});
}

}  // namespace
}  // namespace scriptedtest

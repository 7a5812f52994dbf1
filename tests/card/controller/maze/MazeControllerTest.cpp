/*
 * Drives the maze controller against a scripted server and checks opening a layer, errors, stairs,
 * battles, resets and the automatic clearing's queue. Some tests hand an answer straight to the
 * controller, others let it send a request and wait for the scripted reply to /maze.php. Requests
 * are told apart by their "do" and "Layer" values, and results are read from the MazeInfo
 * singleton, the view's texts and the dialogs on the main clip.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/view/maze/ClearMazeView.h"
#include "card/view/maze/MazeGame.h"
#include "card/view/maze/MazeView.h"
#include "support/FakeHttpServer.h"

namespace {

using card::maze::MazeController;
using card::maze::MazeGame;
using card::maze::MazeInfo;
using featuretest::Json;
using testsupport::FakeHttpServer;

// Builds a whole layer reply with fixed counters. The screen shows what is done, not what remains:
// one chest with one remaining reads 0/1, two monsters with one remaining read 1/2.
Json layerAnswer(int layer, bool finished, std::vector<int> items) {
  return Json{{"status", 1},
              {"data",
               {{"Name", "Moonwell"},
                {"BoxNum", 1},
                {"RemainBoxNum", 1},
                {"MonsterNum", 2},
                {"RemainMonsterNum", 1},
                {"Layer", layer},
                {"TotalLayer", 3},
                {"Map",
                 {{"IsFinish", finished},
                  {"WallRows", std::vector<int>(28, 0)},
                  {"WallCols", std::vector<int>(24, 0)},
                  {"Items", items}}}}}};
}

// Starts with 32 cells of code 1 and overwrites the listed ones, so {9, 4} puts code 4 into cell
// 9. Indexes aren't checked and must lie in 0 to 31; if a cell is listed twice, the later code
// stays.
std::vector<int> floorWith(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<int> items(32, 1);
  for (auto [i, code] : cells) items[static_cast<size_t>(i)] = code;
  return items;
}

class MazeFeature : public featuretest::FeatureTest {
 protected:
  // The base class goes first: it resets UrlConfig, which would wipe an address set earlier, and
  // it creates the main clip that the hook returns.
  void SetUp() override {
    FeatureTest::SetUp();
    card::config::UrlConfig::HTTPROOT = server.url("/");
    MazeController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    hooks.currentMapId = [] { return 4; };
    MazeController::setHooks(hooks);
    profile(Json{{"Energy", 20}, {"EnergyMax", 50}, {"Cash", 300}, {"Coins", 1000}, {"FreshStep", {{"8", 3}}}});
  }
  // The controller is disposed of while the main clip still exists, and the hooks, which capture
  // this fixture, are dropped before the base class takes the clip away.
  void TearDown() override {
    MazeController::getInstance().dispose();
    MazeController::setHooks({});
    FeatureTest::TearDown();
  }
  // Answers every maze request by its "do" and "Layer".
  void answerMaze(std::function<Json(const std::string& doValue, int layer)> answer) {
    server.answerWith("/maze.php", [answer](const FakeHttpServer::Request& r) {
      return FakeHttpServer::Answer::json(answer(r.param("do"), std::atoi(r.param("Layer").c_str())).dump());
    });
  }
  size_t sent(const std::string& doValue) {
    size_t n = 0;
    for (const auto& r : server.requestsTo("/maze.php"))
      if (r.param("do") == doValue) ++n;
    return n;
  }
  // Passes the answer in directly, with no request involved. The pointer belongs to the controller
  // and ends with its game; it is null when no board was opened.
  MazeGame* openLayer(const Json& answer) {
    MazeController::getInstance().showMaze(answer);
    return MazeController::getInstance().mazeGame.get();
  }
  FakeHttpServer server;
};

// The board's layer request and the clearing's share one address but not
// their handling: each request keeps its own, whatever was sent in between.
TEST_F(MazeFeature, EachRequestKeepsItsOwnErrorHandlingWhileTheOtherKindIsOut) {
  answerMaze([](const std::string&, int layer) {
    return Json{{"status", 0}, {"message", "refused " + std::to_string(layer)}};
  });
  // Both orders are run, since handling shared between the two requests could look right in one of
  // them. The main clip is emptied after each round, so that the first round's dialogs can't
  // satisfy the second round's wait.
  for (bool boardFirst : {true, false}) {
    SCOPED_TRACE(boardFirst ? "board first" : "clearing first");
    server.clearRequests();
    std::vector<Json> clearing;
    // Layer 2 for the board and 3 for the clearing make the two replies differ, "refused 2" and
    // "refused 3", so each error can be traced to its request.
    auto board = [] { MazeInfo::getInstance().requestMazeInfo(4, 2); };
    auto clear = [&] { MazeInfo::getInstance().requestAutoClearMaze(4, 3, [&](const Json& a) { clearing.push_back(a); }); };
    if (boardFirst) {
      board();
      clear();
    } else {
      clear();
      board();
    }
    ASSERT_TRUE(waitFor([&] { return !clearing.empty() && dialogShows("refused 2"); }));
    // One more frame after both errors have arrived, so that a second call of the clearing's
    // callback would show in the count below.
    h.frame();
    ASSERT_EQ(clearing.size(), 1u) << "the clearing hears of its error";
    EXPECT_EQ(clearing[0]["message"], "refused 3");
    EXPECT_FALSE(dialogShows("refused 3")) << "the clearing's error is not the filter's to show";
    EXPECT_EQ(MazeController::getInstance().mazeView.get(), nullptr) << "the board's error never opens a layer";
    while (main->numChildren() > 0) main->removeChildAt(0);
  }
}

TEST_F(MazeFeature, ALayerOpensWithItsCountersAndAPassedMazeShowsOnlyTheNotice) {
  MazeInfo::getInstance().Clear = 0;
  MazeGame* board = openLayer(layerAnswer(2, false, floorWith({{9, 4}, {12, 2}, {20, 3}, {30, 5}})));
  ASSERT_NE(board, nullptr);
  auto* view = MazeController::getInstance().mazeView.get();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(view->parent(), main);
  EXPECT_EQ(view->txt_layer->text(), "Layer 2/3");
  EXPECT_EQ(view->txt_treasure->text(), "Chests 0/1");
  EXPECT_EQ(view->txt_monster->text(), "Monsters 1/2");
  // The layer text must end before the chest text begins, or the two would overlap.
  EXPECT_LT(view->txt_layer->x() + view->txt_layer->width(), view->txt_treasure->x());
  // Code 4 was put into cell 9, and that is where the piece stands.
  EXPECT_EQ(board->pieceCell(), 9);
  screenshot("maze-layer.png");

  // Without this the controller would still hold the first board, and the null check below would
  // say nothing about the passed maze.
  MazeController::getInstance().dispose();
  MazeInfo::getInstance().Clear = 1;
  EXPECT_EQ(openLayer(layerAnswer(1, false, floorWith({}))), nullptr);
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("mazePass")));
  MazeInfo::getInstance().Clear = 0;
}

TEST_F(MazeFeature, AFailedStairsRequestPutsTheLayerNumberBack) {
  answerMaze([](const std::string&, int) { return Json{{"status", 0}, {"message", "no such layer"}}; });
  MazeInfo::getInstance().layer = 2;
  MazeController::getInstance().downStairsAction();
  // The number changes as soon as the request goes out, 2 to 1, and it is the error that brings 2
  // back.
  EXPECT_EQ(MazeInfo::getInstance().layer, 1) << "asked for the layer below";
  ASSERT_TRUE(waitFor([&] { return dialogShows("no such layer"); }));
  EXPECT_EQ(MazeInfo::getInstance().layer, 2);
  MazeController::getInstance().upStairsAction();
  // The wait needs both conditions: the request reaches the server before its error is handled, so
  // a count of 2 alone could come too early.
  ASSERT_TRUE(waitFor([&] { return sent("Info") == 2 && MazeInfo::getInstance().layer == 2; }));
}

TEST_F(MazeFeature, ABattleErrorOfAnyTypeLetsThePieceWalkAgain) {
  for (int type : {13, 4, 1313}) {
    SCOPED_TRACE(type);
    answerMaze([type](const std::string&, int) { return Json{{"status", 0}, {"type", type}, {"message", "busy"}}; });
    MazeGame* board = openLayer(layerAnswer(1, false, floorWith({{9, 4}, {11, 2}})));
    ASSERT_NE(board, nullptr);
    // The board is put into the state of a piece that has walked to cell 11 and set off a battle
    // there. The error has to undo this, or the board would stay locked.
    board->setPath({10, 11});
    board->setTrigger(true);
    MazeController::getInstance().triggerAction(11);
    EXPECT_EQ(card::fight::FightInfo::getInstance().type, card::fight::FightInfo::FIGHT_TYPE_MAZE);
    ASSERT_TRUE(waitFor([&] { return !board->trigger(); }));
    EXPECT_FALSE(board->isWalking());
    const auto fights = server.requestsTo("/maze.php");
    // Stops here if nothing was sent, because back() on an empty list is undefined.
    ASSERT_FALSE(fights.empty());
    EXPECT_EQ(fights.back().param("ItemIndex"), "11");
    EXPECT_EQ(fights.back().param("manual"), "1");
    EXPECT_EQ(fights.back().param("MapStageId"), "4");
  }
}

TEST_F(MazeFeature, AFreeResetCostsNothingAndAPaidOneTakesThePriceAndAsksForTheSummary) {
  answerMaze([](const std::string&, int) { return Json{{"status", 1}, {"data", {{"Layer", 1}, {"Clear", 0}}}}; });
  MazeInfo& info = MazeInfo::getInstance();
  // One free reset is left, so the first call uses it up, 1 to 0, and leaves the cash at 300. The
  // second finds none and takes the price, 300 - 50 = 250.
  info.freeReset = 1;
  info.resetCash = 50;
  info.layer = 3;
  info.Clear = 1;
  MazeController::getInstance().resetMazeResult(Json{{"status", 1}});
  EXPECT_EQ(info.freeReset, 0);
  EXPECT_EQ(info.layer, 1);
  EXPECT_EQ(info.Clear, 0);
  EXPECT_EQ(vo().Cash, 300);
  // A frame passes before the count is read, so that a request put off to the next frame would
  // have its chance to start.
  h.frame();
  EXPECT_EQ(sent("Show"), 0u);
  MazeController::getInstance().resetMazeResult(Json{{"status", 1}});
  EXPECT_EQ(vo().Cash, 250);
  ASSERT_TRUE(waitFor([&] { return sent("Show") == 1; }));
  EXPECT_TRUE(dialogShows("has been reset"));
}

TEST_F(MazeFeature, TheClearingQueueTakesBoxesAndMonstersInOrderAndTheLastGuardianLast) {
  const Json answer = layerAnswer(2, false, floorWith({{3, 5}, {5, 3}, {7, 2}, {20, 5}, {25, 3}}));
  auto rows = MazeController::rowsOf(answer["data"]);
  std::vector<std::pair<int, int>> got;
  for (auto& r : rows) got.emplace_back(r->id, r->type);
  // Cells are taken in rising order: 5, 7, 25. Code 5 stands in cells 3 and 20, but only the later
  // one gets a row, and it goes to the end although 20 comes before 25.
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{5, 3}, {7, 2}, {25, 3}, {20, 5}}));
  for (auto& r : rows) {
    EXPECT_EQ(r->layer, 2);
    EXPECT_EQ(r->totalLayer, 3);
    EXPECT_EQ(r->time, MazeController::AUTO_FIGHT_COUNT);
  }
  // A beaten guardian gets no row; a long item list is read only as far as
  // the board goes.
  std::vector<int> items = floorWith({{4, 5}, {6, 2}});
  // The list grows from 32 to 5000 items, the new ones all code 3. The one row expected is the
  // monster in cell 6: the finished layer drops cell 4, and nothing past the board counts.
  items.resize(5000, 3);
  EXPECT_EQ(MazeController::rowsOf(layerAnswer(2, true, items)["data"]).size(), 1u);
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/dungeons/DungeonsController.h"
#include "card/model/dungeons/DungeonsModel.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/factory/VoFactory.h"
#include "card/view/card/CardPhoto.h"
#include "card/vo/card/CardVo.h"
#include "card/view/dungeons/DungeonAwardView.h"
#include "card/view/dungeons/DungeonFightItem.h"
#include "platform/display/MovieClip.h"
#include "card/view/dungeons/DungeonFloorMap.h"
#include "support/Fixtures.h"
#include "support/world/World.h"

namespace {

using card::dungeons::DungeonFightItem;
using card::dungeons::DungeonsController;
using card::dungeons::DungeonsModel;
using card::dungeons::UserDungeonInfo;
using featuretest::Json;

// The tower dungeon against the local world, whose player stands at layer
// 12 with conditions on layers 5 (done), 10 and 15, a sweep to layer 20,
// one revive and 800 anger points.
class DungeonWorld : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    dir_ = testsupport::makeTempDir("dungeon-world");
    startWorld({});
    DungeonsController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    DungeonsController::setHooks(hooks);
    everyFrame([] { DungeonsController::getInstance().update(); });
    profile(Json{{"Level", 32}, {"Cash", 300}, {"Energy", 30}, {"EnergyMax", 50}});
  }
  void TearDown() override {
    DungeonsController::getInstance().setAllNullAction();
    DungeonsController::setHooks({});
    FeatureTest::TearDown();
    world.reset();
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  // The world with answers of this case laid over the default ones.
  // The battles themselves are the battle screen's: here they are refused
  // quietly, so that only what was asked for is seen.
  void startWorld(std::vector<std::pair<std::string, std::string>> files) {
    files.emplace_back("maze.DungeonFight.json", R"({"status":0,"type":1313})");
    std::vector<std::string> dirs{std::string(CARD_TEST_DATA_DIR) + "/world/default"};
    const std::string v = dir_ + "/v" + std::to_string(++variants_);
    std::filesystem::create_directories(v + "/game");
    for (const auto& [name, text] : files) std::ofstream(v + "/game/" + name) << text;
    dirs.push_back(v);
    world = std::make_unique<testsupport::World>(dirs);
    ASSERT_TRUE(world->ok()) << world->error();
    card::config::UrlConfig::HTTPROOT = world->url("game/");
  }
  DungeonsController& c() { return DungeonsController::getInstance(); }
  size_t sent(const std::string& doValue) { return world->gameRequests("dungeon", doValue).size(); }
  void open() {
    c().openDungeonsMainView();
    ASSERT_TRUE(waitFor([&] { return DungeonsModel::getInstance().userInfo && c().progressPreview->userInfo; }));
  }
  std::unique_ptr<testsupport::World> world;
  std::string dir_;
  int variants_ = 0;
};

TEST_F(DungeonWorld, BelowLevelThirtyTheDungeonStaysShut) {
  profile(Json{{"Level", 29}});
  c().openDungeonsMainView();
  h.frame();
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("dungeonLevelDown")));
  EXPECT_FALSE(c().progressPreview);
  h.advance(300);
  EXPECT_EQ(sent("GetUserDungeon"), 0u);
}

TEST_F(DungeonWorld, TheProgressViewAndTheFloorMapShowTheLayerToPlay) {
  open();
  auto* view = c().progressPreview.get();
  EXPECT_EQ(view->parent(), main);
  EXPECT_EQ(text(view, "txt_layerNum"), "13");
  // The sweep reaches layer 20: it is offered instead of Continue.
  EXPECT_TRUE(find<platform::DisplayObject>(view, "btn_wipeOut")->visible());
  EXPECT_FALSE(find<platform::DisplayObject>(view, "btn_continue")->visible());
  auto* map = view->floorMap;
  EXPECT_EQ(map->markState(0), 1);
  EXPECT_EQ(map->markState(1), 2);
  EXPECT_EQ(map->markState(2), 0);
  EXPECT_EQ(map->titles(), (std::array<int, 4>{12, 13, 14, 15}));
  screenshot("dungeon-map.png");

  // Marks and titles at the edges of the tower.
  for (auto [layer, current, passed] : std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {10, 1, 1}, {99, 9, 9}, {100, -1, 10}}) {
    SCOPED_TRACE(layer);
    map->show(layer);
    int shownPassed = 0, shownCurrent = -1;
    for (int i = 0; i < 10; ++i) {
      if (map->markState(i) == 1) ++shownPassed;
      if (map->markState(i) == 2) shownCurrent = i;
    }
    EXPECT_EQ(shownCurrent, current);
    EXPECT_EQ(shownPassed, passed);
  }
  EXPECT_EQ(map->titles(), (std::array<int, 4>{99, 100, 0, 0})) << "no titles beyond the last layer";

  // The sweep walks five stops and ends at the sweep's layer.
  tapName(view, "btn_wipeOut");
  ASSERT_TRUE(waitFor([&] { return map->isAnimation(); }));
  ASSERT_TRUE(waitFor([&] { return !map->isAnimation(); }, 30000));
  // The record until the next info answer, which the end of the walk asks for.
  EXPECT_EQ(text(view, "txt_layerNum"), "21");
  EXPECT_TRUE(find<platform::DisplayObject>(view, "btn_continue")->visible());
  ASSERT_TRUE(waitFor([&] { return sent("GetUserDungeon") == 2; }));
  ASSERT_TRUE(c().sweepResult);
  EXPECT_EQ(c().sweepResult->parent(), main);
  EXPECT_EQ(c().sweepResult->lineCount(), 6);
}

TEST_F(DungeonWorld, DuringTheTutorialTheProgressViewWaitsForTheAnswerAndATapClosesTheSweepResult) {
  std::vector<int> steps;
  DungeonsController::Hooks hooks;
  hooks.mainClip = [this] { return main; };
  hooks.guideActive = [] { return true; };
  hooks.guide = [&](int step) { steps.push_back(step); };
  DungeonsController::setHooks(hooks);
  c().openDungeonsMainView();
  EXPECT_EQ(c().progressPreview->parent(), nullptr) << "not before the answer";
  ASSERT_TRUE(waitFor([&] { return c().progressPreview->parent() == main; }));
  EXPECT_EQ(steps, (std::vector<int>{3}));
  // The tutorial over, the sweep's result stays until it is tapped.
  hooks.guideActive = nullptr;
  DungeonsController::setHooks(hooks);
  DungeonsModel::getInstance().sweepData = Json{{"Coins", 10}};
  c().sweepCompleteAction();
  ASSERT_EQ(c().sweepResult->parent(), main);
  // The record asked for again, under the busy overlay until it comes.
  ASSERT_TRUE(waitFor([&] { return sent("GetUserDungeon") == 2 && !card::dialog::DataLoading::isShown(); }));
  tapName(main, "MuseResultView");
  EXPECT_EQ(c().sweepResult->parent(), nullptr);
  EXPECT_EQ(c().sweepResult->lineCount(), 0);
}

TEST_F(DungeonWorld, TheLayerListHoldsEveryLayerReachedWithItsConditions) {
  startWorld({{"dungeon.GetUserDungeon.json", R"({"status":1,"data":{"UserDungeon":{"CurrentLayer":12,"RaidsLayer":13,
    "RaidsStatus":0,"Resurrection":1,"Anger":800,"FinishedBoss":"5,40,x"},"RCash":20,"BuffId":0,"Content":"",
    "DungeonConditions":[{"Layer":5,"Content":"Win within 10 rounds"},{"Layer":10,"Content":"Keep half life"},
    {"Layer":15,"Content":"No card lost"},{"Layer":3,"Content":"never shown"}]}})"}});
  open();
  EXPECT_TRUE(find<platform::DisplayObject>(c().progressPreview.get(), "btn_continue")->visible());
  tapName(c().progressPreview.get(), "btn_continue");
  ASSERT_TRUE(c().stageSelect);
  auto* list = c().stageSelect.get();
  EXPECT_EQ(list->parent(), main);
  EXPECT_EQ(c().progressPreview->parent(), nullptr);
  const auto& entries = list->entries();
  ASSERT_EQ(entries.size(), 13u);
  EXPECT_EQ(entries[4].value("Content", ""), "Win within 10 rounds");
  EXPECT_TRUE(entries[4].value("FinishedBoss", false));
  EXPECT_EQ(entries[9].value("Content", ""), "Keep half life");
  EXPECT_FALSE(entries[9].contains("FinishedBoss"));
  EXPECT_FALSE(entries[2].contains("Content")) << "the reading ended at layer 15";
  EXPECT_EQ(text(list, "txt_currentLayer"), "13");
  EXPECT_EQ(text(list, "txt_reviveTimes"), "Revives left: 1");
  // The list opens at its end, with the layer to play selected.
  EXPECT_EQ(list->currentLayer, 13);
  bool sawSelected = false;
  for (auto* item : list->list->currentItems) {
    auto* row = dynamic_cast<DungeonFightItem*>(item);
    ASSERT_NE(row, nullptr);
    if (row->layer() == 13) {
      sawSelected = row->getChildByName("mc_tickOff")->visible();
      EXPECT_EQ(row->frame, "blue");
    }
    if (row->layer() == 10) {
      EXPECT_EQ(row->frame, "yellow");
      EXPECT_TRUE(row->getChildByName("mc_box")->visible());
    }
    if (row->layer() == 11) {
      EXPECT_TRUE(row->getChildByName("mc_finish")->visible());
    }
  }
  EXPECT_TRUE(sawSelected);
  screenshot("dungeon-layers.png");

  // The fight button fights the selected layer.
  tapName(list, "btn_fight");
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("maze", "DungeonFight").size() == 1; }));
  EXPECT_EQ(world->gameRequests("maze", "DungeonFight")[0].params.at("Layer"), "13");
}

TEST_F(DungeonWorld, LayersOutsideTheTowerAreKeptWithinIt) {
  for (auto [current, rows, toPlay] : std::vector<std::tuple<int, size_t, int>>{{250, 100, 100}, {-7, 1, 1}, {100, 100, 100}}) {
    SCOPED_TRACE(current);
    UserDungeonInfo info = UserDungeonInfo::fromAnswer(Json{{"UserDungeon", {{"CurrentLayer", current}}},
                                                            {"DungeonConditions", {{{"Layer", 101}, {"Content", "x"}}}}});
    EXPECT_EQ(info.layerToPlay(), toPlay);
    EXPECT_EQ(card::dungeons::StageSelectView::entriesOf(info).size(), rows);
  }
}

TEST_F(DungeonWorld, AReviveIsBoughtWhenNoneIsLeftAndThenTheFightStarts) {
  startWorld({{"dungeon.GetUserDungeon.json", R"({"status":1,"data":{"UserDungeon":{"CurrentLayer":3,"RaidsLayer":0,
    "RaidsStatus":1,"Resurrection":-1,"Anger":0,"FinishedBoss":""},"RCash":20,"DungeonConditions":[]}})"}});
  open();
  c().openLevelViewAction();
  auto* list = c().stageSelect.get();
  EXPECT_EQ(text(list, "txt_reviveTimes"), "No revives left");
  tapName(list, "btn_fight");
  h.frame();
  EXPECT_TRUE(dialogShows("Buy a revive for 20 diamonds?"));
  EXPECT_TRUE(world->gameRequests("maze", "DungeonFight").empty());
  tapName(main, "OK");
  ASSERT_TRUE(waitFor([&] { return DungeonsModel::getInstance().userInfo->Resurrection == 0; }));
  EXPECT_EQ(DungeonsModel::getInstance().userInfo->RCash, 40);
  EXPECT_EQ(vo().Cash, 280) << "the answer's price";
  EXPECT_EQ(text(list, "txt_reviveTimes"), "Revives left: 0");
  tapName(list, "btn_fight");
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("maze", "DungeonFight").size() == 1; }));
  EXPECT_EQ(world->gameRequests("maze", "DungeonFight")[0].params.at("Layer"), "4");
  // After the battle the record is asked for again.
  const size_t before = sent("GetUserDungeon");
  c().fightOver();
  ASSERT_TRUE(waitFor([&] { return sent("GetUserDungeon") == before + 1; }));
}

TEST_F(DungeonWorld, AngerBuysABuffAndAHeldBuffIsOnlyReplacedOnRequest) {
  open();
  c().openLevelViewAction();
  c().openAngerAction();
  ASSERT_TRUE(waitFor([&] { return c().exchangeAnger.onDisplay(); }));
  auto* ex = c().exchangeAnger.get();
  EXPECT_EQ(text(ex, "txt_angerNum"), "800");
  auto slot = [&](int i) { return find<platform::DisplayObjectContainer>(ex, "mc_anger" + std::to_string(i)); };
  EXPECT_TRUE(slot(0)->getChildByName("btn_exchangeBtn")->visible());
  EXPECT_FALSE(slot(2)->getChildByName("btn_exchangeBtn")->visible()) << "buff 3 may not be taken now";
  EXPECT_EQ(text(ex, "txt_time"), "00:00:00");
  EXPECT_FALSE(find<platform::DisplayObject>(ex, "btn_clearCd")->visible());

  // No buff held: the exchange goes out at once.
  tapName(slot(0), "btn_exchangeBtn");
  ASSERT_TRUE(waitFor([&] { return DungeonsModel::getInstance().userInfo->BuffId == 1; }));
  EXPECT_EQ(world->gameRequests("dungeon", "BuyBuffer")[0].params.at("BuffId"), "1");
  EXPECT_EQ(DungeonsModel::getInstance().userInfo->Anger, 600);
  EXPECT_EQ(text(ex, "txt_angerNum"), "600");
  EXPECT_FALSE(slot(0)->getChildByName("btn_exchangeBtn")->visible()) << "now disabled by the answer";
  EXPECT_NE(find<platform::DisplayObject>(c().stageSelect.get(), "buffImg1"), nullptr);

  // A buff held: asked first; CANCEL sends nothing.
  tapName(slot(1), "btn_exchangeBtn");
  h.frame();
  EXPECT_TRUE(dialogShows("already hold"));
  tapName(main, "CANCEL");
  h.advance(200);
  EXPECT_EQ(sent("BuyBuffer"), 1u);

  // Buying anger: the client's fixed figures where the answer names none.
  c().buyAngerAction();
  ASSERT_TRUE(waitFor([&] { return DungeonsModel::getInstance().userInfo->Anger == 1100; }));
  EXPECT_EQ(vo().Cash, 200);
  EXPECT_EQ(text(ex, "txt_angerNum"), "1100");
}

TEST_F(DungeonWorld, TheServersOwnFiguresOverruleTheClientsBookkeeping) {
  startWorld({{"dungeon.BuyAnger.json", R"({"status":1,"data":{"Anger":950,"Cash":80}})"},
              {"dungeon.BuyBuffer.json", R"({"status":1,"data":{"Anger":640,"DisableBuff":["2"]}})"}});
  open();
  c().openAngerAction();
  ASSERT_TRUE(waitFor([&] { return c().exchangeAnger.onDisplay(); }));
  c().buyAngerAction();
  ASSERT_TRUE(waitFor([&] { return DungeonsModel::getInstance().userInfo->Anger == 950; }));
  EXPECT_EQ(vo().Cash, 220);
  c().exchangeBufferAction(2, 300, "Life +15%");
  ASSERT_TRUE(waitFor([&] { return DungeonsModel::getInstance().userInfo->BuffId == 2; }));
  EXPECT_EQ(DungeonsModel::getInstance().userInfo->Anger, 640);
}

TEST_F(DungeonWorld, TheRefreshCoolDownCountsDownAndPricesByStep) {
  open();
  c().openAngerAction();
  ASSERT_TRUE(waitFor([&] { return c().exchangeAnger.onDisplay(); }));
  auto* ex = c().exchangeAnger.get();
  ex->setCd(3600, 10, 600);
  EXPECT_EQ(ex->clearPrice(), 70);
  h.advance(1000);
  c().update();
  EXPECT_EQ(ex->clearPrice(), 60);
  EXPECT_EQ(text(ex, "txt_time"), "59:59");
  ex->setCd(3725, 10, 600);
  h.advance(1000);
  c().update();
  EXPECT_EQ(text(ex, "txt_time"), "1:02:04");
  // With a cool-down running, refresh asks to clear it instead.
  tapName(ex, "btn_refresh");
  h.frame();
  EXPECT_TRUE(dialogShows("Clear the refresh cool-down for"));
  tapName(main, "OK");
  ASSERT_TRUE(waitFor([&] { return sent("ClearBufferCd") == 1; }));
  ASSERT_TRUE(waitFor([&] { return ex->cdTime == 0 || text(ex, "txt_time") == "00:00:00"; }));
  h.advance(1000);
  c().update();
  EXPECT_EQ(text(ex, "txt_time"), "00:00:00");
  EXPECT_FALSE(find<platform::DisplayObject>(ex, "btn_clearCd")->visible());
  EXPECT_EQ(vo().Cash, 300) << "clearing takes no cash the answer does not name";
}

TEST_F(DungeonWorld, RankingsPageFromTheirEndAndStartAgainWhenOpenedAgain) {
  open();
  tapName(c().progressPreview.get(), "btn_todayRank");
  ASSERT_TRUE(waitFor([&] { return c().dailyRank && c().dailyRank->dataLen == 12; }));
  auto daily = world->gameRequests("dungeon", "GetDailyRank");
  EXPECT_EQ(daily[0].params.at("StartRank"), "1");
  EXPECT_EQ(daily[0].params.at("Amount"), "50");
  c().dailyRank->rollBottom();
  ASSERT_TRUE(waitFor([&] { return c().dailyRank->dataLen == 24; }));
  daily = world->gameRequests("dungeon", "GetDailyRank");
  EXPECT_EQ(daily[1].params.at("StartRank"), "13");
  EXPECT_EQ(daily[1].params.at("Amount"), "30");
  auto* first = dynamic_cast<card::dungeons::DungeonsRankItem*>(c().dailyRank->list->currentItems.at(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->headId, 10001) << "no avatar, sex 1";
  EXPECT_EQ(text(first, "txt_level"), "Lv.59");
  EXPECT_NE(text(first, "txt_time"), "");
  // To the previous ranking and back: each opening asks for ranks 1 to 50.
  tapName(c().dailyRank.get(), "btn_oldRank");
  ASSERT_TRUE(waitFor([&] { return c().previouslyRank && c().previouslyRank->dataLen == 6; }));
  EXPECT_EQ(c().dailyRank->parent(), nullptr);
  auto* old = dynamic_cast<card::dungeons::DungeonsRankItem*>(c().previouslyRank->list->currentItems.at(0));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(text(old, "txt_time"), "") << "the previous ranking shows no times";
  tapName(c().previouslyRank.get(), "btn_returnBtn");
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("dungeon", "GetDailyRank").size() == 3; }));
  EXPECT_EQ(world->gameRequests("dungeon", "GetDailyRank")[2].params.at("StartRank"), "1");
  ASSERT_TRUE(waitFor([&] { return c().dailyRank->dataLen == 12; }));
  // The rank rewards over it, titled with the layers passed (the first
  // reward's card is in the static data, the third's is not).
  auto knight = std::make_shared<card::card::CardVo>();
  knight->CardId = 1;
  knight->CardName = "Knight";
  knight->Color = 3;
  card::factory::VoFactory::getInstance().cardVoDictionary["1"] = knight;
  tapName(c().dailyRank.get(), "btn_rankReward");
  ASSERT_TRUE(waitFor([&] { return c().awardView && !c().awardView->list->currentItems.empty(); }));
  EXPECT_EQ(text(c().awardView.get(), "txt_layerNum"), "12");
  auto* missing = dynamic_cast<card::dungeons::DungeonRewardItem*>(c().awardView->list->currentItems.at(2));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(text(missing, "txt_num"), "NO CARD");
  EXPECT_EQ(missing->getChildByName("img_cardPhoto"), nullptr);
  // Every row marks card chips; a row with a card shows the card's photo
  // from the widget pool, bare of stars, as its third child.
  for (platform::DisplayObject* item : c().awardView->list->currentItems) {
    auto* row = dynamic_cast<card::dungeons::DungeonRewardItem*>(item);
    ASSERT_NE(row, nullptr);
    auto* type = dynamic_cast<platform::MovieClip*>(row->getChildByName("mc_awardType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentFrame(), 6);
  }
  auto* withCard = dynamic_cast<card::dungeons::DungeonRewardItem*>(c().awardView->list->currentItems.at(0));
  ASSERT_NE(withCard, nullptr);
  EXPECT_EQ(text(withCard, "txt_num"), "30 X Knight");
  auto* photo = dynamic_cast<card::card::CardPhoto*>(withCard->getChildByName("img_cardPhoto"));
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(withCard->getChildIndex(photo), 2);
  EXPECT_EQ(photo->stars().size(), 0u);
  EXPECT_FALSE(photo->timeShown());
  card::factory::VoFactory::getInstance().cardVoDictionary.erase("1");
}

}  // namespace

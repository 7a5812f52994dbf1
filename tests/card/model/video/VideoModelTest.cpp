#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>

#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/video/VideoController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/video/ArenaVideoInfo.h"
#include "card/view/video/ArenaVideoView.h"
#include "card/view/video/StageFightVideoView.h"
#include "card/view/video/StrategyInfo.h"
#include "card/view/video/VideoDate.h"
#include "platform/core/Settings.h"
#include "platform/display/TextField.h"

namespace cardwidget_test {
namespace {

using card::fight::FightInfo;
using card::video::ArenaVideoInfo;
using card::video::StrategyInfo;
using card::video::VideoController;
using card::video::VideoModel;
using testsupport::FakeHttpServer;

class VideoModelTest : public ServerWidgetTest {
 protected:
  void SetUp() override {
    ServerWidgetTest::SetUp();
    VideoModel::hooks() = {};
    VideoController::hooks() = {};
    VideoController::hooks().mainMc = [this] { return screen; };
    VideoController::hooks().arenaRankFight = [this] { ++arenaBack; };
    card::user::UserInfo::getInstance().userInfoVo.Uid = "7";
  }
  void TearDown() override {
    VideoController::getInstance().closeStageFightVideoView();
    VideoController::getInstance().closePeakArenaVideoView();
    h.frame();
    VideoModel::hooks() = {};
    VideoController::hooks() = {};
    platform::Settings::instance().erase(card::config::TransportRules::kGameServerHosts);
    ServerWidgetTest::TearDown();
  }
  FakeHttpServer::Request awaitRequest(const std::string& path) {
    EXPECT_TRUE(h.runUntil([&] { return !server.requestsTo(path).empty(); })) << path;
    auto got = server.requestsTo(path);
    return got.empty() ? FakeHttpServer::Request{} : got.back();
  }
  static std::vector<std::pair<std::string, std::string>> fields(const FakeHttpServer::Request& r) {
    static const std::set<std::string> common{"do", "v", "phpp", "phpl", "pvc", "pvb", "platformtype"};
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [k, v] : r.params)
      if (!common.count(k) && k.rfind("phps", 0) != 0) out.emplace_back(k, v);
    return out;
  }
  template <class Row, class View>
  std::vector<Row*> rowsOf(View* view) {
    std::vector<Row*> out;
    if (!view || !view->list()) return out;
    for (auto* item : view->list()->currentItems)
      if (auto* row = dynamic_cast<Row*>(item)) out.push_back(row);
    return out;
  }
  int arenaBack = 0;
};

TEST_F(VideoModelTest, EachListRequestGoesToItsPathAndOpensItsList) {
  server.answer("/mapstage.php", FakeHttpServer::Answer::json(
                                     R"({"status":1,"data":[{"NickName":"A","Level":9,"Url":"x"},
                                        {"NickName":"B","Level":3,"Url":"y"}]})"));
  server.answer("/arena.php", FakeHttpServer::Answer::json(
                                  R"({"status":1,"data":{"RankRecord":[{"NickName":"C","Rank":-12,"Url":"u"}]}})"));
  server.answer("/peakarena.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"Records":[]}})"));
  server.answer("/forceBattle.php",
                FakeHttpServer::Answer::json(R"({"status":1,"data":{"userFightRecords":[{"Id":"r1"},{"Id":"r2"}]}})"));
  VideoController& vc = VideoController::getInstance();
  VideoModel& model = VideoModel::getInstance();

  model.requestStageVideoData("12", 3);
  EXPECT_EQ(fields(awaitRequest("/mapstage.php")),
            (std::vector<std::pair<std::string, std::string>>{{"MapStageDetailId", "12"}, {"Star", "3"}}));
  ASSERT_TRUE(h.runUntil([&] { return vc.stageFightVideoView.get() != nullptr; }));
  EXPECT_EQ(rowsOf<StrategyInfo>(vc.stageFightVideoView.get()).size(), 2u);

  model.requestArenaVideoData();
  ASSERT_TRUE(h.runUntil([&] { return rowsOf<ArenaVideoInfo>(vc.arenaVideoView.get()).size() == 1; }));
  EXPECT_EQ(awaitRequest("/arena.php").param("do"), "GetRankRecord");
  // Both lists are open together.
  EXPECT_NE(vc.stageFightVideoView.get(), nullptr);

  // An empty answer still opens its screen, and a second answer replaces
  // the open list.
  card::video::ArenaVideoView* arenaList = vc.arenaVideoView.get();
  model.requestPeakArenaVideoData();
  ASSERT_TRUE(h.runUntil([&] { return vc.arenaVideoView.get() && vc.arenaVideoView.get() != arenaList; }));
  EXPECT_TRUE(vc.arenaVideoView.get()->isFromPeakArena());
  EXPECT_TRUE(rowsOf<ArenaVideoInfo>(vc.arenaVideoView.get()).empty());

  model.requestFactionBattleVideoData();
  ASSERT_TRUE(h.runUntil([&] { return rowsOf<ArenaVideoInfo>(vc.arenaVideoView.get()).size() == 2; }));
  EXPECT_EQ(vc.arenaVideoView.get()->kind(), 1);
  EXPECT_EQ(rowsOf<ArenaVideoInfo>(vc.arenaVideoView.get())[0]->id(), "r1");
}

TEST_F(VideoModelTest, TheCrossServerReplayGoesToTheBattleServerWithItsOwnFields) {
  FakeHttpServer battle;
  VideoModel::hooks().factionFightType = [] { return 1; };
  VideoModel::hooks().battleServer = [&battle] {
    return VideoModel::BattleServer{battle.url("/tsb/"), "sig-1", "1700000000"};
  };
  battle.answer("/tsb/crossServerBattle.php", FakeHttpServer::Answer::json(R"({"status":0})"));
  VideoModel::getInstance().requestFactionBattleVideo("rec-9");
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_TSB_BATTLE_VIDEO);
  ASSERT_TRUE(h.runUntil([&] { return !battle.requestsTo("/tsb/crossServerBattle.php").empty(); }));
  const auto r = battle.requestsTo("/tsb/crossServerBattle.php")[0];
  EXPECT_EQ(r.param("do"), "PlayVideo");
  EXPECT_EQ(fields(r), (std::vector<std::pair<std::string, std::string>>{{"Id", "rec-9"},
                                                                         {"Uid", "7"},
                                                                         {"Domain", server.url("/")},
                                                                         {"Sign", "sig-1"},
                                                                         {"Time", "1700000000"}}));
  EXPECT_TRUE(server.requestsTo("/forceBattle.php").empty());

  // The faction battle's own records come from the home server by id.
  VideoModel::hooks().factionFightType = [] { return 0; };
  server.answer("/forceBattle.php", FakeHttpServer::Answer::json(R"({"status":0})"));
  VideoModel::getInstance().requestFactionBattleVideo("rec-3");
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_FACTION_BATTLE_VIDEO);
  EXPECT_EQ(fields(awaitRequest("/forceBattle.php")), (std::vector<std::pair<std::string, std::string>>{{"Id", "rec-3"}}));
}

TEST_F(VideoModelTest, RecordsAreFetchedOnlyFromTheGamesOwnServers) {
  FakeHttpServer replays;
  VideoModel::hooks().replayHost = [&replays] { return replays.url("/"); };
  struct Case {
    std::string url;
    bool fetched;
  };
  const Case cases[] = {
      {server.url("/video/1.json"), true},
      {replays.url("/r/2.json"), true},
      {"http://elsewhere.example/3.json", false},
      // The game server's own host behind user information.
      {"http://game.example@127.0.0.1:" + std::to_string(server.port()) + "/video/5.json", false},
      {"ftp://127.0.0.1/4.json", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const Case& c : cases) {
    FightInfo::getInstance().type = 0;
    EXPECT_EQ(VideoModel::isReplayAddress(c.url), c.fetched) << c.url;
    EXPECT_EQ(VideoModel::getInstance().playRecord(c.url, FightInfo::FIGHT_TYPE_ARENA_VIDEO), c.fetched) << c.url;
    EXPECT_EQ(FightInfo::getInstance().type, c.fetched ? FightInfo::FIGHT_TYPE_ARENA_VIDEO : 0) << c.url;
  }
}

// The battle server of a cross-server replay, and a replay host an answer
// names, are held to the game server's host rule: off the allowed hosts
// (here 0.0.0.0, which reaches this machine) no record is fetched from
// them, and the player is told.
TEST_F(VideoModelTest, ReplayHostsOutsideTheHostRuleAreRefused) {
  FakeHttpServer battle;
  battle.answer("/crossServerBattle.php", FakeHttpServer::Answer::json(R"({"status":0})"));
  battle.answer("/r/1.json", FakeHttpServer::Answer::json(R"({"status":0})"));
  platform::Settings::instance().set(card::config::TransportRules::kGameServerHosts, "*.game.example");
  const std::string off = "http://0.0.0.0:" + std::to_string(battle.port()) + "/";
  VideoModel::hooks().factionFightType = [] { return 1; };
  VideoModel::hooks().battleServer = [&off] { return VideoModel::BattleServer{off, "sig-1", "1700000000"}; };
  VideoModel::hooks().replayHost = [&off] { return off; };
  auto& dialogs = card::dialog::DialogController::getInstance();
  EXPECT_FALSE(VideoModel::getInstance().playRecord(off + "r/1.json", FightInfo::FIGHT_TYPE_ARENA_VIDEO));
  EXPECT_EQ(dialogs.rememberedText().value_or(""), card::config::LanConfig::get("videoAddressError"));
  VideoModel::getInstance().requestFactionBattleVideo("rec-9");
  for (int i = 0; i < 20; ++i) h.frame();
  EXPECT_TRUE(battle.requests().empty());

  // On the loopback world the same replays are fetched.
  const std::string own = battle.url("/");
  VideoModel::hooks().battleServer = [&own] { return VideoModel::BattleServer{own, "sig-1", "1700000000"}; };
  VideoModel::hooks().replayHost = [&own] { return own; };
  EXPECT_TRUE(VideoModel::getInstance().playRecord(own + "r/1.json", FightInfo::FIGHT_TYPE_ARENA_VIDEO));
  VideoModel::getInstance().requestFactionBattleVideo("rec-9");
  EXPECT_TRUE(h.runUntil([&] { return battle.requests().size() == 2; }));
}

TEST_F(VideoModelTest, RowsShowStarsRanksPicturesAndLocalDates) {
  const char* tz = std::getenv("TZ");
  const std::string oldTz = tz ? tz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(card::video::videoDate(0), "01/01 00:00");
  EXPECT_EQ(card::video::videoDate(3600), "01/01 01:00");
  EXPECT_EQ(card::video::videoDate(1700000000), "11/14 22:13");

  // Stars: FinishedStage 0, 1, 2, 3 and none; dungeon rows show none.
  struct Stars {
    int finished;
    int shown;
  };
  for (const Stars& s : {Stars{0, 1}, Stars{1, 2}, Stars{2, 3}, Stars{3, 3}, Stars{-1, 1}}) {
    VideoController::hooks().finishedStage = [s] { return s.finished; };
    VideoController::getInstance().responseStageVideo(
        Json::parse(R"({"status":1,"data":[{"NickName":"A","Url":"x"},{"NickName":"B","Url":"y","type":1}]})"));
    auto rows = rowsOf<StrategyInfo>(VideoController::getInstance().stageFightVideoView.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->starCount(), s.shown) << s.finished;
    EXPECT_EQ(rows[1]->starCount(), 0);
  }

  struct Record {
    const char* row;
    std::string rank;
    int head;
  };
  const Record records[] = {
      {R"({"Rank":0,"Avatar":"0","Sex":0,"Time":0})", "0", 10000},
      {R"({"Rank":-12,"Avatar":"","Sex":1,"Time":0})", "-12", 10001},
      {R"({"Rank":3,"Avatar":"x","Sex":1,"Time":0})", "3", 10001},
      {R"({"Rank":3,"Avatar":"123","Sex":0,"Time":0})", "3", 123},
  };
  for (const Record& r : records) {
    ArenaVideoInfo row;
    row.setValue(Json::parse(r.row));
    auto* rank = dynamic_cast<platform::TextField*>(row.findByName("txt_rank"));
    EXPECT_EQ(rank->text(), r.rank);
    EXPECT_EQ(row.headId(), r.head) << r.row;
    const char* arrow = r.rank == "0" ? "bm_RightArrow" : r.rank[0] == '-' ? "bm_DownArrow" : "bm_UpArrow";
    EXPECT_NE(row.findByName(arrow), nullptr) << r.row;
    EXPECT_EQ(dynamic_cast<platform::TextField*>(row.findByName("txt_date"))->text(), "01/01 00:00");
  }
  if (tz)
    setenv("TZ", oldTz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace cardwidget_test

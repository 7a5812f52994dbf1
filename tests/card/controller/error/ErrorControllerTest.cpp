#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FilterFixture.h"
#include "card/config/TransportRules.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/update/UpdatestopMc.h"
#include "card/view/dialog/InfoView.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace filter_test {
namespace {

using card::achievement::AchievementController;
using card::update::UpdateView;
using Strings = std::vector<std::string>;

class ErrorTypes : public FilterTest {
 protected:
  void SetUp() override {
    FilterTest::SetUp();
    ria::ShareObjManager::getInstance().savePassportResult(Json{{"uid", "p1"}});
    board_ = std::make_unique<card::maze::MazeGame>();
    board_->setPath({3, 4, 5});
    board_->setTrigger(true);
    card::maze::MazeController::getInstance().mazeGame = board_.get();
    card::user::UserInfo::getInstance().userInfoVo.fill(Json{{"JourneyActStatus", {{"countDown", 300}}}});
  }
  bool loginForgotten() { return ria::ShareObjManager::getInstance().getPassportResult().is_null(); }
  std::unique_ptr<card::maze::MazeGame> board_;
};

// Every error type with what it does and what the player reads; none of
// them reaches the caller.
TEST_F(ErrorTypes, EachTypeRunsItsActionAndKeepsTheAnswerFromTheCaller) {
  struct Case {
    Json type;
    Strings events;  // in order, the message last where it shows
    bool forgetsLogin = false;
    bool stopsMaze = false;
    bool endsJourney = false;
    bool updateScreen = false;
  };
  const Case cases[] = {
      {1, {"logout", "login without saved", "notice boom"}},
      {2, {"login", "notice boom"}, true},
      {5, {"login", "notice boom"}, true},
      {3, {"box boom [CANCEL] [PAY]"}},
      {4, {"notice boom"}, false, true},
      {6, {"logout", "notice boom"}},
      {13, {"notice boom"}},
      {600, {}, false, false, false, true},
      {1313, {}},
      {1314, {}},
      {1315, {"social: loginFacebook"}},
      {1316, {"main: backToMainView", "notice boom"}, false, false, true},
      {1316.0, {"main: backToMainView", "notice boom"}, false, false, true},
      {"1", {"notice boom"}},  // a type given as text is no known type
      {"600", {"notice boom"}},
      {99, {"notice boom"}},
      {-1, {"notice boom"}},
      {1.5, {"notice boom"}},
      {nullptr, {"notice boom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.dump());
    TearDown();
    SetUp();
    Json a{{"status", 0}, {"message", "boom"}, {"type", c.type}};
    EXPECT_FALSE(answer(at("user.php?do=GetUserinfo"), a));
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(hidden, (Strings{"default", "Main"}));
    EXPECT_EQ(loginForgotten(), c.forgetsLogin);
    EXPECT_EQ(board_->isWalking(), !c.stopsMaze);
    EXPECT_EQ(board_->trigger(), !c.stopsMaze);
    auto& journey = card::user::UserInfo::getInstance().userInfoVo.JourneyActStatus;
    ASSERT_TRUE(journey.has_value());
    EXPECT_EQ(journey->countDown, c.endsJourney ? -1 : 300);
    EXPECT_EQ(screens().size(), c.updateScreen ? 1u : 0u);
  }
}

TEST_F(ErrorTypes, AnErrorWithoutATypeShowsItsMessageAndOneWithoutAMessageShowsNothing) {
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", "0"}, {"message", "text status"}}));
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", 0.0}, {"message", 17}}));
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", 0}, {"type", 1316}}));
  EXPECT_EQ(events, (Strings{"notice text status", "notice 17", "main: backToMainView"}));
}

TEST_F(ErrorTypes, PayOpensThePurchaseScreenAndCancelOnlyClosesTheBox) {
  auto tapButton = [this](const std::string& name) {
    auto list = dialogs();
    ASSERT_EQ(list.size(), 1u);
    auto* box = dynamic_cast<card::dialog::InfoView*>(list[0]);
    ASSERT_NE(box, nullptr);
    platform::DisplayObject* button = nullptr;
    for (auto* b : box->buttons())
      if (b->name() == name) button = b;
    ASSERT_NE(button, nullptr);
    tapOn(button);  // the box goes with the tap
    EXPECT_TRUE(dialogs().empty()) << "the box closed";
  };
  const Json a{{"status", 0}, {"type", 3}, {"message", "no cash"}};
  EXPECT_FALSE(answer(at("a.php"), a));
  tapButton("CANCEL");
  EXPECT_EQ(events, (Strings{"box no cash [CANCEL] [PAY]"}));
  EXPECT_FALSE(answer(at("a.php"), a));
  tapButton("PAY");
  EXPECT_EQ(events,
            (Strings{"box no cash [CANCEL] [PAY]", "box no cash [CANCEL] [PAY]", "shop: openPurchaseViewAction"}));
}

TEST_F(ErrorTypes, MazeStopWithoutAnOpenBoardOnlyShowsTheMessage) {
  board_.reset();
  EXPECT_FALSE(answer(at("maze.php?do=Move"), Json{{"status", 0}, {"type", 4}, {"message", "wall"}}));
  EXPECT_EQ(events, (Strings{"notice wall"}));
}

TEST_F(ErrorTypes, BackToTheLobbyWithoutAJourneyStatusLeavesTheProfileAlone) {
  card::user::UserInfo::getInstance().userInfoVo.fill(Json{{"JourneyActStatus", nullptr}});
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", 0}, {"type", 1316}, {"message", "closed"}}));
  EXPECT_FALSE(card::user::UserInfo::getInstance().userInfoVo.JourneyActStatus.has_value());
  EXPECT_EQ(events, (Strings{"main: backToMainView", "notice closed"}));
}

TEST_F(ErrorTypes, TypeSixHundredOpensTheUpdateScreenWithTheAnswersLink) {
  struct Case {
    Json version;
    std::optional<std::string> link;
  };
  const Case cases[] = {
      {nullptr, std::nullopt},
      {Json{{"appurl", ""}}, std::nullopt},
      {Json{{"appurl", 5}}, std::nullopt},
      {Json{{"appurl", "http://get.example/app"}}, "http://get.example/app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version.dump());
    TearDown();
    SetUp();
    Json a{{"status", 0}, {"type", 600}, {"message", "old"}};
    if (!c.version.is_null()) a["version"] = c.version;
    EXPECT_FALSE(answer(at("a.php"), a));
    auto list = screens();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->type(), UpdateView::TYPE_UPDATE);
    EXPECT_EQ(list[0]->url(), c.link);
    EXPECT_EQ(list[0]->layout()->downloadButton()->visible(), c.link.has_value());
    EXPECT_EQ(list[0]->layout()->message()->text(), text("Server_down"));
    EXPECT_TRUE(events.empty()) << "no message";
  }
}

TEST_F(FilterTest, EverySuccessTakesTheBusyOverlayDownAndReachesTheCaller) {
  for (const Json& status : {Json(1), Json(2), Json("1"), Json(-1), Json(nullptr), Json("zero"), Json(false)}) {
    SCOPED_TRACE(status.dump());
    hidden.clear();
    Json a{{"status", status}, {"message", "fine"}, {"type", 1}};
    if (status.is_null()) a.erase("status");
    EXPECT_TRUE(answer(at("a.php"), a));
    EXPECT_EQ(hidden, (Strings{"default"}));
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(FilterTest, ARepeatedMessageShowsOnceUntilItsNoticeIsClosed) {
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(answer(at("a.php"), Json{{"status", 0}, {"message", "same"}}));
  EXPECT_EQ(events, (Strings{"notice same"}));
  closeTips();
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", 0}, {"message", "same"}}));
  EXPECT_EQ(events, (Strings{"notice same", "notice same"}));
}

TEST_F(FilterTest, TheLayersOwnErrorAnswersShowTheirLocalisedText) {
  ria::HttpLoader::setErrorMessage("<json>", "<io>", "<security>");
  EXPECT_FALSE(answer(at("a.php"), std::string("<html>not json</html>")));
  closeTips();
  EXPECT_FALSE(answer(at("a.php"), std::string("null")));
  EXPECT_EQ(events, (Strings{"notice <json>", "notice <json>"}));
}

// The static-data addresses and the ones the maze puts on the list get their
// error answers themselves, with no message, and the rest of the filter
// still reads them.
TEST_F(FilterTest, PassListSendsErrorAnswersToTheCaller) {
  using card::config::UrlConfig;
  const Strings statics{at(UrlConfig::GetAllCard_URL), at(UrlConfig::GetAllRune_URL), at(UrlConfig::GetAllSkill_URL),
                        at(UrlConfig::GET_ALL_STAGE_DATA_URL)};
  ErrorController& filter = ErrorController::getInstance();
  EXPECT_EQ(filter.passList(), statics);

  const std::string clear = at("maze.php?do=AutoClear");
  filter.setMaze(clear, false);
  filter.setMaze(clear, false);
  EXPECT_EQ(filter.passList().size(), 5u) << "an address is on the list once";

  Json error{{"status", 0},
             {"type", 1},
             {"message", "no"},
             {"data", {{"cdnurl", "http://cdn.example/"}, {"encrypt", 1}}},
             {"version", {{"stop", ""}, {"appversion", UrlConfig::APPVERSION}, {"http", "v9"}}},
             {"AchievementInfos", {{{"Name", "Quick"}}}}};
  for (const std::string& url : Strings{statics[0], statics[3], clear}) {
    SCOPED_TRACE(url);
    events.clear();
    UrlConfig::CDNROOT.clear();
    EXPECT_TRUE(answer(url, error));
    EXPECT_EQ(events, (Strings{"static data v9"})) << "no message, no logout";
    EXPECT_EQ(UrlConfig::CDNROOT, "http://cdn.example/");
    EXPECT_EQ(ria::HttpLoader::encryptType, 1);
  }
  EXPECT_EQ(AchievementController::getInstance().alerts().size(), 3u);

  // Only the exact address passes: not with its parameters, not another root.
  events.clear();
  EXPECT_FALSE(answer(statics[0] + "&v=1", error));
  closeTips();
  EXPECT_FALSE(answer("http://other.example/" + UrlConfig::GetAllCard_URL, error));
  closeTips();
  EXPECT_EQ(events,
            (Strings{"logout", "login without saved", "notice no", "logout", "login without saved", "notice no"}));

  // Off the list again, the maze address is handled here; the static ones
  // never leave it.
  filter.setMaze(clear, true);
  filter.setMaze(statics[0], true);
  EXPECT_EQ(filter.passList(), statics);
  events.clear();
  EXPECT_FALSE(answer(clear, error));
  EXPECT_EQ(events.size(), 3u);

  // The static addresses follow the game-server root in force.
  UrlConfig::HTTPROOT = "http://s2.example/";
  EXPECT_TRUE(filter.isOnPassList("http://s2.example/" + UrlConfig::GetAllCard_URL));
  EXPECT_FALSE(filter.isOnPassList(statics[0]));
}

TEST_F(FilterTest, ContentRootAndPackingComeOnlyFromTheGameServersOwnRoot) {
  using card::config::UrlConfig;
  struct Case {
    std::string url;
    bool own;
  };
  const Case cases[] = {
      {at("user.php?do=GetUserinfo"), true},
      {"HTTP://Game.Example:8080/s1/user.php", true},
      {"http://game.example:8080/s1/", true},
      {"http://evil.example/?x=" + std::string(kRoot), false},
      {"http://evil.example/" + std::string(kRoot), false},
      {"http://game.example:8080@evil.example/s1/user.php", false},
      {"http://game.example:8080\\@evil.example/s1/user.php", false},
      {"http://game.example.evil.example:8080/s1/user.php", false},
      {"https://game.example:8080/s1/user.php", false},
      {"http://game.example:8081/s1/user.php", false},
      {"http://game.example/s1/user.php", false},
      {"http://game.example:8080/s2/user.php", false},
      {"http://game.example:8080/user.php?x=/s1/", false},
      {"user.php?do=GetUserinfo", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    UrlConfig::CDNROOT = "http://old-cdn.example/";
    ria::HttpLoader::encryptType = 0;
    ria::HttpLoader::encryptHost.clear();
    Json a{{"status", 1},
           {"data", {{"cdnurl", "http://cdn.example/"}, {"encrypt", "2"}}},
           // No stop field: the version check of the game server's own answer
           // would stop here; another server's is never read.
           {"version", {{"encrypt", 1}}}};
    bool heard = answer(c.url, a);
    EXPECT_EQ(heard, !c.own);
    EXPECT_EQ(UrlConfig::CDNROOT, c.own ? "http://cdn.example/" : "http://old-cdn.example/");
    EXPECT_EQ(ria::HttpLoader::encryptType, c.own ? 1 : 0) << "the version block's switch comes last";
    EXPECT_EQ(ria::HttpLoader::encryptHost, c.own ? kRoot : "");
    EXPECT_EQ(screens().size(), c.own ? 1u : 0u);
    // Dropped by hand: these screens stay for the rest of a run.
    for (auto* s : screens()) stage().removeChild(s);
  }
}

TEST_F(FilterTest, PackingSwitchReadsAsAnInteger) {
  struct Case {
    Json value;
    int expected;
  };
  const Case cases[] = {{1, 1}, {"2", 2}, {2.9, 2}, {"abc", 0}, {"", 0}, {Json::object(), 0}, {true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    ria::HttpLoader::encryptType = 7;
    EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"data", {{"encrypt", c.value}}}}));
    EXPECT_EQ(ria::HttpLoader::encryptType, c.expected);
  }
  // Absent or null: left as it was.
  ria::HttpLoader::encryptType = 7;
  EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"data", {{"encrypt", nullptr}}}}));
  EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"data", "encrypt"}}));
  EXPECT_EQ(ria::HttpLoader::encryptType, 7);
}

// Pictures and friends' portraits follow the content root: one that is no
// web address, carries user information or, with game_server_hosts set,
// names a host off the list is ignored.
TEST_F(FilterTest, AContentRootTheHostRuleRefusesIsIgnored) {
  using card::config::TransportRules;
  using card::config::UrlConfig;
  struct Case {
    Json root;
    const char* hosts;
    bool taken;
  };
  const std::vector<Case> cases = {
      {Json("javascript:alert(1)"), "", false},
      {Json("file:///etc/"), "", false},
      {Json(""), "", false},
      {Json(12), "", false},
      {Json(nullptr), "", false},
      {Json("cdn.example/"), "", false},
      {Json("http://player:secret@cdn.example/"), "", false},
      {Json("http://cdn.evil.example/"), "*.game.example", false},
      {Json("https://cdn.game.example/res/"), "*.game.example", true},
      {Json("http://cdn.other.example/"), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root.dump() + " with hosts \"" + c.hosts + "\"");
    platform::Settings::instance().set(TransportRules::kGameServerHosts, c.hosts);
    UrlConfig::CDNROOT = "http://cdn.example/";
    EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"data", {{"cdnurl", c.root}}}}));
    EXPECT_EQ(UrlConfig::CDNROOT, c.taken ? platform::toText(c.root) : "http://cdn.example/");
  }
  platform::Settings::instance().erase(TransportRules::kGameServerHosts);
}

class VersionCheck : public FilterTest {
 protected:
  Json answerWith(const Json& version) { return Json{{"status", 1}, {"data", Json::object()}, {"version", version}}; }
  Json running(const Json& http) {
    Json v{{"stop", ""}, {"appversion", card::config::UrlConfig::APPVERSION}};
    if (!http.is_null()) v["http"] = http;
    return v;
  }
};

TEST_F(VersionCheck, AStopNoticeOrAnotherAppVersionOpensItsScreenAndEndsTheAnswer) {
  const std::string app = card::config::UrlConfig::APPVERSION;
  struct Case {
    Json version;
    int mode;
    std::optional<std::string> link;
    const char* key;
  };
  const Case cases[] = {
      {Json::object(), UpdateView::TYPE_STOP, std::nullopt, "Server_stop"},
      {Json{{"stop", nullptr}, {"appversion", app}}, UpdateView::TYPE_STOP, std::nullopt, "Server_stop"},
      {Json{{"stop", "http://notice.example/"}, {"appversion", app}}, UpdateView::TYPE_STOP, "http://notice.example/",
       "Server_stop"},
      {Json{{"stop", 0}}, UpdateView::TYPE_STOP, std::nullopt, "Server_stop"},
      {Json("3"), UpdateView::TYPE_STOP, std::nullopt, "Server_stop"},
      {Json{{"stop", ""}}, UpdateView::TYPE_UPDATE, std::nullopt, "Server_down"},
      {Json{{"stop", ""}, {"appversion", "1.7.9"}, {"appurl", "http://get.example/"}}, UpdateView::TYPE_UPDATE,
       "http://get.example/", "Server_down"},
      {Json{{"stop", ""}, {"appversion", 1.8}, {"appurl", ""}}, UpdateView::TYPE_UPDATE, std::nullopt, "Server_down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version.dump());
    TearDown();
    SetUp();
    Json a = answerWith(c.version);
    if (c.version.is_object()) a["version"]["http"] = "v2";
    a["AchievementInfos"] = Json::array({{{"Name", "Held"}}});
    EXPECT_FALSE(answer(at("a.php"), a));
    auto list = screens();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->type(), c.mode);
    EXPECT_EQ(list[0]->url(), c.link);
    EXPECT_EQ(list[0]->layout()->message()->text(), text(c.key));
    // On top of everything but the stage's own letterbox layer.
    int top = stage().numChildren() - 1;
    if (stage().overlay() && stage().getChildAt(top) == stage().overlay()) --top;
    EXPECT_EQ(stage().getChildAt(top), list[0]);
    EXPECT_TRUE(events.empty()) << "no download, no message";
    EXPECT_TRUE(AchievementController::getInstance().alerts().empty()) << "the answer ends at the screen";
  }
}

TEST_F(VersionCheck, ANewDataVersionStartsTheDownloadOnceAndTheAnswerGoesOn) {
  struct Case {
    std::optional<std::string> stored;
    Json http;
    bool starts;
  };
  const Case cases[] = {
      {"v1", "v2", true},     {std::nullopt, "v1", true},     {"", "v1", true}, {"v2", "v2", false}, {"12", 12, false},
      {"v1", nullptr, false}, {std::nullopt, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.http.dump() + " over " + c.stored.value_or("none"));
    TearDown();
    SetUp();
    if (c.stored) ria::ShareObjManager::getInstance().saveHttpVersion(*c.stored);
    EXPECT_TRUE(answer(at("user.php?do=GetUserinfo"), answerWith(running(c.http))));
    EXPECT_EQ(events, c.starts ? Strings{"static data " + platform::toText(c.http)} : Strings{});
    EXPECT_TRUE(screens().empty());
  }
}

TEST_F(VersionCheck, AnswersWithoutAVersionBlockOrFromAnotherServerAreNotChecked) {
  ria::ShareObjManager::getInstance().saveHttpVersion("v1");
  EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}}));
  EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"version", nullptr}}));
  EXPECT_TRUE(answer("http://battle.example/s1/a.php", answerWith(Json::object())));
  EXPECT_TRUE(answer("http://battle.example/s1/a.php", answerWith(running("v2"))));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(screens().empty());
}

TEST_F(FilterTest, AchievementsShowAtOnceOrWaitForTheEndOfTheBattle) {
  AchievementController& ach = AchievementController::getInstance();
  auto notice = [](const std::string& name) {
    return card::config::LanConfig::replace(text("achievement_complete"), name);
  };
  Json infos = Json::array({{{"Name", "First Blood"}, {"AchievementId", 7}, {"Unknown", 1}}, {{"Name", "Collector"}}});

  EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"AchievementInfos", infos}}));
  EXPECT_EQ(std::vector<std::string>(ach.alerts().begin(), ach.alerts().end()),
            (Strings{notice("First Blood"), notice("Collector")}));

  // With a battle record the notices wait until the battle screen closes.
  Json battle{{"status", 1}, {"data", {{"BattleId", "b1"}}}, {"AchievementInfos", Json::array({{{"Name", "Win"}}})}};
  EXPECT_TRUE(answer(at("stage.php?do=Fight"), battle));
  EXPECT_EQ(ach.alerts().size(), 2u);
  ASSERT_TRUE(ach.heldList().has_value());
  ASSERT_EQ(ach.heldList()->size(), 1u);
  EXPECT_EQ(ach.heldList()->at(0)->Name, "Win");
  ach.fightOver();
  EXPECT_EQ(ach.alerts().back(), notice("Win"));
  EXPECT_FALSE(ach.heldList().has_value());
  ach.fightOver();
  EXPECT_EQ(ach.alerts().size(), 3u) << "shown once";

  // A record from the fields it declares; a BattleId of null still marks a battle.
  Json nullBattle = battle;
  nullBattle["data"]["BattleId"] = nullptr;
  EXPECT_TRUE(answer(at("a.php"), nullBattle));
  EXPECT_TRUE(ach.heldList().has_value());

  // Nothing for an empty list or one that is no list.
  for (const Json& none : {Json::array(), Json::object(), Json("x"), Json(nullptr)}) {
    EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"AchievementInfos", none}}));
  }
  EXPECT_EQ(ach.alerts().size(), 3u);
  EXPECT_TRUE(ach.heldList().has_value());
}

TEST_F(FilterTest, AnAnswerOutsideABattleDropsTheNoticesHeldForIt) {
  AchievementController& ach = AchievementController::getInstance();
  EXPECT_TRUE(answer(
      at("a.php"),
      Json{{"status", 1}, {"data", {{"BattleId", 1}}}, {"AchievementInfos", Json::array({{{"Name", "Held"}}})}}));
  EXPECT_TRUE(answer(at("a.php"), Json{{"status", 1}, {"AchievementInfos", Json::array({{{"Name", "Now"}}})}}));
  ach.fightOver();
  ASSERT_EQ(ach.alerts().size(), 1u);
  EXPECT_NE(ach.alerts().front().find("Now"), std::string::npos);
}

TEST_F(FilterTest, TheScreensGoOnTheStageOfTheMainClip) {
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", 1}, {"version", Json::object()}}));
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_EQ(ErrorController::getInstance().screen(), screens()[0]);
  EXPECT_EQ(main->numChildren(), 0) << "not among the dialogs";
}

TEST_F(FilterTest, WithoutALayerAboveEverythingTheScreenIsDroppedButTheAnswerStillEnds) {
  card::dialog::DialogController::setMainClipSource(nullptr);
  EXPECT_FALSE(answer(at("a.php"), Json{{"status", 1}, {"version", Json::object()}}));
  EXPECT_TRUE(screens().empty());
  EXPECT_EQ(ErrorController::getInstance().screen(), nullptr);
}

}  // namespace
}  // namespace filter_test

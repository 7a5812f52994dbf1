/*
 * Drives the cross-server battle controller and its model against two local HTTP servers, one in
 * the role of the home server and one in that of the battle server. Nearly everything starts with
 * a status answer handed to openTeamServerBattleEntrance: it fills the record that later battle
 * requests draw their fields from, and its phase decides what the screen shows. The tests then tap
 * named clips or call the model, and check which server received what, what is on screen and how
 * the countdown stands. Controllers, model, log and chat hooks are shared singletons or static
 * settings, so a test that changes them affects whatever runs on them next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TeamServerFixture.h"
#include "card/config/LanConfig.h"
#include "card/view/teamServerBattle/TeamServerBattleVsView.h"
#include "card/view/teamServerBattle/TeamServerOverView.h"
#include "card/view/teamServerBattle/TeamServerSignUpView.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "platform/core/Log.h"
#include "support/FakeTcpServer.h"

namespace teamservertest {
namespace {

using card::config::LanConfig;
using card::teamServerBattle::TeamServerViewParts;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps the remaining fields in the order the request yields them, so comparing the result with a
// Pairs list checks names, values and order, and also that nothing extra was sent.
Pairs paramsOf(const FakeHttpServer::Request& r) {
  Pairs out;
  // Without the request layer's common parameters.
  static const std::set<std::string> common = {"do", "v", "phpp", "phpl", "pvc", "pvb", "platformtype"};
  for (const auto& [k, v] : r.params)
    if (!common.count(k)) out.emplace_back(k, v);
  return out;
}

// The status is opened locally first, because the battle server's fields are taken from that
// record. Each case then sends one request and looks at the newest one of that name on the
// expected server.
TEST_F(TeamServerTest, EachRequestGoesToItsServerWithItsFieldsInOrder) {
  cross().openTeamServerBattleEntrance(status(3));
  TeamServerBattleModel& m = TeamServerBattleModel::getInstance();
  m.getTeamServerBattleStatus([](const Json&) {});
  const std::string homeRoot = home.url("/");
  // Domain carries the home server's root even though these fields travel to the battle server.
  const Pairs battleFields = {{"Uid", "700042"}, {"Domain", homeRoot}, {"Sign", "S1GN-secret"}, {"Time", "1766000000"}};
  // Takes the request's own fields by value and appends the four common ones, so Type comes first,
  // followed by Uid, Domain, Sign and Time.
  auto with = [&](Pairs first) {
    first.insert(first.end(), battleFields.begin(), battleFields.end());
    return first;
  };
  // The call is stored and run only inside the loop, so that the requests can be counted before it
  // goes out. An empty params list means that the request may carry no field of its own.
  struct Case {
    std::function<void()> send;
    FakeHttpServer* server;
    std::string doName;
    Pairs params;
  };
  // The two reward requests share one do name and differ in Type. One address is built with
  // url("/") and the other with url(""), yet both must arrive at the same path.
  const std::vector<Case> cases = {
      {[&] { m.getTeamServerBattleMatchInfos([](const Json&) {}); }, &home, "GetMatchInfos", {}},
      {[&] { m.enterTeamServerBattle(battle.url("/"), [](const Json&) {}); }, &battle, "EnterBattle", battleFields},
      {[&] { m.requestTeamServerBattleRewards(battle.url("/")); }, &battle, "GetRewardList", with({{"Type", "0"}})},
      {[&] { m.requestTSBWinAndLoseRewards(battle.url("")); }, &battle, "GetRewardList", with({{"Type", "1"}})},
      {[&] { m.requestTeamServerBattleVideoData(); }, &battle, "GetVideo", battleFields},
  };
  ASSERT_TRUE(waitSent(home, "GetActStatus"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doName);
    // GetRewardList is sent by two cases. Waiting for one more than the count before sending keeps
    // the second case from being satisfied by the first one's request.
    const size_t before = sent(*c.server, c.doName).size();
    c.send();
    ASSERT_TRUE(waitSent(*c.server, c.doName, before + 1));
    const FakeHttpServer::Request r = sent(*c.server, c.doName).back();
    EXPECT_EQ(r.path, "/crossServerBattle.php");
    EXPECT_EQ(paramsOf(r), c.params);
  }
  // The status goes to the home server, with nothing of the battle server.
  EXPECT_EQ(paramsOf(sent(home, "GetActStatus").front()), Pairs{});
  EXPECT_TRUE(sent(battle, "GetActStatus").empty());
  EXPECT_TRUE(sent(home, "EnterBattle").empty());
}

// The sink goes in before the first call, so the lines of the refused calls and of the one that is
// sent are all collected and searched at the end.
TEST_F(TeamServerTest, BattleServerRequestsNeedARecordAndAnAddressAndTheSignatureIsNeverLogged) {
  std::vector<std::string> logged;
  platform::Log::setEnabled("all");
  platform::Log::setSink([&](platform::Log::Level, const std::string& c, const std::string& m) {
    logged.push_back(c + ": " + m);
  });
  TeamServerBattleModel& m = TeamServerBattleModel::getInstance();
  // No status answer yet: nothing goes out and the player is told.
  m.enterTeamServerBattle(battle.url("/"), [](const Json&) {});
  EXPECT_TRUE(waitFor([&] { return dialogShows(LanConfig::get("teamServerBattleNoServer")); }));
  // A status without a pairing holds no battle server either.
  cross().openTeamServerBattleEntrance(status(1, 0, 10, true));
  // This call gives nothing back to look at; that it stayed silent shows in the total request
  // count further down.
  m.requestTeamServerBattleVideoData();
  // Domains that are not http(s) addresses.
  cross().openTeamServerBattleEntrance(status(3));
  // The record now holds a pairing, so the address alone decides here.
  for (const std::string& domain : {std::string("ftp://127.0.0.1/"), std::string("127.0.0.1"), std::string()})
    m.enterTeamServerBattle(domain, [](const Json&) {});
  // One with https and without its closing slash is an address.
  EXPECT_TRUE(TeamServerBattleModel::battleTarget("https://cross.example/cs", "a.php", Json::object()).has_value());
  // A slash is put between the two, so the cs folder is kept and the file name goes below it.
  EXPECT_EQ(TeamServerBattleModel::battleTarget("https://cross.example/cs", "a.php", Json::object())->url,
            "https://cross.example/cs/a.php");
  // One good request closes the series. A total of exactly one then proves that none of the five
  // calls before it reached the battle server.
  m.enterTeamServerBattle(battle.url("/"), [](const Json&) {});
  ASSERT_TRUE(waitSent(battle, "EnterBattle"));
  // Settling before the count gives a late extra request time to show up.
  settle();
  EXPECT_EQ(battle.requestCount(), 1u);
  // The sink writes into a local vector, so it has to be taken out before that vector goes out of
  // scope.
  platform::Log::setSink(nullptr);
  platform::Log::setEnabled("");
  for (const std::string& line : logged) EXPECT_EQ(line.find("S1GN-secret"), std::string::npos) << line;
}

// The battle server the home server names receives its signature and the
// player's id, and its chat the chat key: it is held to the game server's
// host rule. A server off the allowed hosts (though on this machine) or one
// with user information in its address gets nothing, and the player is
// told; the battle server of the loopback world still works as before.
TEST_F(TeamServerTest, ABattleServerOutsideTheHostRuleGetsNothing) {
  testsupport::FakeTcpServer chatServer;
  card::chat::TeamServerChatController::Hooks chatHooks;
  // The hook reads this variable by reference each time it is asked, so assigning to it moves the
  // chat to another battle server without setting the hooks again.
  std::string named;
  chatHooks.battleServer = [&] {
    return card::chat::TeamServerChatController::BattleServer{named, chatServer.port(), "S1"};
  };
  card::chat::TeamServerChatController::setHooks(chatHooks);
  auto& chat = card::chat::TeamServerChatController::getInstance();
  // Neither the first domain below nor the loopback address matches this pattern, yet loopback is
  // accepted in the second half of the test.
  platform::Settings::instance().set(card::config::TransportRules::kGameServerHosts, "*.game.example");
  std::vector<std::string> refusals;
  platform::Log::setEnabled("all");
  platform::Log::setSink([&](platform::Log::Level, const std::string&, const std::string& m) {
    // The log is open to everything here, so only the refusal lines are kept and counted.
    if (m.find("battle server was refused") != std::string::npos) refusals.push_back(m);
  });
  const std::string port = std::to_string(battle.port());
  // The first names a host off the list. In the second, the allowed-looking name stands before the
  // @ and is therefore user information; the real host comes after it. Both carry the battle
  // server's true port, so a request let through would be counted there.
  for (const std::string& domain :
       {"http://0.0.0.0:" + port + "/", "http://cross.game.example@127.0.0.1:" + port + "/"}) {
    SCOPED_TRACE(domain);
    Json answer = status(3);
    // Only the address is replaced in an otherwise ordinary status, so a refusal can come from
    // nothing else in the record.
    answer["data"]["actTeamInfo"]["actStatus"]["teamInfo"]["BattleServer"]["Domain"] = domain;
    cross().openTeamServerBattleEntrance(answer);
    // Counting starts after the status is taken in. Entering brings one refusal, the rewards and
    // the replays make it three, and the chat adds no line of this kind, since the final count is
    // taken after its connect.
    refusals.clear();
    cross().enterTeamServerBattleAction();
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(dialogShows(LanConfig::get("teamServerBattleNoServer")));
    TeamServerBattleModel::getInstance().requestTeamServerBattleRewards(domain);
    TeamServerBattleModel::getInstance().requestTeamServerBattleVideoData();
    named = domain;
    // The chat controller is shared, so it is closed first and the null check then speaks for this
    // connect alone.
    chat.close();
    chat.connect();
    EXPECT_EQ(chat.client(), nullptr);
    EXPECT_EQ(refusals.size(), 3u) << "the rewards and the replays were refused too";
  }
  platform::Log::setSink(nullptr);
  platform::Log::setEnabled("");
  settle();
  EXPECT_EQ(battle.requestCount(), 0u);
  EXPECT_EQ(chatServer.connectionCount(), 0u);

  // The same steps with the ordinary status go through, which shows that the refusals came from
  // the domains and not from the setup.
  cross().openTeamServerBattleEntrance(status(3));
  cross().enterTeamServerBattleAction();
  EXPECT_TRUE(waitSent(battle, "EnterBattle"));
  named = battle.url("/");
  chat.close();
  chat.connect();
  EXPECT_NE(chat.client(), nullptr);
}

TEST_F(TeamServerTest, TheStatusAnswerOpensTheSignUpPanelByPhase) {
  struct Case {
    int phase, betStatus;
    bool paired;       // pairing, timer, join and bet shown
    bool joinLive;
    int caption;       // 1 or 2
    int bet;           // 0 hidden, 1 live, 2 greyed
    bool betedMark;
    bool timer;        // the countdown runs (from this answer on)
  };
  // With a pairing, bet status 1 leaves the bet button live, 0 greys it, and 2 hides it and shows
  // the mark instead; phase 3 has the first caption and phase 4 the second. The join, caption, bet
  // and mark columns are compared only in paired rows.
  const Case cases[] = {
      {3, 2, true, true, 1, 0, true, true},   {4, 0, true, true, 2, 2, false, true},
      {3, 1, true, true, 1, 1, false, true},  {1, 1, false, false, 1, 0, false, false},
      {2, 1, false, false, 1, 0, false, false}, {5, 1, false, false, 1, 0, false, false},
      {7, 1, false, false, 1, 1, false, false},
  };
  auto& chat = card::chat::TeamServerChatController::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + " bet " + std::to_string(c.betStatus));
    // Drops the screen of the row before, so that what is checked was built from this row's
    // answer.
    cross().dispose();
    // A line is put in beforehand; without it an emptied list could not be told from one that was
    // empty all along.
    chat.lists.arr_msg_all = {"an old line"};
    cross().openTeamServerBattleEntrance(status(c.phase, c.betStatus, 75));
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->signUpShown());
    platform::Sprite* clip = screen()->signUp()->clip();
    auto shown = [&](const char* n) { return TeamServerViewParts::shown(clip, n); };
    const auto* join = TeamServerViewParts::part(clip, "btn_join");
    const auto* bet = TeamServerViewParts::part(clip, "btn_bet");
    EXPECT_EQ(shown("mc_vsIcon"), c.paired);
    EXPECT_EQ(shown("mc_tip"), !c.paired);
    if (c.paired) {
      EXPECT_EQ(shown("btn_join") && !TeamServerViewParts::greyed(join), c.joinLive);
      EXPECT_EQ(shown("mc_count1"), c.caption == 1);
      EXPECT_EQ(shown("mc_count2"), c.caption == 2);
      // Folds the button into the table's code. Visibility is asked first, so a hidden button
      // counts as 0 whether or not it is greyed.
      EXPECT_EQ(!bet->visible() ? 0 : TeamServerViewParts::greyed(bet) ? 2 : 1, c.bet);
      EXPECT_EQ(shown("mc_beted"), c.betedMark);
      // The 75 seconds in the status read as one minute and fifteen.
      EXPECT_EQ(TeamServerViewParts::textOf(clip, "txt_time"), "01:15");
    }
    if (c.phase == 7) { EXPECT_TRUE(TeamServerViewParts::greyed(join)); }
    EXPECT_EQ(cross().timerRunning(), c.timer);
    // Phases 1, 2 and 5 clear the chat lines; in 3, 4 and 7 the old line has to survive.
    const bool emptied = c.phase == 1 || c.phase == 2 || c.phase == 5;
    EXPECT_EQ(chat.lists.arr_msg_all.empty(), emptied);
    // The battle server stays on record in every row, also where no pairing is shown.
    EXPECT_EQ(cross().battleServerHeld(), true);
  }
}

TEST_F(TeamServerTest, PhaseZeroClosesWithItsTipAndKeepsTheRecords) {
  cross().openTeamServerBattleEntrance(status(4));
  ASSERT_TRUE(cross().timerRunning());
  // This answer holds nothing but openStatus 0. Had it replaced the record, phase 4 and the battle
  // server checked below would be gone.
  cross().openTeamServerBattleEntrance(ok(Json{{"actTeamInfo", {{"actStatus", {{"openStatus", 0}}}}}}));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_FALSE(cross().timerRunning());
  EXPECT_TRUE(waitFor([&] { return dialogShows(LanConfig::get("canNotJoinTeamServerBattle")); }));
  EXPECT_EQ(card::teamServerBattle::TeamServerStatus::openStatus(cross().obj), 4);
  EXPECT_TRUE(cross().battleServerHeld());
  // Nothing on screen after a map fight closed it: no over panel either.
  cross().openOverView();
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(TeamServerTest, OneTimerCountsDownToZeroAndTimeAwayComesOff) {
  cross().plusTimes(30);  // no record yet: nothing
  EXPECT_EQ(cross().obj, Json());
  cross().openTeamServerBattleEntrance(status(3, 1, 10));
  // Opened again while the first countdown is running: 5 must take the place of 10, and no second
  // timer may start.
  cross().openTeamServerBattleEntrance(status(3, 1, 5));
  // Three seconds take 5 down to 2; two timers together would have taken off more.
  h.advance(3000);
  // One timer, counting the second answer's value.
  EXPECT_EQ(cross().countDown(), 2);
  // Five seconds with only two left: the value stops at 0 and does not go negative.
  h.advance(5000);
  EXPECT_EQ(cross().countDown(), 0);
  EXPECT_EQ(TeamServerViewParts::textOf(screen()->signUp()->clip(), "txt_time"), "00:00");
  EXPECT_TRUE(cross().timerRunning());
  // The timer keeps ticking at zero, and these further ticks must not send the home server a
  // request.
  const size_t requests = home.requestCount();
  h.advance(3000);
  EXPECT_EQ(home.requestCount(), requests);
  // A phase 5 answer hides the pairing; the timer counts on unseen.
  cross().openTeamServerBattleEntrance(status(5, 1, 40));
  EXPECT_FALSE(TeamServerViewParts::shown(screen()->signUp()->clip(), "mc_teamServer_timer"));
  h.advance(2000);
  EXPECT_EQ(cross().countDown(), 38);
  // Time away is subtracted at once: 38 less 12 is 26. The next call takes off 100 and ends at 0,
  // not at -74.
  cross().plusTimes(12);
  EXPECT_EQ(cross().countDown(), 26);
  cross().plusTimes(100);
  EXPECT_EQ(cross().countDown(), 0);
}

TEST_F(TeamServerTest, TheOverPanelMarksTheServerWithMoreCrystals) {
  auto& map = card::factionBattle::FactionBattleController::getInstance();
  cross().openTeamServerBattleEntrance(status(4));
  struct Case {
    int red, blue;
    bool shown;
    double x;
  };
  // The smaller x goes with more crystals on the right faction's side, the larger with more on the
  // left's. In a tie the mark is hidden and its x is not looked at.
  const Case cases[] = {{100, 300, true, 19.85}, {400, 300, true, 717.55}, {200, 200, false, 0}};
  auto& chat = card::chat::TeamServerChatController::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.red) + ":" + std::to_string(c.blue));
    map.leftFactionStoneNum = c.red;
    map.rightFactionStoneNum = c.blue;
    chat.lists.arr_msg_all = {"a line"};
    cross().openOverView();
    ASSERT_TRUE(screen()->overShown());
    EXPECT_FALSE(screen()->signUpShown());
    platform::DisplayObject* crown = TeamServerViewParts::part(screen()->over(), "mc_success");
    EXPECT_EQ(crown->visible(), c.shown);
    if (c.shown) { EXPECT_DOUBLE_EQ(crown->x(), c.x); }
    // The panel shows the sides swapped: for 100 against 300, txt_stone1 reads 300, the right
    // faction's number, and txt_stone2 reads 100.
    EXPECT_EQ(TeamServerViewParts::textOf(screen()->over(), "txt_stone1"), std::to_string(c.blue));
    EXPECT_EQ(TeamServerViewParts::textOf(screen()->over(), "txt_stone2"), std::to_string(c.red));
    EXPECT_TRUE(chat.lists.arr_msg_all.empty());
  }
  // A later status answer brings the sign-up panel back.
  cross().openTeamServerBattleEntrance(status(4));
  EXPECT_TRUE(screen()->signUpShown());
  EXPECT_FALSE(screen()->overShown());
}

TEST_F(TeamServerTest, TapsOnTheSignUpPanel) {
  // Sets the reply for status requests made later on, as closing the bracket asks the home server
  // for the status again.
  answer("GetActStatus", status(3, 1));
  cross().openTeamServerBattleEntrance(status(3, 1));
  platform::Sprite* clip = screen()->signUp()->clip();
  // Rules, then return closes only the rules; a second return the screen.
  tapName(clip, "btn_rules");
  EXPECT_TRUE(screen()->rules()->visible());
  tapName(clip, "btn_return");
  EXPECT_FALSE(screen()->rules()->visible());
  ASSERT_NE(screen(), nullptr);
  tapName(clip, "btn_return");
  EXPECT_EQ(screen(), nullptr);
  settle(2);
  cross().openTeamServerBattleEntrance(status(3, 1));
  // The return tap closed the screen this pointer belonged to, so the clip is fetched anew from
  // the one just opened. The same is done after the bracket.
  clip = screen()->signUp()->clip();
  // Match details ask the home server for the match infos.
  tapName(clip, "btn_matchDetail");
  EXPECT_TRUE(waitSent(home, "GetMatchInfos"));
  EXPECT_TRUE(waitFor([&] { return screen() && screen()->bracketShown(); }));
  tapName(screen()->bracket(), "btn_close");
  EXPECT_TRUE(waitSent(home, "GetActStatus"));
  ASSERT_TRUE(waitFor([&] { return screen() && screen()->signUpShown(); }));
  clip = screen()->signUp()->clip();
  // Join enters the battle on the battle server and opens the map there.
  answer("EnterBattle", ok(Json{{"joinCamp", "Ash"}, {"campId", 2}}));
  tapName(clip, "btn_join");
  ASSERT_TRUE(waitSent(battle, "EnterBattle"));
  ASSERT_TRUE(waitSent(battle, "GetMapInfo"));
  EXPECT_EQ(card::factionBattle::FactionBattleController::getInstance().fightType,
            card::factionBattle::FactionBattleController::BATTLE_TYPE_TEAM_SERVER);
  EXPECT_TRUE(sent(home, "EnterBattle").empty());
  // The map controller is shared, so the battle that the join tap opened is closed before the
  // sign-up screen comes up again.
  card::factionBattle::FactionBattleController::getInstance().dispose();
  // The screen's own return closes it.
  cross().openTeamServerBattleEntrance(status(3, 1));
  cross().dispose();
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(TeamServerTest, AGreyedBetButtonDoesNothingAndALiveOneOpensBettingOnTheHomeMatch) {
  cross().openTeamServerBattleEntrance(status(4, 0));
  tapName(screen()->signUp()->clip(), "btn_bet");
  // Waits before checking that nothing was sent; an immediate look could miss a request still on
  // its way.
  settle();
  EXPECT_TRUE(sent(home, "GetOdds").empty());
  cross().openTeamServerBattleEntrance(status(4, 1));
  tapName(screen()->signUp()->clip(), "btn_bet");
  ASSERT_TRUE(waitSent(home, "GetOdds"));
  // Type carries the round of the match and BattleId its id, both taken from the status record.
  EXPECT_EQ(sent(home, "GetOdds")[0].param("Type"), "16");
  EXPECT_EQ(sent(home, "GetOdds")[0].param("BattleId"), "31");
  EXPECT_EQ(pour().callId, 0);
}

}  // namespace
}  // namespace teamservertest

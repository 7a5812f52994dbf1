/*
 * Checks what PvpModel sends and what it does with the answers, against the scripted server of
 * PvpTest. A test calls the model, the request reaches the local server, and waitSent holds until
 * it has been counted and nothing is in flight; then the recorded request, the player's cash or
 * the dialog is read. The model is a singleton, so its in-flight flags and zone names are shared
 * state, and a test waits for a request to finish before it looks at the result. Replays take
 * their own road: they have a separate path on the server and are filtered by address before
 * anything is sent.
 */
#include <functional>
#include <map>

#include "PvpFixture.h"
#include "card/model/fight/FightInfo.h"

namespace {

using card::pvp::PvpModel;
using pvptest::FakeHttpServer;
using pvptest::Json;
using pvptest::PvpTest;

class PvpModelTest : public PvpTest {};

// Each request goes to its path with its own parameters; the player-info,
// revenge-list, revenge and zone requests alone carry no pvpNewVersion.
TEST_F(PvpModelTest, EveryRequestGoesToItsPathWithItsParameters) {
  using Params = std::map<std::string, std::string>;
  // One call and the request expected from it. Names in params must be present with exactly that
  // value, names in absent must not be sent at all, and versioned says whether pvpNewVersion goes
  // along.
  struct Case {
    const char* doValue;
    std::function<void(PvpModel&)> call;
    Params params;  // besides pvpNewVersion
    bool versioned;
    // Used where an argument of 0 means leaving the parameter out: a group of 0 sends no GroupId
    // and a price of 0 sends no Cash, rather than sending "0".
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases{
      {"GetProgress", [](PvpModel& m) { m.getProgress(nullptr); }, {}, true, {}},
      {"GetUserInfo", [](PvpModel& m) { m.getUserPvpInfo(); }, {}, false, {}},
      {"ChoiceCard", [](PvpModel& m) { m.choiceCardView(); }, {}, true, {}},
      {"SelectCard", [](PvpModel& m) { m.selectCard(31); }, {{"CardId", "31"}}, true, {}},
      {"ExtraCard", [](PvpModel& m) { m.extraCardReq(); }, {}, true, {}},
      {"DeployCard", [](PvpModel& m) { m.getDeployCards(); }, {}, true, {}},
      {"SaveCardGroup",
       [](PvpModel& m) { m.saveCardGroup("9001_9002", "1_4", 0); },
       {{"UserCardIds", "9001_9002"}, {"RuneIds", "1_4"}},
       true,
       {"GroupId"}},
      {"SaveCardGroup",
       [](PvpModel& m) { m.saveCardGroup("9003", "", 5); },
       {{"UserCardIds", "9003"}, {"RuneIds", ""}, {"GroupId", "5"}},
       true,
       {}},
      {"GetDeploySkill", [](PvpModel& m) { m.getDeploySkills(9001); }, {{"UserCardId", "9001"}}, true, {}},
      {"RefreshSkill", [](PvpModel& m) { m.skillRefresh(9001, 0); }, {{"UserCardId", "9001"}}, true, {"Cash"}},
      {"SaveSkill", [](PvpModel& m) { m.saveSkill(9001, 12); }, {{"UserCardId", "9001"}, {"Skill", "12"}}, true, {}},
      {"EnterHall", [](PvpModel& m) { m.loadCardGroup(); }, {}, true, {}},
      {"SwitchGroup", [](PvpModel& m) { m.switchGroupReq(3); }, {{"GroupId", "3"}}, true, {}},
      {"ResetCard", [](PvpModel& m) { m.resetCardGroup(0); }, {}, true, {}},
      {"BuyBattles", [](PvpModel& m) { m.buyBattles(0); }, {}, true, {}},
      {"GetPlayers", [](PvpModel& m) { m.getPlayers(); }, {}, true, {}},
      {"Fight", [](PvpModel& m) { m.toFight(702); }, {{"Opponent", "702"}}, true, {}},
      {"GetBattleFieldRank",
       [](PvpModel& m) { m.getRanks(16, 4); },
       {{"StartRank", "16"}, {"Amount", "15"}, {"ZoneId", "4"}},
       true,
       {}},
      {"GetMyRanks", [](PvpModel& m) { m.getMyRanks(); }, {{"Amount", "150"}}, true, {"StartRank"}},
      {"GetRankReward", [](PvpModel& m) { m.getRankRewards(); }, {}, true, {}},
      {"GetReports", [](PvpModel& m) { m.getReports(); }, {}, true, {}},
      {"GetRevengeList", [](PvpModel& m) { m.getRevengeList(); }, {}, false, {}},
      {"Revenge", [](PvpModel& m) { m.revenge(711); }, {{"Opponent", "711"}}, false, {}},
      {"GetBattleField", [](PvpModel& m) { m.getBattleField(); }, {}, false, {}},
  };
  // SaveCardGroup stands in the table twice, so its second case has to wait for two requests.
  // Waiting for one would be met by the first case's request.
  std::map<std::string, size_t> seen;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.doValue);
    const size_t n = ++seen[k.doValue];
    k.call(m());
    // Has to be checked before the wait, while the request is still out.
    EXPECT_TRUE(card::dialog::DataLoading::isShown()) << "the busy overlay shows while it is out";
    ASSERT_TRUE(waitSent(k.doValue, n));
    const auto r = sent(k.doValue).back();
    EXPECT_EQ(r.method, "POST");
    for (const auto& [name, value] : k.params) {
      // Presence is checked apart from the value because RuneIds is expected to be sent even when
      // it is empty.
      EXPECT_TRUE(hasParam(r, name)) << name;
      EXPECT_EQ(r.param(name), value) << name;
    }
    // Compares both ways: a versioned request without the parameter fails, and so does an
    // unversioned one that carries it.
    EXPECT_EQ(hasParam(r, "pvpNewVersion"), k.versioned);
    if (k.versioned) {
      EXPECT_EQ(r.param("pvpNewVersion"), "1");
    }
    for (const std::string& name : k.absent) EXPECT_FALSE(hasParam(r, name)) << name;
  }
}

TEST_F(PvpModelTest, TheZoneNamesAreLookedUpOnceAndZoneZeroHasNone) {
  EXPECT_EQ(m().zoneName(0), "");
  EXPECT_EQ(m().zoneName(1), card::config::LanConfig::get("pvpBattleField1"));
  EXPECT_EQ(m().zoneName(6), card::config::LanConfig::get("pvpBattleField6"));
  EXPECT_EQ(m().zoneName(7), "");
  // Read after zone 7 was asked for: seven entries are indexes 0 to 6, so a zone past the end
  // gives an empty name and adds no entry.
  EXPECT_EQ(m().BATTLEFILED_NAME.size(), 7u);
}

// A paid answer takes off the price its own request was sent with, once,
// and never more than the player has; a refused one takes nothing, and a
// second request of a kind is not sent while the first is out.
TEST_F(PvpModelTest, PaidAnswersTakeTheirOwnPriceOnceAndNeverBelowZero) {
  // The figures in these answers are not the price. A refresh sent at price 0 leaves 100 in spite
  // of the Cash of 30, and battles bought at 20 leave 80 in spite of the NextCash of 40.
  answer("RefreshSkill", R"({"status":1,"data":{"Skills":"1_2_3","Cash":30}})");
  answer("BuyBattles", R"({"status":1,"data":{"NextCash":40}})");
  // Cash before, the price handed to the call, and the cash left after it. With 15 in hand and a
  // price of 20 the result is 0, not -5.
  struct Case {
    const char* doValue;
    std::function<void(int)> pay;
    int cash, price, left;
  };
  const std::vector<Case> cases{
      {"RefreshSkill", [this](int p) { m().skillRefresh(9001, p); }, 100, 0, 100},
      {"RefreshSkill", [this](int p) { m().skillRefresh(9001, p); }, 100, 30, 70},
      {"BuyBattles", [this](int p) { m().buyBattles(p); }, 100, 20, 80},
      {"BuyBattles", [this](int p) { m().buyBattles(p); }, 15, 20, 0},
      {"ResetCard", [this](int p) { m().resetCardGroup(p); }, 100, 50, 50},
  };
  std::map<std::string, size_t> count;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.doValue) + " " + std::to_string(k.price));
    vo().Cash = k.cash;
    const size_t n = ++count[k.doValue];
    k.pay(k.price);
    // Tapped again while the first is out: not sent again.
    k.pay(k.price);
    ASSERT_TRUE(waitSent(k.doValue, n));
    // The out flags block a second request of the same kind, so the next case may only start once
    // they are down.
    ASSERT_TRUE(waitFor([&] { return !m().refreshOut() && !m().buyOut() && !m().resetOut(); }));
    // Gives a wrongly sent second request time to reach the server before the requests are
    // counted.
    h.advance(200);
    EXPECT_EQ(sent(k.doValue).size(), n);
    EXPECT_EQ(vo().Cash, k.left);
  }

  // Refused: the filter shows the message, nothing is taken, and the next
  // purchase may go.
  answer("BuyBattles", R"({"status":0,"message":"Not enough cash"})");
  vo().Cash = 100;
  m().buyBattles(20);
  ASSERT_TRUE(waitFor([&] { return !m().buyOut(); }));
  EXPECT_EQ(vo().Cash, 100);
  EXPECT_TRUE(dialogShows("Not enough cash"));
  m().buyBattles(20);
  // Two purchases from the table, the refused one and this one make four. It arrives only if the
  // refusal has lowered the buyOut flag.
  ASSERT_TRUE(waitSent("BuyBattles", 4));
}

// A report's replay is fetched from its own address only when that is the
// game server or a replay host of the settings, over http or https; it
// shows no overlay and sets the fight type before it leaves.
TEST_F(PvpModelTest, AReplayComesOnlyFromTheGameServerOrAReplayHost) {
  server.answer("/game/replay.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"BattleId":"r1"}})"));
  // The hosts are a comma-separated list in which a space after the comma does no harm. An entry
  // may name a port or leave it out.
  platform::Settings::instance().set(PvpModel::REPLAY_HOSTS_SETTING, "replays.example, 127.0.0.2:8080");
  const std::string game = server.url("/game/replay.php?ReportId=1");
  struct Case {
    std::string url;
    bool allowed;
  };
  // Host and port must both match, with letter case ignored in the host. An entry without a port
  // does not cover 8443, and the game server's address inside a query string does not make another
  // host acceptable.
  const std::vector<Case> cases{
      {game, true},
      {"http://127.0.0.1:1/game/replay.php", false},  // another port of this machine
      {"https://replays.example/record/7", true},
      {"http://REPLAYS.example/record/7", true},
      {"http://replays.example:8443/record/7", false},
      {"http://127.0.0.2:8080/r", true},
      {"http://evil.example/?to=" + game, false},
      {"ftp://replays.example/record/7", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const Case& k : cases) EXPECT_EQ(PvpModel::replayAllowed(k.url), k.allowed) << k.url;

  // Reset first, so that the type read after the call is the one getFightData set. It is read
  // before the wait because it must be in place before the answer arrives.
  card::fight::FightInfo::getInstance().type = 0;
  EXPECT_TRUE(m().getFightData(game));
  EXPECT_EQ(card::fight::FightInfo::getInstance().type, card::fight::FightInfo::FIGHT_TYPE_PVP);
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  ASSERT_TRUE(waitFor([&] { return server.requestsTo("/game/replay.php").size() == 1; }));
  EXPECT_EQ(server.requestsTo("/game/replay.php")[0].param("ReportId"), "1");

  EXPECT_FALSE(m().getFightData("http://evil.example/record"));
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("pvpReplayRefused")));
}

}  // namespace

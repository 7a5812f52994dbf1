/*
 * Drives a live duel between player 7 and friend 8 by handing relay packs to handlePack_PvpFight
 * while a fake HTTP server answers the fight script. The full path is an invitation, an accepted
 * outcome, a start answer kept during synchronisation, and a battle state that opens the screen;
 * several tests skip it and start from a record. The hooks collect what the controller sends out.
 * A record played to its end sends a confirmation, and the next turn opens once both sides have
 * confirmed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FightFixture.h"
#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/fight/LiveIdentity.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"

namespace fight_test {
namespace {

using testsupport::FakeHttpServer;

// The player is 7, the friend 8 (the attacker and defender of the fixture);
// 9 is a third player the relay must never take for either side.
const std::string kMe = "7";
const std::string kFriend = "8";
const std::string kStranger = "9";

// A friend-duel record: the fixture's three rounds, undecided unless win is
// given, the given side choosing first.
Json liveRecord(int win = 0, const std::string& first = kMe, bool rounds = true) {
  Json a = loadJson("fight/battle_small.json");
  a["data"]["BattleId"] = "duel-1";
  a["data"]["Win"] = win;
  a["data"]["FirstUid"] = first;
  a["data"]["round"] = 3;
  a["data"]["ExtData"] = Json{{"BonusWin", {"a_5", "b_6"}}, {"BonusLose", {"a_1", "b_2"}}};
  // The round field stays 3 when the rounds are left out, so such a record still names a round to
  // confirm.
  if (!rounds) a["data"]["Battle"] = Json::array();
  return a;
}

Json pack(int type, Json fields) {
  fields["type"] = type;
  return fields;
}

class LiveDuel : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
    server.clearRequests();
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
    FC::Hooks hk = FC::hooks();
    hk.playStatusSynchronization = [this](const std::string& uid, int32_t round) {
      syncs.push_back(uid + ":" + std::to_string(round));
    };
    hk.pvpFightOver = [this](const std::string&) {
      ++overs;
      return overSends;
    };
    hk.fightSynchronization = [this](const std::string& first, const std::string& battle) {
      starts.push_back(first + "/" + battle);
    };
    hk.dealStatusSynchronization = [this](const std::string& uid) {
      deals.push_back(uid);
      return true;
    };
    hk.showInviteWaiting = [this](int type) { waiting = type; };
    hk.hideInviteWaiting = [this] { waiting = 0; };
    hk.invitesChanged = [this](bool any) { badge = any; };
    hk.showMessage = [this](const std::string& text) { messages.push_back(text); };
    FC::setHooks(hk);
    // The bound is static and a test below lowers it to 3, so it is set again for each test.
    FC::maxInvites = 50;
  }
  void TearDown() override {
    fc().manualFightInviteList.clear();
    fc().fightInitDatasCach.reset();
    FightTest::TearDown();
    ria::HttpLoader::release();
  }
  // The "do" of every request to the fight script, in order.
  std::vector<std::string> fightCalls() {
    std::vector<std::string> out;
    for (const auto& r : server.requestsTo("/game/fight.php")) out.push_back(r.param("do"));
    return out;
  }
  bool waitForAnswers() {
    return h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; });
  }
  // Frames until the condition holds, at most limit.
  bool frames(const std::function<bool()>& until, int limit = 3000) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // count of twenty frames between confirmations relies on this.
    for (int i = 0; i < limit; ++i) {
      if (until()) return true;
      h.frame();
    }
    return until();
  }
  // A started duel that has played its record to the end.
  void startAndPlayOut(Json record) {
    fc().initManualPvpFightData(record);
    ASSERT_NE(screen(), nullptr);
    // The first confirmation marks the end of playback. The list must be empty on entry or the
    // wait ends at once, which is why tests that start several battles clear it before each.
    ASSERT_TRUE(frames([this] { return !syncs.empty(); }));
  }

  FakeHttpServer server;
  std::vector<std::string> syncs, starts, deals, messages;
  int overs = 0;
  // What pvpFightOver returns to the controller: false plays the case in which the notice could
  // not be sent.
  bool overSends = true;
  int waiting = 0;
  bool badge = false;
};

TEST(LiveIdentityTest, TheHostComesFromTheRootAsAnAddress) {
  struct Case {
    const char* root;
    const char* host;
  };
  // Letters are lowered, and port and path drop out, so different spellings of one server give the
  // same host. Another scheme, or none, gives no host.
  const Case cases[] = {
      {"http://s1.example.com/", "s1.example.com"},
      {"http://s1.example.com", "s1.example.com"},
      {"https://S1.Example.com:8443/game/", "s1.example.com"},
      {"http://127.0.0.1:5000/game/", "127.0.0.1"},
      {"ftp://s1.example.com/", ""},
      {"s1.example.com", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(card::fight::LiveIdentity::hostOf(c.root), c.host) << c.root;
    // The identity is the host with the id straight after it; without a host it is empty, not the
    // bare id 42.
    EXPECT_EQ(card::fight::LiveIdentity::of(c.root, "42"), *c.host ? std::string(c.host) + "42" : "") << c.root;
  }
}

TEST_F(LiveDuel, ALiveBattleIsSteppedByFramesNotByTheSpeedTimer) {
  fc().initManualPvpFightData(liveRecord());
  ASSERT_NE(screen(), nullptr);
  EXPECT_FALSE(fc().hasTimer());
  EXPECT_TRUE(fc().isPlayerFirstDeal);
  EXPECT_FALSE(screen()->skipShown);
  EXPECT_FALSE(screen()->ownTurnLook);
  EXPECT_TRUE(frames([this] { return !syncs.empty(); }));
}

// The turn rule: the own side chooses on odd last rounds when it chooses
// first, on even ones otherwise.
TEST_F(LiveDuel, TheTurnFollowsTheLastRoundsParity) {
  struct Case {
    bool meFirst;
    int lastRound;
    bool mine;
  };
  // The turn is the player's when choosing first and an odd last round are both true or both
  // false: with the friend first and round 4, both are false, so the player chooses.
  const Case cases[] = {{true, 3, true}, {true, 4, false}, {false, 3, false}, {false, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.meFirst) + " " + std::to_string(c.lastRound));
    Json record = liveRecord(0, c.meFirst ? kMe : kFriend);
    // Only the last round's number changes; the record still holds three rounds. The turn must
    // therefore come from Round and not from how many rounds there are.
    record["data"]["Battle"].back()["Round"] = c.lastRound;
    syncs.clear();
    startAndPlayOut(record);
    // Both sides have to confirm before a turn opens. It opens on a later frame, when dealLoading
    // leaves -1 for 0, the own turn, or 1, the partner's.
    fc().handlePack_PvpFight(pack(1009, {{"uid", kMe}, {"countDown", 0}}));
    fc().handlePack_PvpFight(pack(1009, {{"uid", kFriend}, {"countDown", 0}}));
    ASSERT_TRUE(frames([this] { return screen()->dealLoading != -1; }));
    EXPECT_EQ(screen()->dealLoading, c.mine ? 0 : 1);
    EXPECT_EQ(screen()->ownTurnLook, c.mine);
    EXPECT_EQ(fc().actionStatus == FC::STATE_ACTION_SELECT, c.mine);
    EXPECT_FALSE(fc().ifMePlayFinished);
    fc().resetFight();
  }
}

TEST_F(LiveDuel, PlaybackConfirmationsGoOutEveryTwentyTicksUntilConfirmed) {
  struct Case {
    bool rounds;
    std::vector<std::string> first;
  };
  // A record with rounds is confirmed once, for round 3. An empty one is confirmed for rounds 2
  // and 3, and a repeat sends the whole set again, so the list grows from 1 to 2 entries or from 2
  // to 4.
  const Case cases[] = {{true, {"7:3"}}, {false, {"7:2", "7:3"}}};
  for (const Case& c : cases) {
    syncs.clear();
    startAndPlayOut(liveRecord(0, kMe, c.rounds));
    EXPECT_EQ(syncs, c.first);
    // Nineteen frames after the first send nothing more may go out; the twentieth brings the
    // repeat.
    for (int i = 0; i < 19; ++i) h.frame();
    EXPECT_EQ(syncs.size(), c.first.size());
    h.frame();
    EXPECT_EQ(syncs.size(), 2 * c.first.size());
    // Confirmed: nothing more goes out, however long the other side takes.
    fc().handlePack_PvpFight(pack(1009, {{"uid", kMe}, {"countDown", 0}}));
    for (int i = 0; i < 60; ++i) h.frame();
    EXPECT_EQ(syncs.size(), 2 * c.first.size());
    fc().resetFight();
  }
}

TEST_F(LiveDuel, ForgedRelaysChangeNothing) {
  startAndPlayOut(liveRecord());
  // A third player's confirmation, surrender, status and line.
  fc().handlePack_PvpFight(pack(1009, {{"uid", kStranger}, {"countDown", 0}}));
  fc().handlePack_PvpFight(pack(1013, {{"uid", kStranger}, {"status", 5}}));
  fc().handlePack_PvpFight(pack(1013, {{"uid", kStranger}, {"status", 2}}));
  fc().handlePack_PvpFight(pack(1016, {{"srcuid", kStranger}, {"message", "hi"}}));
  // New rounds only on the partner's word: not a stranger's, not one
  // naming nobody or the player.
  for (const std::string& uid : {kStranger, std::string(), kMe}) fc().handlePack_PvpFight(pack(1011, {{"uid", uid}}));
  fc().handlePack_PvpFight(pack(1011, Json::object()));
  // Another battle's state.
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "other"}, {"status", 0}}));
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "other"}, {"status", 1}}));
  // Work that a pack leaves for the frame step would show within these frames, so the checks cover
  // it too.
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_FALSE(fc().ifOpponentPlayFinished);
  EXPECT_FALSE(screen()->resultShown);
  EXPECT_TRUE(screen()->marks.empty());
  EXPECT_TRUE(fc().chatContainer.empty());
  EXPECT_TRUE(fightCalls().empty());

  // The friend's surrender is taken: the player has won, at once.
  fc().handlePack_PvpFight(pack(1013, {{"uid", kFriend}, {"status", 5}}));
  EXPECT_TRUE(screen()->resultShown);
  EXPECT_TRUE(screen()->resultWin);
  EXPECT_EQ(screen()->marks, std::vector<std::string>{"surrender 8"});
}

TEST_F(LiveDuel, ARelayFloodOfLinesKeepsTheNewestFew) {
  startAndPlayOut(liveRecord());
  fc().chatContainer.clear();
  for (int i = 0; i < 1000; ++i)
    fc().handlePack_PvpFight(pack(1016, {{"srcuid", kFriend}, {"message", "line " + std::to_string(i)}}));
  const size_t kept = fc().chatContainer.size();
  ASSERT_EQ(kept, FC::MAX_CHAT_LINES);
  EXPECT_EQ(platform::toText(fc().chatContainer.back()["message"]), "line 999");
  EXPECT_EQ(platform::toText(fc().chatContainer.front()["message"]), "line " + std::to_string(1000 - kept));
  // A line of the wire's length waits cut to a chat line.
  fc().handlePack_PvpFight(pack(1016, {{"srcuid", kFriend}, {"message", std::string(65535, 'x')}}));
  EXPECT_EQ(platform::toText(fc().chatContainer.back()["message"]),
            std::string(card::chat::markup::kMaxPlayerLineChars, 'x'));
}

// Before the battle starts only the invitation's battle counts: the
// invited side knows it from its kept start answer, the inviter by its
// two players, the player and the partner.
TEST_F(LiveDuel, AnotherBattlesStateNeverStartsOrRestoresTheInvitationsBattle) {
  Json theirs = liveRecord();
  theirs["data"]["BattleId"] = "theirs";
  // The attacker is still 7, so the player does take part in this battle; only the defender, 9 in
  // place of 8, tells it from the invited one. A check for the player alone would accept it.
  theirs["data"]["DefendPlayer"]["Uid"] = kStranger;
  server.answerWith("/game/fight.php", [&](const FakeHttpServer::Request& r) {
    if (r.param("do") == "PvpStart") return FakeHttpServer::Answer::json(liveRecord(0, kFriend).dump());
    if (r.param("battleid") == "duel-1") return FakeHttpServer::Answer::json(liveRecord().dump());
    return FakeHttpServer::Answer::json(theirs.dump());
  });
  // The invited side, holding the start answer of duel-1.
  fc().handlePack_PvpFight(pack(1005, {{"uid1", kFriend}, {"uid2", kMe}, {"status", 1}}));
  ASSERT_TRUE(h.runUntil([this] { return fc().hasSynTimer(); }));
  // Drops the PvpStart call, so that fightCalls shows only what the other battle's states set off.
  server.clearRequests();
  for (int status : {0, 1, 2, 3, 4}) fc().handlePack_PvpFight(pack(1007, {{"battleId", "theirs"}, {"status", status}}));
  ASSERT_TRUE(waitForAnswers());
  EXPECT_EQ(screen(), nullptr);
  EXPECT_TRUE(fightCalls().empty());
  EXPECT_GT(fc().requestFightSynCount, 0) << "still synchronising";
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "duel-1"}, {"status", 3}}));
  ASSERT_NE(screen(), nullptr);
  // The inviter's half needs a client with nothing left from the first: no screen, no battle and,
  // one synchronisation period of 3 s later, no kept start answer.
  fc().resetFight();
  ASSERT_TRUE(h.runUntil([this] { return screen() == nullptr && !fc().hasBattle(); }));
  h.advance(3000);
  EXPECT_FALSE(fc().fightInitDatasCach) << "the synchronisation has ended";

  // The inviter, who learns the battle from the relay: a battle of other
  // players is not taken, the one with the partner is.
  fc().handlePack_PvpFight(pack(1002, {{"time", 0}, {"status", 1}}));
  fc().handlePack_PvpFight(pack(1005, {{"uid1", kMe}, {"uid2", kFriend}, {"status", 1}}));
  for (int status : {0, 1}) fc().handlePack_PvpFight(pack(1007, {{"battleId", "theirs"}, {"status", status}}));
  ASSERT_TRUE(waitForAnswers());
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(waiting, 2) << "still waiting for the start";
  // The inviter holds no start answer, so the record has to be fetched and the screen comes later;
  // the invited side above had it as soon as the pack was handled.
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "duel-1"}, {"status", 0}}));
  ASSERT_TRUE(h.runUntil([this] { return screen() != nullptr; }));
  EXPECT_EQ(fc().fightVo->BattleId, "duel-1");
}

TEST_F(LiveDuel, OnlineStatesMoveTheMarksOfTheSideNamed) {
  struct Case {
    int status;
    std::vector<std::string> marks;
  };
  // The cases run in this order on one screen, and each builds on the marks the last one left:
  // status 1 has to remove the offline mark that 2 set, and 4 the deposit mark that 3 set.
  const Case cases[] = {
      {2, {"offline 8"}}, {1, {}}, {3, {"deposit 8"}}, {4, {}}, {7, {}},
  };
  startAndPlayOut(liveRecord());
  for (const Case& c : cases) {
    fc().handlePack_PvpFight(pack(1013, {{"uid", kFriend}, {"status", c.status}}));
    EXPECT_EQ(screen()->marks, c.marks) << c.status;
  }
}

TEST_F(LiveDuel, TheInvitedSideStartsFromItsKeptAnswerAndSynchronisesTenTimes) {
  server.answerWith("/game/fight.php", [](const FakeHttpServer::Request& r) {
    if (r.param("do") == "PvpStart") return FakeHttpServer::Answer::json(liveRecord(0, kFriend).dump());
    return FakeHttpServer::Answer::json(R"({"status":0})");
  });
  fc().handlePack_PvpFight(pack(1003, {{"time", 30}, {"uid", kFriend}, {"sex", 1}, {"avatar", 0}, {"userName", "B"}}));
  fc().handlePack_PvpFight(pack(1003, {{"time", 30}, {"uid", kFriend}, {"sex", 1}, {"avatar", 0}, {"userName", "B"}}));
  ASSERT_EQ(fc().manualFightInviteList.size(), 2u);  // listed twice, removed together
  // A stranger's outcome is not about this client.
  fc().handlePack_PvpFight(pack(1005, {{"uid1", kFriend}, {"uid2", kStranger}, {"status", 1}}));
  EXPECT_EQ(fc().manualFightInviteList.size(), 2u);
  fc().handlePack_PvpFight(pack(1005, {{"uid1", kFriend}, {"uid2", kMe}, {"status", 1}}));
  EXPECT_TRUE(fc().manualFightInviteList.empty());
  ASSERT_TRUE(h.runUntil([this] { return fc().hasSynTimer(); }));
  const auto sent = server.requestsTo("/game/fight.php");
  ASSERT_EQ(sent.size(), 1u);
  // The outcome named the friend as uid1, the inviter; the start request turns the pair round and
  // puts the player's own id first.
  EXPECT_EQ(sent[0].param("uid1"), kMe);
  EXPECT_EQ(sent[0].param("uid2"), kFriend);
  EXPECT_EQ(waiting, 2);
  EXPECT_EQ(fc().requestFightSynCount, 10);

  // One 1006 every 3 s (the wait for the answer may have seen some go).
  const size_t before = starts.size();
  h.advance(3000);
  ASSERT_EQ(starts.size(), before + 1);
  // The first chooser is taken from the kept answer, where FirstUid is 8.
  EXPECT_EQ(starts.back(), "8/duel-1");
  h.advance(3000 * 2);
  EXPECT_EQ(starts.size(), before + 3);

  // The server says both are in: the kept answer starts the battle.
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "duel-1"}, {"status", 4}}));
  // No wait is needed, since the record is already at hand. Status 4 opens the battle and also
  // marks the friend offline.
  ASSERT_NE(screen(), nullptr);
  EXPECT_FALSE(fc().isPlayerFirstDeal);
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(screen()->marks, std::vector<std::string>{"offline 8"});
  // Two more periods would bring two more sends if the synchronisation were still running; the
  // count has to stay at the three seen above.
  h.advance(3000 * 2);
  EXPECT_EQ(starts.size(), before + 3);
  EXPECT_FALSE(fc().hasSynTimer());
}

TEST_F(LiveDuel, AStartThatOutlivesItsSynchronisationStartsNothing) {
  server.answer("/game/fight.php", FakeHttpServer::Answer::json(liveRecord().dump()));
  fc().handlePack_PvpFight(pack(1005, {{"uid1", kFriend}, {"uid2", kMe}, {"status", 1}}));
  ASSERT_TRUE(h.runUntil([this] { return fc().hasSynTimer(); }));
  h.advance(3000 * 10);
  EXPECT_EQ(starts.size(), 10u);  // at most ten, however the clock moved
  // The ten sends are used up, so the eleventh period sends nothing and ends the synchronisation,
  // dropping both the timer and the kept answer.
  h.advance(3000);
  EXPECT_FALSE(fc().hasSynTimer());
  EXPECT_FALSE(fc().fightInitDatasCach.has_value());
  // The same pack opened the battle for an invited side that still held its answer; with the
  // answer gone, even the right battle id starts nothing.
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "duel-1"}, {"status", 3}}));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(starts.size(), 10u);
}

TEST_F(LiveDuel, TheInvitersOutcomesShowTheirDialogOrMessage) {
  struct Case {
    int status;
    int waitingAfter;
    std::string message;
  };
  // Status and message numbers do not run together: status 2 shows error 3, and status 3 shows
  // error 1. Status 1 moves on to dialog 2, status 2 closes the dialog, and 3 to 6 leave dialog 1
  // up and add a message.
  const Case cases[] = {
      {1, 2, ""},
      {2, 0, "mf_responseInviteError3"},
      {3, 1, "mf_responseInviteError1"},
      {4, 1, "mf_responseInviteError2"},
      {5, 1, "mf_responseInviteError4"},
      {6, 1, "mf_responseInviteError5"},
  };
  for (const Case& c : cases) {
    // The case before may have left dialog 1 up; without this the check after pack 1002 could pass
    // on the old value.
    waiting = 0;
    messages.clear();
    fc().handlePack_PvpFight(pack(1002, {{"time", 0}, {"status", 1}}));
    EXPECT_EQ(waiting, 1);
    fc().handlePack_PvpFight(pack(1005, {{"uid1", kMe}, {"uid2", kFriend}, {"status", c.status}}));
    EXPECT_EQ(waiting, c.waitingAfter) << c.status;
    // The expected text goes through the controller's own lookup, so the test pins the key that
    // was chosen and not its wording.
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{fc()._(c.message)})
        << c.status;
  }
  messages.clear();
  fc().handlePack_PvpFight(pack(1002, {{"time", 0}, {"status", 3}}));
  EXPECT_EQ(messages, std::vector<std::string>{fc()._("mf_responseInviteCode") + "3"});
}

TEST_F(LiveDuel, InvitationsCountDownOncePerLobbySecond) {
  struct Case {
    int time;
    int secondsListed;
  };
  // An invitation is still listed at 0 and leaves on the next update. With time 1 the list shows
  // 1, then 0, and the second update empties it, hence time + 1.
  const Case cases[] = {{0, 1}, {1, 2}, {30, 31}};
  for (const Case& c : cases) {
    fc().addManualFightInvite(pack(1003, {{"time", c.time}, {"uid", kFriend}, {"userName", "B"}}));
    int seconds = 0;
    while (!fc().manualFightInviteList.empty() && seconds < 100) {
      EXPECT_TRUE(fc().manualFightInviteList.front()["time"] == c.time - seconds);
      fc().updateManualFightInvites();
      ++seconds;
      EXPECT_EQ(badge, !fc().manualFightInviteList.empty());
    }
    EXPECT_EQ(seconds, c.secondsListed) << c.time;
  }
  // The list is bounded: a flood keeps the newest.
  FC::maxInvites = 3;
  for (int i = 0; i < 5; ++i) fc().addManualFightInvite(pack(1003, {{"time", 30}, {"uid", std::to_string(i)}}));
  // Uids 0 to 4 went in; 0 and 1 fell out at the front, leaving 2, 3 and 4.
  ASSERT_EQ(fc().manualFightInviteList.size(), 3u);
  EXPECT_EQ(platform::toText(fc().manualFightInviteList.front()["uid"]), "2");
}

TEST_F(LiveDuel, NewRoundsAreFetchedAndTheEndShowsOnlyOnceTheNoticeWentOut) {
  server.answer("/game/fight.php",
                FakeHttpServer::Answer::json(Json{{"status", 1},
                                                  {"data",
                                                   {{"Win", 2},
                                                    {"Battle", Json::array({Json{{"Round", 4},
                                                                                 {"isAttack", false},
                                                                                 {"Opps", Json::array()}}})},
                                                    {"ExtData", Json::object()}}}}
                                                 .dump()));
  // The notice will be reported as not sent, so the battle comes to know its result but must not
  // show it.
  overSends = false;
  startAndPlayOut(liveRecord());
  fc().handlePack_PvpFight(pack(1011, {{"uid", kFriend}}));
  ASSERT_TRUE(waitForAnswers());
  EXPECT_EQ(fightCalls(), std::vector<std::string>{"PvpGetCurrentData"});
  EXPECT_EQ(server.requestsTo("/game/fight.php")[0].param("battleid"), "duel-1");
  EXPECT_EQ(deals, std::vector<std::string>{kMe});
  // The fetched round is added to the three already played: 3 + 1 = 4.
  EXPECT_EQ(fc().fightVo->Battle.size(), 4u);
  ASSERT_TRUE(frames([this] { return overs > 0; }));
  // The notice could not go out: no result.
  EXPECT_FALSE(screen()->resultShown);
  // The outcome is in place though hidden: Win 2 is a loss for the player, who is the attacker.
  EXPECT_TRUE(screen()->hasResult);
  EXPECT_FALSE(screen()->resultWin);
}

TEST_F(LiveDuel, AReconnectClosesTheBattleOnTheEleventhSecondAndRestoresIt) {
  Json restore = liveRecord();
  // Gives the server's answer a card to know it by; finding it in restoredFrom shows that the
  // answer reached the new screen.
  restore["data"]["AttackPlayer"]["StageCards"] = Json::array({Json{{"UUID", "atk_c1"}, {"buff", {3}}}});
  server.answer("/game/fight.php", FakeHttpServer::Answer::json(restore.dump()));
  startAndPlayOut(liveRecord());
  fc().startExitTimer();
  fc().startExitTimer();  // only one runs
  // Ten seconds leave both the battle and the server alone. The second startExitTimer call must
  // not speed up the count, or the battle could close within them.
  h.advance(10000);
  EXPECT_NE(screen(), nullptr);
  EXPECT_TRUE(fightCalls().empty());
  h.advance(1000);
  EXPECT_FALSE(fc().hasExitTimer());
  ASSERT_TRUE(waitForAnswers());
  EXPECT_EQ(fightCalls(), std::vector<std::string>{"PvpReinit"});
  ASSERT_TRUE(h.runUntil([this] { return screen() != nullptr; }));
  EXPECT_EQ(screen()->restoredFrom["AttackPlayer"]["StageCards"][0]["UUID"], "atk_c1");
  EXPECT_EQ(screen()->dealLoading, 1);
}

TEST_F(LiveDuel, ABattleStateStopsTheExitTimerAndRestoresTheHeldBattle) {
  // The answer is decided while the battle on screen is not, so a result shown below can only come
  // from the restore.
  server.answer("/game/fight.php", FakeHttpServer::Answer::json(liveRecord(1).dump()));
  startAndPlayOut(liveRecord());
  fc().startExitTimer();
  fc().handlePack_PvpFight(pack(1007, {{"battleId", "duel-1"}, {"status", 2}}));
  EXPECT_FALSE(fc().hasExitTimer());
  ASSERT_TRUE(waitForAnswers());
  EXPECT_EQ(fightCalls(), std::vector<std::string>{"PvpReinit"});
  // A decided restore shows its result at once: the player was the attacker.
  ASSERT_TRUE(h.runUntil([this] { return screen() && screen()->resultShown; }));
  EXPECT_TRUE(screen()->resultWin);
}

}  // namespace
}  // namespace fight_test

/*
 * Drives the world boss controller through its queue, cooldown and automatic attack on a virtual
 * clock, against a local world that records the requests it gets. A case may first lay its own
 * answers over the default ones, then opens the screen or starts an attack, moves the clock, and
 * checks request counts, controller state, overlay and dialogs. Request counts are cumulative for
 * the current world and begin again at zero whenever startWorld replaces it, while the controller
 * is a shared instance that keeps its state across such a change. Checks that something was not
 * sent first let pending requests finish, so that a late one would be counted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BossFixture.h"
#include "card/chat/ChatSettings.h"
#include "card/controller/chat/ChatController.h"
#include "card/model/fight/FightInfo.h"

namespace {

using namespace bosstest;
using card::fight::FightInfo;

// Adds the steps shared by the cases: joining the queue, letting one poll period pass and
// delivering a pushed word. The counts passed to them are totals since the current world started,
// not increments.
class WorldBossControllerTest : public BossTest {
 protected:
  // The n-th line-up by hand, answered, with the poll started.
  void lineUp(size_t n = 1) {
    // A line-up sets the cooldown and doFightAction refuses while it runs, so a second line-up in
    // the same case would send nothing without this reset.
    BossModel::canLineUpCd = 0;
    boss().doFightAction();
    ASSERT_TRUE(sentAndSettled("LineUp", n));
    ASSERT_TRUE(boss().polling());
    ASSERT_TRUE(queuedOverlay());
  }
  // One poll period later, the status asked and answered. With exact, no
  // other status was asked meanwhile (an automatic attack's next join asks
  // one of its own at once).
  void nextPoll(size_t asked, bool exact = true) {
    // The wait accepts asked or more requests, so it alone would miss a poll that comes too often;
    // the exact comparison below catches that. Passing a total already reached would make the wait
    // return at once.
    h.advance(WorldBossController::kPollMs);
    ASSERT_TRUE(sentAndSettled("GetStatus", asked));
    if (exact) {
      EXPECT_EQ(sent("GetStatus"), asked);
    }
  }
  // The chat's private system word, as the chat server sends it.
  static void systemWord(const std::string& word) {
    // The handler is called directly, so the word takes effect before this returns and callers
    // check the result without waiting. The receiver is the Uid that the fixture's profile gives
    // the player.
    card::chat::ChatController::installServices();
    card::chat::ChatChatPack p;
    p.message_type = card::chat::MESSAGE_TYPE_SYSTEM;
    p.src_uid = card::chat::ChatSettings::systemUid();
    p.src_name = "System";
    p.dst_uid = "500123";
    p.message = word;
    card::chat::ChatController::getInstance().HandlePack_113(p);
  }
};

// Relies on the boss scenario's status sequence 1, 1, 2: the first two polls keep the player
// queued and the third brings the battle.
TEST_F(WorldBossControllerTest, TheQueueIsPolledEveryFiveSecondsUntilTheServerSaysFight) {
  openScreen();
  lineUp();
  EXPECT_EQ(BossModel::canLineUpCd, 60) << "the line-up sets the cooldown";
  EXPECT_TRUE(view()->counterRunning());
  // Status 1, 1: still waiting; nothing before each period is over.
  h.advance(WorldBossController::kPollMs - 100);
  EXPECT_EQ(sent("GetStatus"), 0u);
  ASSERT_TRUE(sentAndSettled("GetStatus", 1)) << "the first poll, 100 ms later";
  nextPoll(2);
  EXPECT_TRUE(boss().polling());
  EXPECT_TRUE(queuedOverlay());
  EXPECT_EQ(sent("Fight"), 0u);
  // Status 2: the poll ends and the battle is asked for.
  nextPoll(3);
  // The status answer only asks for the battle; the overlay stays up until the battle's own answer
  // is handled, so that answer has to be in before the overlay is checked.
  ASSERT_TRUE(sentAndSettled("Fight", 1));
  EXPECT_FALSE(boss().polling());
  EXPECT_FALSE(queuedOverlay()) << "the battle's record takes the overlay down";
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_BOSS);
  // Three full periods give a poll that was still alive three chances to ask again.
  h.advance(3 * WorldBossController::kPollMs);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("GetStatus"), 3u) << "no more polls";
}

TEST_F(WorldBossControllerTest, StatusThreeEndsTheWaitWithoutAFight) {
  // The case's file replaces the scenario's status sequence with one fixed answer. The world has
  // to be replaced before the screen opens, because openScreen counts its GetBoss request in the
  // current world.
  startWorld({{"worldboss.GetStatus.json", R"({"status":1,"data":{"Status":3}})"}});
  openScreen();
  lineUp();
  nextPoll(1);
  EXPECT_FALSE(boss().polling());
  EXPECT_FALSE(queuedOverlay());
  h.advance(2 * WorldBossController::kPollMs);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("Fight"), 0u);
  EXPECT_EQ(sent("GetStatus"), 1u);
}

TEST_F(WorldBossControllerTest, ThePushBossStartsTheFightBeforeThePollSaysSo) {
  // With the status fixed at 1 the poll can never bring the battle, so the Fight request below can
  // only come from the pushed word.
  startWorld({{"worldboss.GetStatus.json", R"({"status":1,"data":{"Status":1}})"}});
  openScreen();
  lineUp();
  nextPoll(1);
  systemWord("boss");
  EXPECT_FALSE(boss().polling());
  ASSERT_TRUE(sentAndSettled("Fight", 1));
  EXPECT_FALSE(queuedOverlay());
  h.advance(2 * WorldBossController::kPollMs);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("GetStatus"), 1u);
}

TEST_F(WorldBossControllerTest, WithTheScreenClosedThePollGoesOnAndStillStartsTheFight) {
  openScreen();
  lineUp();
  // Closing takes the view off the stage but does not destroy it, as the next line still reads it.
  // The poll belongs to the controller, which the fixture updates every frame whether or not its
  // screen is shown.
  boss().closeWorldBossAction();
  EXPECT_EQ(view()->parent(), nullptr);
  nextPoll(1);
  nextPoll(2);
  nextPoll(3);
  ASSERT_TRUE(sentAndSettled("Fight", 1));
}

TEST_F(WorldBossControllerTest, TheFightButtonWaitsOutTheCooldown) {
  openScreen();
  BossModel::canLineUpCd = 1;
  boss().doFightAction();
  EXPECT_TRUE(dialogShows("Line up again when the cool-down is over"));
  // The refusal is checked only after everything pending has finished, so that a line-up sent in
  // spite of the dialog would show up in the count.
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("LineUp"), 0u);
  // The screen's counter takes it to 0 within a second.
  view()->startCount();
  h.advance(1000);
  EXPECT_EQ(BossModel::canLineUpCd, 0);
  EXPECT_EQ(text("txt_time"), "00:00");
  boss().doFightAction();
  ASSERT_TRUE(sentAndSettled("LineUp", 1));
}

// Where a request fails, or the wait is long, the "boss" overlay comes
// down: a queued player is never left behind it.
TEST_F(WorldBossControllerTest, TheQueueOverlayComesDownOnFailureAndAfterALongWait) {
  const char* failure = R"({"status":0,"message":"The boss is resting."})";
  {
    SCOPED_TRACE("the battle's request fails");
    // Each block starts a fresh world, so its counts begin at 1 again, but the screen opened here
    // stays in use for the blocks that follow.
    startWorld({{"worldboss.Fight.json", failure}});
    openScreen();
    lineUp();
    boss().startFight();
    ASSERT_TRUE(sentAndSettled("Fight", 1));
    EXPECT_FALSE(queuedOverlay());
    EXPECT_TRUE(dialogShows("The boss is resting."));
  }
  {
    SCOPED_TRACE("the line-up fails");
    startWorld({{"worldboss.LineUp.json", failure}});
    // The block before lined up and so left a cooldown behind. The request is made directly
    // instead of through lineUp, which insists on a running poll and a raised overlay, and a
    // failed line-up gives no overlay.
    BossModel::canLineUpCd = 0;
    boss().doFightAction();
    ASSERT_TRUE(sentAndSettled("LineUp", 1));
    EXPECT_FALSE(queuedOverlay());
  }
  {
    SCOPED_TRACE("the wait outlasts its bound");
    // A status that stays at 1 neither starts a battle nor ends the wait, so the time limit is the
    // only thing that can take the overlay down.
    startWorld({{"worldboss.GetStatus.json", R"({"status":1,"data":{"Status":1}})"}});
    lineUp();
    h.advance(WorldBossController::kQueueOverlayMs - 1000);
    EXPECT_TRUE(queuedOverlay());
    h.advance(1000);
    EXPECT_FALSE(queuedOverlay());
    EXPECT_TRUE(dialogShows("Your battle starts when your turn comes."));
    EXPECT_TRUE(boss().polling()) << "the turn still comes";
  }
}

// The boss dead or gone: nobody is kept waiting for it.
TEST_F(WorldBossControllerTest, ThePollEndsOnceTheBossIsDeadOrGoneButNotWhenTheScreenCloses) {
  startWorld({{"worldboss.GetStatus.json", R"({"status":1,"data":{"Status":1}})"}});
  openScreen();
  // Events that only change what the player sees or pause the automatic attack keep the place in
  // the queue; those that mean the boss is dead or gone give it up. The overlay has to follow the
  // poll in each case.
  const struct {
    const char* what;
    std::function<void(WorldBossController&)> event;
    bool polls;
  } cases[] = {
      {"the screen closes", [](WorldBossController& c) { c.closeWorldBossAction(); }, true},
      {"the automatic attack pauses", [](WorldBossController& c) { c.stopAutoAttack(); }, true},
      {"an HP push of 0", [](WorldBossController& c) { c.updateHp(0); }, false},
      {"the push bossdie", [](WorldBossController& c) { c.bossDied(); }, false},
      {"the boss flees", [](WorldBossController& c) { c.bossGone(); }, false},
  };
  size_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so the expected number of line-ups grows by one with each.
    lineUp(++n);
    c.event(boss());
    EXPECT_EQ(boss().polling(), c.polls);
    EXPECT_EQ(queuedOverlay(), c.polls);
    // The first two cases leave the poll running. Leaving the queue and handing in a status of 3,
    // the answer that ends the wait, keep it from reaching into the next case.
    boss().leftQueue();
    boss().getStatus(Json{{"data", {{"Status", 3}}}});
  }
}

TEST_F(WorldBossControllerTest, ACooldownPurchaseTakesTheDiamondsSpentAndClearsTheCooldown) {
  openScreen();
  BossModel::canLineUpCd = 61;
  // Cash in the answer is the price, not the new balance: 320 less 20 leaves 300. A price above
  // the balance stops at 0, as with 10 less 50, and a missing or non-numeric price takes nothing.
  // The cooldown is cleared in all four cases.
  const struct {
    int cash;
    Json data;
    int left;
  } cases[] = {{320, {{"Cash", 20}}, 300}, {10, {{"Cash", 50}}, 0}, {320, Json::object(), 320}, {320, {{"Cash", "x"}}, 320}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data.dump());
    vo().Cash = c.cash;
    BossModel::canLineUpCd = 61;
    boss().getBuyTimeResult(Json{{"status", 1}, {"data", c.data}});
    EXPECT_EQ(vo().Cash, c.left);
    EXPECT_EQ(BossModel::canLineUpCd, 0);
  }
  // Through the request: the world's answer names 10.
  vo().Cash = 320;
  boss().clearTimeAction();
  ASSERT_TRUE(sentAndSettled("BuyTime", 1));
  EXPECT_EQ(vo().Cash, 310);
}

// Three paid attacks, each clearing its cooldown (code 1, 10 diamonds):
// three clears, joins and fights, three result lists, then off.
TEST_F(WorldBossControllerTest, ThreeTimesClearsJoinsAndFightsThreeTimesThenStops) {
  openScreen();
  boss().startAutoAttack(WorldBossController::kThreeTimes);
  EXPECT_TRUE(boss().isAutoAttackBoss);
  for (size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // Only the first round is started by hand; the later ones follow from the result of the fight
    // before. Diamonds go 320, 310, 300, 290.
    ASSERT_TRUE(sentAndSettled("AutoLineUp", n));
    EXPECT_EQ(sent("AutoClearCD"), n);
    EXPECT_EQ(vo().Cash, 320 - 10 * static_cast<int>(n));
    EXPECT_EQ(boss().hasRequestNum, 1) << "the entry is accepted";
    // The join asks the status at once; the world's sequence says 1, 1, 2.
    nextPoll(3 * n - 1);
    // Round 1 uses statuses 1 to 3, round 2 uses 4 to 6. The third status of a round starts the
    // fight, whose end may already have begun the next round and asked status 3n + 1, hence the
    // inexact count.
    nextPoll(3 * n, false);
    ASSERT_TRUE(sentAndSettled("AutoFight", n));
    ASSERT_TRUE(sentAndSettled("AutoFightList", n));
    EXPECT_EQ(sent("Fight"), 0u) << "the automatic way, never the player's battle";
  }
  EXPECT_EQ(boss().hasRequestNum, 0);
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_EQ(boss().autoAttackNum, 0);
  EXPECT_EQ(vo().Coins, 15800 + 3 * 300);
  EXPECT_EQ(vo().Exp, 2500);
  ASSERT_NE(panel(), nullptr) << "the result list shows the panel";
  EXPECT_FALSE(panel()->running());
  EXPECT_EQ(boss().datas.size(), 5u) << "two earlier results and three new";
  // Long enough for a fourth round to show itself, which would begin with another AutoClearCD.
  h.advance(3 * WorldBossController::kPollMs);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("AutoClearCD"), 3u);
}

TEST_F(WorldBossControllerTest, TheClearCooldownCodesDecideWhatFollows) {
  // Codes 1 and 2 go on to the join, and only code 1 takes diamonds: 320 less 25 leaves 295. Code
  // 0, code 3, an unknown code and a failed request all end the attack before a join is sent.
  const struct {
    const char* answer;
    bool joins;
    bool on;
    int cash;
  } cases[] = {{R"({"status":1,"code":0})", false, false, 320},
               {R"({"status":1,"code":1,"data":{"Cash":25}})", true, true, 295},
               {R"({"status":1,"code":2})", true, true, 320},
               {R"({"status":1,"code":3})", false, false, 320},
               {R"({"status":1,"code":9})", false, false, 320},
               {R"({"status":0,"message":"No."})", false, false, 320}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // The join is answered with a code that stops the attack, so the cases that do join end there
    // too, with no poll or fight to run into the next case.
    startWorld({{"worldboss.AutoClearCD.json", c.answer},
                {"worldboss.AutoLineUp.json", R"({"status":1,"code":7})"}});
    vo().Cash = 320;
    boss().startAutoAttack(WorldBossController::kFiveTimes);
    ASSERT_TRUE(sentAndSettled("AutoClearCD", 1));
    EXPECT_EQ(sent("AutoLineUp"), c.joins ? 1u : 0u);
    EXPECT_EQ(vo().Cash, c.cash);
    // A join code other than 0 and 1 stops it too.
    EXPECT_FALSE(boss().isAutoAttackBoss);
  }
}

// The join's "ask again" waits 1, 2, 4, 8 and 16 seconds, then gives up.
// Every join answer starts the status poll; here it keeps saying "waiting",
// so no fight cuts the retries short.
TEST_F(WorldBossControllerTest, TheJoinsAskAgainBacksOffThenStopsWithAMessage) {
  startWorld({{"worldboss.AutoLineUp.json", R"({"status":1,"code":0})"},
              {"worldboss.AutoClearCD.json", R"({"status":1,"code":2})"},
              {"worldboss.GetStatus.json", R"({"status":1,"data":{"Status":1}})"}});
  boss().startAutoAttack(WorldBossController::kThreeTimes);
  // Each wait counts from the answer that asks again.
  ASSERT_TRUE(waitFor([&] { return sent("AutoLineUp") >= 1 && boss().joinTries() == 1; }));
  double wait = WorldBossController::kJoinRetryFirstMs;
  for (int n = 2; n <= 1 + WorldBossController::kJoinRetries; ++n) {
    SCOPED_TRACE(n);
    h.advance(wait - 100);
    EXPECT_EQ(sent("AutoLineUp"), static_cast<size_t>(n - 1));
    h.advance(100);
    // After the last retry the attack is switched off instead of waiting again, so that state is
    // what tells that the final answer was handled.
    if (n <= WorldBossController::kJoinRetries)
      ASSERT_TRUE(waitFor([&] { return sent("AutoLineUp") >= size_t(n) && boss().joinTries() == n; }));
    else
      ASSERT_TRUE(waitFor([&] { return sent("AutoLineUp") >= size_t(n) && !boss().isAutoAttackBoss; }));
    wait *= 2;
  }
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_TRUE(dialogShows("The automatic attack has stopped"));
  // Another doubling after 16 seconds would be 32, so 60 seconds would reveal a further retry.
  h.advance(60000);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("AutoLineUp"), 1u + WorldBossController::kJoinRetries);
}

TEST_F(WorldBossControllerTest, EndlessJoinsOnTheTickAfterTheCooldownAndWaitsTheFightsCdAfterEachFight) {
  // A CanFightTime of 0 starts the countdown with nothing left to wait, and the fight's CD of 3
  // sets the wait before the second join.
  startWorld({{"worldboss.GetBoss.json", R"({"status":1,"data":{"CanFightTime":0}})"},
              {"worldboss.AutoFight.json", R"({"status":1,"code":2,"CD":3})"}});
  boss().startEndlessAttack();
  ASSERT_TRUE(sentAndSettled("GetBoss", 1));
  EXPECT_EQ(boss().autoAttackNum, WorldBossController::kEndless);
  EXPECT_TRUE(boss().isAutoAttackBoss);
  EXPECT_TRUE(boss().autoAttackTimerRunning());
  EXPECT_EQ(sent("AutoClearCD"), 0u) << "the endless mode buys nothing";
  h.advance(900);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("AutoLineUp"), 0u);
  h.advance(100);
  ASSERT_TRUE(sentAndSettled("AutoLineUp", 1)) << "a cooldown of 0 joins on the first tick";
  EXPECT_FALSE(boss().autoAttackTimerRunning());
  // The join asked status 1 at once and this is the second; the period after it brings the third,
  // which starts the fight.
  nextPoll(2);
  h.advance(WorldBossController::kPollMs);
  // The countdown counts from the fight's answer.
  ASSERT_TRUE(waitFor([&] { return sent("AutoFight") >= 1 && boss().autoAttackTimerRunning(); }));
  EXPECT_EQ(boss().autoAttackCdTime, 3);
  // CD 3: four ticks to the next join. The wait for the answer moves the
  // virtual clock a frame at a time, so on a busy machine some of those
  // ticks may already have passed: the join comes within four more.
  int ticks = 0;
  // A countdown at 0 joins on its next tick, so 3 runs 3, 2, 1, 0 and joins on the fourth. The
  // limit of 10 ends the loop if no join ever comes.
  while (sent("AutoLineUp") < 2 && ticks < 10) {
    h.advance(1000);
    ++ticks;
    ASSERT_TRUE(settled());
  }
  EXPECT_LE(ticks, 4);
  ASSERT_TRUE(sentAndSettled("AutoLineUp", 2));
  EXPECT_EQ(vo().Coins, 15800) << "code 2 wins nothing";
  // The endless mode has no number of attacks that runs out, so it is ended by hand.
  boss().stopAutoAttack();
}

TEST_F(WorldBossControllerTest, APausedAttacksAcceptedEntryStillFightsTheAutomaticWay) {
  openScreen();
  boss().startAutoAttack(WorldBossController::kFiveTimes);
  ASSERT_TRUE(sentAndSettled("AutoLineUp", 1));
  EXPECT_EQ(boss().hasRequestNum, 1);
  // The attack is off by the time status 2 arrives, yet the entry already accepted, hasRequestNum
  // 1, still leads to AutoFight. Choosing by isAutoAttackBoss alone would send the player's Fight
  // instead.
  boss().stopAutoAttack();
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_TRUE(boss().polling()) << "pausing keeps the poll";
  nextPoll(2);
  nextPoll(3);
  ASSERT_TRUE(sentAndSettled("AutoFight", 1));
  ASSERT_TRUE(sentAndSettled("AutoFightList", 1));
  EXPECT_EQ(boss().hasRequestNum, 0);
  EXPECT_EQ(sent("Fight"), 0u);
  EXPECT_EQ(sent("AutoClearCD"), 1u) << "no next attack";
}

TEST_F(WorldBossControllerTest, AFailedAutomaticFightStopsTheAttackAndFreesTheEntry) {
  startWorld({{"worldboss.AutoFight.json", R"({"status":0,"message":"The boss is gone."})"}});
  openScreen();
  boss().startAutoAttack(WorldBossController::kFiveTimes);
  ASSERT_TRUE(sentAndSettled("AutoLineUp", 1));
  nextPoll(2);
  nextPoll(3);
  ASSERT_TRUE(sentAndSettled("AutoFight", 1));
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_EQ(boss().hasRequestNum, 0);
  EXPECT_TRUE(dialogShows("The boss is gone."));
  // The next fight of the player's own goes the player's way.
  boss().startFight();
  // An entry still marked as open would have sent this battle as AutoFight, so the request also
  // proves that the failure cleared hasRequestNum.
  ASSERT_TRUE(sentAndSettled("Fight", 1));
}

TEST_F(WorldBossControllerTest, ThePushBossdieDuringTheAutomaticAttackStopsItAndShowsTheBossDead) {
  openScreen();
  // An empty result list is enough to bring up the panel. The controller's attack and the panel's
  // running state are started separately below, and the push has to stop both.
  boss().responseAutoAttackWorldBossList(Json{{"fightResultList", Json::array()}});
  ASSERT_NE(panel(), nullptr);
  boss().startAutoAttack(WorldBossController::kFiveTimes);
  panel()->startAutoFight();
  ASSERT_TRUE(sentAndSettled("AutoLineUp", 1));
  systemWord("bossdie");
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_FALSE(panel()->running());
  EXPECT_EQ(title(), WorldBossView::TITLE_DEAD);
  EXPECT_TRUE(boss().getBossDied());
  EXPECT_FALSE(boss().polling());
}

TEST_F(WorldBossControllerTest, TheScreensButtonsAndPushesReachTheController) {
  openScreen();
  EXPECT_EQ(view()->parent(), main);
  EXPECT_TRUE(view()->part("Btn_AutoWorldBoss")->visible()) << "autoBossOpen 1";
  EXPECT_TRUE(card::worldBoss::WorldBossRewardController::getInstance().setFlag) << "the award list took the record";
  tapName(view(), "UI_WorldBoss_FightBtn");
  ASSERT_TRUE(sentAndSettled("LineUp", 1));
  // The line-up just made leaves the player waiting in the queue, so the queue is left before the
  // next button is tried.
  boss().leftQueue();
  tapName(view(), "Btn_AutoWorldBoss");
  ASSERT_TRUE(sentAndSettled("AutoFightList", 1));
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->parent(), view());
  tapName(panel(), "btn_return");
  // The first GetBoss came from opening the screen; returning from the panel asks for the boss
  // data again.
  ASSERT_TRUE(sentAndSettled("GetBoss", 2)) << "leaving the panel shows the screen again";
  EXPECT_EQ(panel(), nullptr);
  tapName(view(), "UI_WorldBoss_Rank_Btn");
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("worldboss", "GetRanks").size() == 1; }));
  ASSERT_TRUE(settled());
  boss().closeWorldBossAction();
  // The HP push: a whole number goes to the screen, anything else is dropped.
  card::chat::ChatController::installServices();
  auto push = [](const std::string& text) {
    card::chat::ChatChannelPack p;
    p.message_type = 104;
    p.src_uid = card::chat::ChatSettings::systemUid();
    p.src_name = "System";
    p.channel_name = "chat_world";
    p.message = text;
    card::chat::ChatController::getInstance().HandlePack_112(p);
  };
  push("70000");
  // The screen was closed before the push, so the HP value is kept up to date without it being on
  // the stage.
  EXPECT_EQ(BossHpView::currentHp(), 70000);
  // Signs, fractions, letters and leading spaces are refused, as is a run of twenty nines, which
  // does not fit in 64 bits. A refused push leaves the last good value, 70000, in place.
  for (const char* bad : {"-5", "12.5", "abc", "", " 7", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    push(bad);
    EXPECT_EQ(BossHpView::currentHp(), 70000);
  }
  // The lobby hides its button only once the boss is gone or dead.
  EXPECT_FALSE(boss().getBossDied());
}

}  // namespace

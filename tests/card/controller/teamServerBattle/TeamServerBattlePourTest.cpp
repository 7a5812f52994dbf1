/*
 * Tests betting on one match, from the first odds answer through the stake popup to the list of
 * the player's own bets. Opening asks the home server for the odds; the first answer puts the
 * screen on the main clip and starts a poll, which runs until betting is closed. Closing leads
 * back to the bracket or to the sign-up panel, depending on the origin given at opening. Taps,
 * answers and the clock all work on the same shared controllers and profile, so the helpers wait
 * for one step to finish before the next begins.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "TeamServerFixture.h"
#include "card/config/LanConfig.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/teamServerBattle/TeamServerBattlePourView.h"
#include "card/view/teamServerBattle/TeamServerMyPourView.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/display/TextField.h"

namespace teamservertest {
namespace {

using card::config::LanConfig;
using card::teamServerBattle::MatchVo;
using card::teamServerBattle::TeamServerBattlePourView;
using card::teamServerBattle::TeamServerViewParts;

// Adds a fixed match and helpers to the common fixture. open and closeToBracket return only once
// the screen can take taps or the way back is complete, which lets a test open betting several
// times in a row.
class TeamServerPourTest : public TeamServerTest {
 protected:
  // Its BattleId is what the requests checked below must carry.
  MatchVo match() {
    return MatchVo::from(Json{{"BattleId", "31"},
                              {"BlueTeam", {{"Server", "7"}, {"ServerName", "Ash"}}},
                              {"RedTeam", {{"Server", "12"}, {"ServerName", "Oak"}}}});
  }
  // Null once betting is closed, so it is asked for anew at each use instead of being kept.
  TeamServerBattlePourView* view() { return pour().pourView(); }
  // A view that exists but has not yet been put on the main clip does not count.
  bool onScreen() { return view() && view()->parent() == main; }
  // Opens betting and waits for the first odds answer to show it, with no
  // loading cover left over it (a tap would land on the cover).
  void open(int betType, const std::string& round = "8", int origin = 1) {
    // Origin 1 leads back to the bracket on closing, 0 to the sign-up panel's status.
    pour().openPourView(match(), betType, round, origin);
    ASSERT_TRUE(waitFor([&] { return onScreen() && !card::dialog::DataLoading::isShown(); }));
  }
  // Closes betting opened from the bracket and waits for the way back: the
  // bracket's answer in and the cross-server screen on the main clip, with
  // no answer left on its way. A screen opened sooner could have its first
  // odds come in ahead of that answer, in the same frame: the cross-server
  // screen the answer makes would then go over the betting screen and take
  // its first tap.
  void closeToBracket() {
    pour().closePourViewAction();
    ASSERT_TRUE(waitFor([&] {
      return screen() && screen()->parent() == main && screen()->bracketShown() && !runtime().networkBusy();
    }));
  }
  void type(const std::string& digits) {
    // Sets the whole text in one go, so an empty string clears the input.
    dynamic_cast<platform::TextField*>(TeamServerViewParts::part(view()->popup(), "txt_input"))->setText(digits);
  }
  void closeTips() {
    // Runs from the top child down: when a closed tip leaves the main clip, the children below it
    // keep their indexes and none is skipped.
    for (int i = main->numChildren() - 1; i >= 0; --i)
      if (auto* tip = dynamic_cast<card::dialog::TipView*>(main->getChildAt(i)))
        card::dialog::DialogController::getInstance().tipclickAction(tip);
    settle(3);
  }
  // What the stage holds, top last (a failed tap says what took it).
  std::string layers() {
    std::string out;
    for (int i = 0; i < stage().numChildren(); ++i) {
      out += "\nstage: " + stage().getChildAt(i)->name() + (stage().getChildAt(i)->visible() ? "" : " (hidden)");
      // Goes one level below the stage and no deeper. typeid on the dereferenced child names its
      // run-time class, not the declared one.
      if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(stage().getChildAt(i)))
        for (int j = 0; j < c->numChildren(); ++j)
          out += "\n  " + c->getChildAt(j)->name() + " " + typeid(*c->getChildAt(j)).name() +
                 (c->getChildAt(j)->visible() ? "" : " (hidden)");
    }
    return out;
  }
  std::string input() { return TeamServerViewParts::textOf(view()->popup(), "txt_input"); }
};

TEST_F(TeamServerPourTest, TheFirstOddsAnswerShowsTheScreenAndStartsThePollAtItsPaceNeverFasterThanASecond) {
  // The server gives seconds and the poll works in milliseconds, so 3 becomes 3000.
  EXPECT_DOUBLE_EQ(TeamServerBattlePour::pollInterval(Json(3)), 3000);
  // Zero, a negative number, null, text and a fraction all end at the floor of 1000; 0.2 alone
  // would have meant 200.
  for (const Json& fast : {Json(0), Json(-4), Json(), Json("x"), Json(0.2)})
    EXPECT_DOUBLE_EQ(TeamServerBattlePour::pollInterval(fast), 1000) << fast.dump();
  answer("GetOdds", ok(Json{{"odds", "1.5:2"}, {"isBet", 0}, {"betMoney", "300:900"}, {"refreshTime", 3}}));
  // Called directly and not through open(), which would wait past the moment before the answer
  // that is checked next.
  pour().openPourView(match(), 1, "8", 1);
  EXPECT_FALSE(onScreen());  // not before the answer
  ASSERT_TRUE(waitFor([&] { return onScreen(); }));
  EXPECT_TRUE(pour().polling());
  EXPECT_DOUBLE_EQ(pour().pollDelay(), 3000);
  // Type carries the round given at opening. A request without fields turns into null here and
  // fails the comparison below.
  const Json first = sent(home, "GetOdds")[0].params.empty() ? Json() : Json(sent(home, "GetOdds")[0].param("Type"));
  EXPECT_EQ(first, Json("8"));
  EXPECT_EQ(sent(home, "GetOdds")[0].param("BattleId"), "31");
  // Polls at three seconds; a later answer with another refreshTime
  // changes nothing.
  answer("GetOdds", ok(Json{{"odds", "1.5:2"}, {"refreshTime", 0}}));
  // Counting starts at 2 because opening already made the first request. Each three seconds must
  // add one more, although the later answers give a refreshTime of 0.
  for (size_t n = 2; n <= 4; ++n) {
    h.advance(3000);
    ASSERT_TRUE(waitSent(home, "GetOdds", n));
    settle(3);
  }
  EXPECT_DOUBLE_EQ(pour().pollDelay(), 3000);
  // Closing stops it, and the bracket comes back (origin 1).
  pour().closePourViewAction();
  EXPECT_EQ(view(), nullptr);
  EXPECT_FALSE(pour().polling());
  EXPECT_TRUE(waitSent(home, "GetMatchInfos"));
  // Taken after closing; ten seconds are more than three poll intervals, so a poll still running
  // would raise the count.
  const size_t polls = sent(home, "GetOdds").size();
  h.advance(10000);
  settle();
  EXPECT_EQ(sent(home, "GetOdds").size(), polls);
}

TEST_F(TeamServerPourTest, OddsBySideAndBetButtonsGoneForTheScreensLife) {
  struct Case {
    std::string odds;
    bool left, right;
    std::string leftText, rightText;
  };
  // The odds are read as left:right and each side is shown as 1 to its rate. In "0:2.5" the zero
  // hides the left side and the right one reads 1:2.5; text that holds no such pair hides both.
  const Case cases[] = {{"0:2.5", false, true, "", "1:2.5"},
                        {"1.8:1.2", true, true, "1:1.8", "1:1.2"},
                        {"garbled", false, false, "", ""},
                        {"", false, false, "", ""}};
  // A refreshTime of a minute keeps the poll from bringing its own answer between the direct calls
  // below.
  answer("GetOdds", ok(Json{{"odds", "0:0"}, {"refreshTime", 60}}));
  open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.odds);
    // Handed the bare data, without the ok() wrapping that the server's answers have.
    pour().getOddsRes(Json{{"odds", c.odds}, {"isBet", 0}, {"betMoney", "12:34"}});
    platform::Sprite* p = view()->panel();
    EXPECT_EQ(TeamServerViewParts::shown(p, "txt_leftRate"), c.left);
    EXPECT_EQ(TeamServerViewParts::shown(p, "mc_rate1"), c.left);
    EXPECT_EQ(TeamServerViewParts::shown(p, "txt_rightRate"), c.right);
    if (c.left) { EXPECT_EQ(TeamServerViewParts::textOf(p, "txt_leftRate"), c.leftText); }
    if (c.right) { EXPECT_EQ(TeamServerViewParts::textOf(p, "txt_rightRate"), c.rightText); }
    // betMoney is split the same way, and its two sums appear even where the odds cannot be read.
    EXPECT_EQ(TeamServerViewParts::textOf(p, "txt_leftReward"), "12");
    EXPECT_EQ(TeamServerViewParts::textOf(p, "txt_rightReward"), "34");
    EXPECT_TRUE(TeamServerViewParts::shown(p, "btn_leftPour"));
  }
  // Once an answer says that a bet was made, the buttons go, and a later isBet of 0 does not bring
  // them back.
  pour().getOddsRes(Json{{"odds", "1:1"}, {"isBet", 1}});
  pour().getOddsRes(Json{{"odds", "1:1"}, {"isBet", 0}});
  EXPECT_FALSE(TeamServerViewParts::shown(view()->panel(), "btn_leftPour"));
  EXPECT_FALSE(TeamServerViewParts::shown(view()->panel(), "btn_rightPour"));
}

TEST_F(TeamServerPourTest, TheStakePopupStepsCapsAndChecksInItsOrder) {
  struct Case {
    int type;
    int balance;
    std::string typed;
    std::string tip;  // empty: the bet is sent
  };
  // The balance is checked before the cap: 6000 with 4000 in cash is over both and gets the
  // balance tip, while with 10000 it is only over the cap of 5000. Coins are capped at 1000000, so
  // one more is refused. Nothing and zero share a tip, and staking exactly the whole balance is
  // allowed.
  const Case cases[] = {
      {1, 10000, "6000", "ts_pourOutOfMax"}, {1, 4000, "6000", "ts_pourOutOfValue"},
      {2, 2000000, "1000001", "ts_pourOutOfMax"}, {1, 4000, "", "ts_pourNothing"},
      {1, 4000, "0", "ts_pourNothing"}, {1, 4000, "4000", ""}, {2, 50000, "20000", ""},
  };
  answer("GetOdds", ok(Json{{"odds", "1:1"}, {"refreshTime", 60}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.typed);
    // The other currency is set to zero, so a check against the wrong balance would show.
    vo().Cash = c.type == 1 ? c.balance : 0;
    vo().Coins = c.type == 2 ? c.balance : 0;
    open(c.type);
    tapName(view()->panel(), "btn_rightPour");
    ASSERT_TRUE(view()->popupOpen()) << layers();
    // The right side is 2 here, and the same number goes out as BetSide.
    EXPECT_EQ(view()->slide(), 2);
    type(c.typed);
    // Earlier rows may have sent bets already, so both outcomes are measured against this count.
    const size_t bets = sent(home, "Bet").size();
    tapName(view()->popup(), "btn_confirm");
    if (c.tip.empty()) {
      EXPECT_FALSE(view()->popupOpen());
      ASSERT_TRUE(waitSent(home, "Bet", bets + 1));
      const auto r = sent(home, "Bet").back();
      EXPECT_EQ(r.param("Money"), c.typed);
      EXPECT_EQ(r.param("BetSide"), "2");
      EXPECT_EQ(r.param("Type"), "8");
      EXPECT_EQ(r.param("BattleId"), "31");
      // The answer lands on this screen before the next one opens.
      const int32_t left = c.balance - std::stoi(c.typed);
      ASSERT_TRUE(waitFor([&] { return (c.type == 1 ? vo().Cash : vo().Coins) == left; }));
      settle();
    } else {
      // A refused stake leaves the popup open, while an accepted one closes it.
      EXPECT_TRUE(view()->popupOpen());
      EXPECT_TRUE(waitFor([&] { return dialogShows(LanConfig::get(c.tip)); }));
      settle();
      EXPECT_EQ(sent(home, "Bet").size(), bets);
    }
    // Tips lie on the main clip and would still be there for the next row.
    closeTips();
    closeToBracket();
  }
}

TEST_F(TeamServerPourTest, PlusAndMaxByCurrency) {
  answer("GetOdds", ok(Json{{"odds", "1:1"}, {"refreshTime", 60}}));
  struct Case {
    int type, balance;
    std::string afterPlusTwice, afterMax;
  };
  // One plus adds 10000 coins or 100 cash, so two from an empty input give 20000 or 200. Max takes
  // the smaller of balance and cap: 3200 in cash stays 3200, 9000 becomes 5000, and 2000000 coins
  // become 1000000.
  const Case cases[] = {{2, 2000000, "20000", "1000000"}, {1, 3200, "200", "3200"}, {1, 9000, "200", "5000"}};
  for (const Case& c : cases) {
    vo().Cash = c.type == 1 ? c.balance : 0;
    vo().Coins = c.type == 2 ? c.balance : 0;
    open(c.type);
    tapName(view()->panel(), "btn_leftPour");
    // The input is emptied first so that the two steps count from nothing.
    type("");
    tapName(view()->popup(), "btn_plus");
    tapName(view()->popup(), "btn_plus");
    EXPECT_EQ(input(), c.afterPlusTwice);
    tapName(view()->popup(), "btn_max");
    EXPECT_EQ(input(), c.afterMax);
    // Cancel keeps the value for the next opening; the panel takes taps again.
    tapName(view()->popup(), "btn_cancel");
    EXPECT_FALSE(view()->popupOpen());
    tapName(view()->panel(), "btn_leftPour");
    EXPECT_EQ(input(), c.afterMax);
    const bool cash = c.type == 1;
    EXPECT_EQ(TeamServerViewParts::shown(view()->popup(), "mc_cash"), cash);
    EXPECT_EQ(TeamServerViewParts::shown(view()->panel(), "mc_leftCoin"), !cash);
    closeToBracket();
  }
}

TEST_F(TeamServerPourTest, ABetComesOffTheProfileHidesTheButtonsAndAsksForTheOddsAndTheProfile) {
  answer("GetOdds", ok(Json{{"odds", "1:1"}, {"refreshTime", 60}}));
  vo().Cash = 4000;
  open(1, "4", 0);
  tapName(view()->panel(), "btn_leftPour");
  type("1500");
  // Opening has already asked for the odds, so the request that follows the bet must come on top
  // of this count. With a refreshTime of 60, the poll is not what brings it.
  const size_t odds = sent(home, "GetOdds").size();
  tapName(view()->popup(), "btn_confirm");
  // The stake comes off once the bet is answered: 4000 less 1500 leaves 2500.
  ASSERT_TRUE(waitFor([&] { return vo().Cash == 2500; }));
  EXPECT_EQ(TeamServerViewParts::textOf(view()->panel(), "txt_cash"), "2500");
  EXPECT_FALSE(TeamServerViewParts::shown(view()->panel(), "btn_leftPour"));
  EXPECT_TRUE(waitSent(home, "GetOdds", odds + 1));
  EXPECT_TRUE(waitFor([&] { return !home.requestsTo("/user.php").empty(); }));
  // Back to the sign-up panel's status (origin 0).
  pour().closePourViewAction();
  EXPECT_TRUE(waitSent(home, "GetActStatus"));
}

TEST_F(TeamServerPourTest, MyBetsListEachBetWithItsResultMark) {
  answer("GetOdds", ok(Json{{"odds", "1:1"}, {"refreshTime", 60}}));
  // The second and third bets carry only a time and a result, and must still get rows of their
  // own.
  answer("GetBetInfo", ok(Json::array({{{"battleTime", "12-01 20:00"}, {"battleInfo", "7 Ash vs 12 Oak"},
                                        {"betMoney", 500}, {"betSide", "Ash"}, {"result", 1}},
                                       {{"battleTime", "12-02"}, {"result", 2}},
                                       {{"battleTime", "12-03"}, {"result", 0}}})));
  open(2);
  tapName(view()->panel(), "btn_myPour");
  ASSERT_TRUE(waitFor([&] { return pour().myPourView() && pour().myPourView()->parent(); }));
  const auto& rows = pour().myPourView()->list()->currentItems;
  ASSERT_EQ(rows.size(), 3u);
  auto* first = dynamic_cast<platform::DisplayObjectContainer*>(rows[0]);
  EXPECT_EQ(TeamServerViewParts::textOf(first, "txt_detail"), "7 Ash vs 12 Oak");
  EXPECT_EQ(TeamServerViewParts::textOf(first, "txt_gold"), "500");
  // Result 1 shows frame2 and result 2 shows frame1, so the numbers are crossed; with 0 the whole
  // mark is hidden.
  EXPECT_TRUE(TeamServerViewParts::shown(first, "frame2"));
  EXPECT_FALSE(TeamServerViewParts::shown(first, "frame1"));
  EXPECT_TRUE(TeamServerViewParts::shown(dynamic_cast<platform::DisplayObjectContainer*>(rows[1]), "frame1"));
  EXPECT_FALSE(TeamServerViewParts::shown(dynamic_cast<platform::DisplayObjectContainer*>(rows[2]), "mc_result"));
  tapName(pour().myPourView(), "btn_returnBtn");
  EXPECT_EQ(pour().myPourView(), nullptr);
  // Leaving the list does not close betting, whose poll goes on underneath.
  EXPECT_TRUE(pour().polling());
}

}  // namespace
}  // namespace teamservertest

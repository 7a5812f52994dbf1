#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FightFixture.h"

namespace fight_test {
namespace {

// One long round of actions that close at once: the tick counter is never
// reset, so it counts every tick of the clock.
Json longRound() {
  Json a = loadJson("fight/battle_small.json");
  Json opps = Json::array();
  for (int i = 0; i < 2000; ++i)
    opps.push_back(Json{{"UUID", ""}, {"Opp", 1023}, {"Target", {"atk_c1"}}, {"Value", 1}});
  a["data"]["Battle"] = Json::array({Json{{"Round", 1}, {"isAttack", true}, {"Opps", opps}}});
  return a;
}

class Clock : public FightTest {};

TEST_F(Clock, EachSpeedTicksAtItsRate) {
  const int perSecond[] = {30, 60, 120};
  for (int idx = 0; idx < 3; ++idx) {
    SCOPED_TRACE(idx);
    TearDown();
    SetUp();
    fc().currentSpeedIdx = idx;
    fc().initFightData(longRound());
    EXPECT_DOUBLE_EQ(fc().tickDelay(), 1000.0 / perSecond[idx]);
    const int before = fc().count;
    h.advance(1000);
    EXPECT_NEAR(fc().count - before, perSecond[idx], 1);
  }
}

TEST_F(Clock, APausedTickChangesNothing) {
  fc().initFightData(longRound());
  h.advance(200);
  fc().isPause = true;
  const int count = fc().count, round = fc().roundStatus, action = fc().actionStatus, idx = fc().actionIdx;
  const size_t logged = screen()->log().size();
  h.advance(1000);
  EXPECT_EQ(fc().count, count);
  EXPECT_EQ(fc().roundStatus, round);
  EXPECT_EQ(fc().actionStatus, action);
  EXPECT_EQ(fc().actionIdx, idx);
  EXPECT_EQ(screen()->log().size(), logged);
  // The paused steps are lost, not made up; playback goes on where it stood.
  fc().isPause = false;
  h.advance(1000);
  EXPECT_NEAR(fc().count - count, 30, 1);
}

TEST_F(Clock, TheSpeedStepsRoundAndSurvivesTheBattle) {
  fc().initFightData(longRound());
  EXPECT_EQ(fc().currentSpeedIdx, 0);
  fc().nextSpeed();
  fc().nextSpeed();
  EXPECT_EQ(fc().currentSpeedIdx, 2);
  int before = fc().count;
  h.advance(1000);
  EXPECT_NEAR(fc().count - before, 120, 2);  // the running timer took the new delay
  fc().nextSpeed();
  EXPECT_EQ(fc().currentSpeedIdx, 0);
  fc().nextSpeed();
  fc().nextSpeed();

  // Leaving stops the clock; the next battle ticks at 3 X from its start.
  fc().skipToResult();
  screen()->tapResult();
  EXPECT_FALSE(fc().hasTimer());
  fc().initFightData(longRound());
  EXPECT_TRUE(fc().hasTimer());
  EXPECT_EQ(fc().currentSpeedIdx, 2);
  before = fc().count;
  h.advance(1000);
  EXPECT_NEAR(fc().count - before, 120, 2);
}

TEST_F(Clock, TheDeviceTableDecidesTheSpeedControl) {
  struct Case {
    const char* os;
    bool allowed;
  };
  const Case cases[] = {
      {"Linux 6.1.0 x86_64", true}, {"iPhone OS 6 iPhone3,1", false}, {"iPad1,1", false}, {"iPad4,5", true},
      {"Android kernel 3.4", true}, {"x86_64 iPhone3,1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    EXPECT_EQ(FC::speedAllowedFor(c.os), c.allowed);
  }
}

}  // namespace
}  // namespace fight_test

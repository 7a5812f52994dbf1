/*
 * Exercises timers, timeouts, intervals and easing curves. The TimerTest cases run on virtual
 * time: callbacks come due only while h.advance moves the clock, so their times can be compared
 * exactly and nothing really waits. The exit test builds its own Runtime in a child process
 * instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Clock.h"
#include "platform/time/Easing.h"
#include "platform/time/Timer.h"
#include "support/Harness.h"

using namespace platform;

class TimerTest : public testsupport::VirtualTest {};

TEST_F(TimerTest, FiresAtItsDueTimesAndCompletes) {
  Timer t(250, 3);
  std::vector<double> at;
  bool complete = false;
  t.addEventListener(TimerEvent::TIMER, [&](Event&) { at.push_back(runtime().now()); });
  t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { complete = true; });
  double start = runtime().now();
  t.start();
  // A delay of 250 with 3 repeats gives ticks at 250, 500 and 750; going on to 1000 leaves room
  // for a fourth, which must not come.
  h.advance(1000);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_DOUBLE_EQ(at[0] - start, 250);
  EXPECT_DOUBLE_EQ(at[2] - start, 750);
  EXPECT_TRUE(complete);
  EXPECT_FALSE(t.running());
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
}

TEST_F(TimerTest, StopInsideItsOwnTickWinsAndTimeoutsRunOnce) {
  // Without a repeat count this would tick ten times in 1000, so ending at 2 shows that stop takes
  // effect from inside the handler.
  Timer t(100);
  int ticks = 0;
  t.addEventListener(TimerEvent::TIMER, [&](Event&) {
    if (++ticks == 2) t.stop();
  });
  t.start();
  h.advance(1000);
  EXPECT_EQ(ticks, 2);

  int once = 0, repeat = 0;
  setTimeout([&] { ++once; }, 50);
  uint64_t iv = setInterval([&] { ++repeat; }, 100);
  // Adds 100 rather than 1, so a cancelled timeout that still ran could not be mistaken for the
  // first one running twice.
  uint64_t cancelled = setTimeout([&] { once += 100; }, 70);
  clearTimeout(cancelled);
  // The interval fires at 100, 200, 300 and 400 within these 450; the 500 after clearInterval must
  // add nothing.
  h.advance(450);
  clearInterval(iv);
  h.advance(500);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeat, 4);
}

TEST_F(TimerTest, AFailingHandlerIsReportedAndTheLoopGoesOn) {
  std::vector<std::string> reported;
  EventDispatcher::setUncaughtHandler([&](const std::string& what) { reported.push_back(what); });
  int later = 0;
  setTimeout([] { throw std::runtime_error("boom"); }, 10);
  setTimeout([&] { ++later; }, 20);
  h.advance(100);
  // The handler refers to a local vector, so it has to be removed before the test returns.
  EventDispatcher::setUncaughtHandler(nullptr);
  EXPECT_EQ(reported, (std::vector<std::string>{"boom"}));
  EXPECT_EQ(later, 1);
}

// A Runtime kept in a static (as the fuzz programs keep theirs) is made
// before the first timeout and so goes after everything made later: it
// still clears a timeout left pending at exit without touching freed memory
// (the sanitizer ends the child otherwise).
TEST(TimerAtExit, ARuntimeKeptInAStaticClearsAPendingTimeoutAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static Runtime runtime(std::make_unique<VirtualClock>(0));
        setTimeout([] {}, 1000);
        setInterval([] {}, 500);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Easing, EndsAndShapes) {
  // Steps through the enum by number, which relies on its values being contiguous from Linear to
  // BounceInOut.
  for (int e = int(Ease::Linear); e <= int(Ease::BounceInOut); ++e) {
    EXPECT_NEAR(applyEase(Ease(e), 0), 0, 1e-9) << e;
    EXPECT_NEAR(applyEase(Ease(e), 1), 1, 1e-9) << e;
  }
  EXPECT_NEAR(applyEase(Ease::SineIn, 0.5), 1 - std::cos(M_PI / 4), 1e-12);
  EXPECT_LT(applyEase(Ease::BackIn, 0.2), 0);      // back pulls back first
  EXPECT_GT(applyEase(Ease::ElasticOut, 0.2), 1);  // elastic overshoots
}

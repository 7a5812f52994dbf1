/*
 * Pins down the rules of the controller registry: getInstance makes one object per class, gives
 * that same object to requests made during its construction, and rejects constructions it did not
 * start. It also covers the text lookup and the default action. The registry and the small
 * controllers' counters are static, so the fixture empties the registry after each test while the
 * tests reset the counters they depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LogCapture.h"
#include "ria/controller/BaseController.h"
#include "ria/controller/Controller.h"
#include "ria/utils/ArgumentError.h"

namespace ria_test {

class Plain : public ria::Controller<Plain> {
 public:
  Plain() { ++made; }
  static inline int made = 0;
};

// Asks for itself from its own constructor, as a controller does when its
// view or init reaches back for it.
class SelfAsking : public ria::Controller<SelfAsking> {
 public:
  SelfAsking() {
    ++made;
    seenDuringConstruction = &SelfAsking::getInstance();
  }
  static inline int made = 0;
  static inline SelfAsking* seenDuringConstruction = nullptr;
};

// Two controllers that reach each other while the first is being made.
class Partner;
class Leader : public ria::Controller<Leader> {
 public:
  Leader();
  Partner* partner = nullptr;
};
class Partner : public ria::Controller<Partner> {
 public:
  Partner() : leaderSeen(&Leader::getInstance()) {}
  Leader* leaderSeen;
};
// Defined down here because the call needs Partner to be complete. Making Leader makes Partner,
// whose constructor asks for Leader and must receive the address of the object still being built;
// starting a second Leader would recurse.
Leader::Leader() { partner = &Partner::getInstance(); }

class FailsOnce : public ria::Controller<FailsOnce> {
 public:
  FailsOnce() {
    if (fail) {
      // Cleared before the throw, so one attempt fails and the next succeeds.
      fail = false;
      throw std::runtime_error("no data yet");
    }
  }
  static inline bool fail = true;
};

namespace deep {
class Nested : public ria::Controller<Nested> {};
}  // namespace deep

class ControllerRegistry : public ::testing::Test {
 protected:
  // The text function outlives a test just as the instances do, so both are dropped here;
  // otherwise a later test would see an installed lookup instead of the fallback.
  void TearDown() override {
    ria::BaseController::destroyAllForTests();
    ria::BaseController::setLanFunction(nullptr);
  }
};

TEST_F(ControllerRegistry, HandsOutOneInstancePerClass) {
  Plain::made = 0;
  Plain& a = Plain::getInstance();
  Plain& b = ria::BaseController::getInstance<Plain>();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Plain::made, 1);
  // The two classes are unrelated, so their addresses can be compared only as void pointers.
  EXPECT_NE(static_cast<void*>(&a), static_cast<void*>(&deep::Nested::getInstance()));
}

TEST_F(ControllerRegistry, ConstructorAskingForItselfGetsTheObjectUnderConstruction) {
  SelfAsking::made = 0;
  SelfAsking& s = SelfAsking::getInstance();
  EXPECT_EQ(SelfAsking::made, 1);
  EXPECT_EQ(SelfAsking::seenDuringConstruction, &s);

  Leader& leader = Leader::getInstance();
  ASSERT_NE(leader.partner, nullptr);
  EXPECT_EQ(leader.partner->leaderSeen, &leader);
  EXPECT_EQ(&Partner::getInstance(), leader.partner);
}

TEST_F(ControllerRegistry, RefusesEveryConstructionGetInstanceDidNotStart) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string message;
  };
  // The expected text starts with the fully qualified class name, which is why one case uses a
  // class in a nested namespace. The second case requests the instance first, to show that a
  // direct construction is refused then as well.
  const Case cases[] = {
      {"direct, before any request", [] { Plain p; }, "ria_test::Plain Not Allow Create Instance！"},
      {"direct, after the instance exists",
       [] {
         Plain::getInstance();
         Plain p;
       },
       "ria_test::Plain Not Allow Create Instance！"},
      {"on the heap, in a nested namespace", [] { delete new deep::Nested(); },
       "ria_test::deep::Nested Not Allow Create Instance！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.make();
      // Reached only if make returned without throwing.
      ADD_FAILURE() << "constructed";
    } catch (const ria::ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The message ends in the full-width exclamation mark U+FF01.
  EXPECT_EQ(std::string("！"), "\xEF\xBC\x81");
  // Refusals leave the registry as it was: the instance stays the one.
  Plain::made = 0;
  Plain& first = Plain::getInstance();
  EXPECT_THROW(Plain(), ria::ArgumentError);
  EXPECT_EQ(&Plain::getInstance(), &first);
  EXPECT_EQ(first.className(), "ria_test::Plain");
}

TEST_F(ControllerRegistry, FailedConstructionLeavesNoHalfMadeInstance) {
  FailsOnce::fail = true;
  // The constructor's own exception comes through getInstance, and the registry must drop its
  // entry for the unfinished object, or the next request would hand out an object that no longer
  // exists.
  EXPECT_THROW(FailsOnce::getInstance(), std::runtime_error);
  FailsOnce& made = FailsOnce::getInstance();
  EXPECT_EQ(&FailsOnce::getInstance(), &made);
}

TEST_F(ControllerRegistry, TextLookupFallsBackUntilInstalled) {
  Plain& c = Plain::getInstance();
  EXPECT_EQ(c._("app_back"), "v?app_back?");
  ria::BaseController::setLanFunction([](const std::string& key) { return "[" + key + "]"; });
  EXPECT_EQ(c._("app_back"), "[app_back]");
  ria::BaseController::setLanFunction(nullptr);
  EXPECT_EQ(c._(""), "v??");
}

TEST_F(ControllerRegistry, DefaultActionOnlyWritesItsDebugLine) {
  // Has to exist before the call, since its constructor switches the log category on.
  LogCapture log;
  Plain::getInstance().defaultAction("openGveRankAction", nullptr, ria::makeArgs(1, 150));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "BaseController_defaultAction method:[openGveRankAction]");
}

}  // namespace ria_test

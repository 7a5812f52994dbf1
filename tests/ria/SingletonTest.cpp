/*
 * Covers the per-type cache behind Singleton: an object is made on first request and kept, and its
 * ownership can be handed to a display parent while the cache still finds it. Unlike the
 * controller registry, it does not prevent direct construction, and it refuses a constructor that
 * asks for its own type.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "ria/utils/ArgumentError.h"
#include "ria/utils/Singleton.h"

namespace ria_test {

struct Counter {
  Counter() { ++made; }
  static inline int made = 0;
};

struct BottomBarLike : platform::Sprite {};

struct AsksForItself {
  AsksForItself() { ria::Singleton::getInstance<AsksForItself>(); }
};

class SingletonCache : public ::testing::Test {
 protected:
  void TearDown() override { ria::Singleton::destroyAllForTests(); }
};

TEST_F(SingletonCache, MakesOnePerTypeOnFirstRequest) {
  Counter::made = 0;
  EXPECT_FALSE(ria::Singleton::has<Counter>());
  Counter& a = ria::Singleton::getInstance<Counter>();
  EXPECT_EQ(&ria::Singleton::getInstance<Counter>(), &a);
  EXPECT_EQ(Counter::made, 1);
  // Only a cache: nothing stops a direct construction.
  Counter other;
  EXPECT_EQ(Counter::made, 2);
  EXPECT_EQ(&ria::Singleton::getInstance<Counter>(), &a);
}

TEST_F(SingletonCache, HandedOverViewIsMadeAgainOnceItsOwnerDestroysIt) {
  platform::Sprite main;
  BottomBarLike& bar = ria::Singleton::getInstance<BottomBarLike>();
  // The parent now owns the view, yet the cache goes on returning it; a second takeOwnership
  // yields null because there is nothing left to give.
  main.addChild(ria::Singleton::takeOwnership<BottomBarLike>());
  EXPECT_EQ(bar.parent(), &main);
  EXPECT_EQ(&ria::Singleton::getInstance<BottomBarLike>(), &bar);
  EXPECT_EQ(ria::Singleton::takeOwnership<BottomBarLike>(), nullptr);  // already handed over

  // Destroys the view, so bar must not be used from here on.
  main.removeChildren();
  EXPECT_FALSE(ria::Singleton::has<BottomBarLike>());
  BottomBarLike& fresh = ria::Singleton::getInstance<BottomBarLike>();
  EXPECT_EQ(fresh.parent(), nullptr);
}

TEST_F(SingletonCache, ConstructorAskingForItselfIsRefusedInsteadOfRecursing) {
  EXPECT_THROW(ria::Singleton::getInstance<AsksForItself>(), ria::ArgumentError);
  EXPECT_FALSE(ria::Singleton::has<AsksForItself>());
}

}  // namespace ria_test

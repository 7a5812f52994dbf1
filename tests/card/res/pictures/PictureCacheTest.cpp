#include <gtest/gtest.h>

#include "card/res/pictures/PictureCache.h"
#include "platform/display/BitmapData.h"

namespace {

using card::res::PictureCache;
using platform::BitmapData;

// 10 by 10 pictures: 400 bytes each.
PictureCache::Picture tile() { return BitmapData::create(10, 10, true, 0); }

// Beyond its budget the cache lets go of the picture used longest ago, never
// of the one just put in; a size of a picture is kept only for that very
// source.
TEST(PictureCache, KeepsTheRecentlyUsedWithinItsBudget) {
  PictureCache::Tally tally;
  PictureCache cache(1000, tally);
  auto a = tile(), b = tile(), c = tile();
  cache.put("a", a);
  cache.put("b", b);
  EXPECT_EQ(cache.bytes(), 800u);
  EXPECT_EQ(cache.find("a"), a) << "a is now the most recent";
  cache.put("c", c);
  EXPECT_EQ(tally.evicted, 1);
  EXPECT_EQ(cache.find("b"), nullptr) << "b was used longest ago";
  EXPECT_EQ(cache.find("a"), a);
  EXPECT_EQ(cache.find("c"), c);
  EXPECT_EQ(cache.bytes(), 800u);
  EXPECT_EQ(tally.drawn, 3);
  EXPECT_EQ(tally.shared, 3);

  // A picture larger than the budget stays until the next one comes.
  auto big = BitmapData::create(20, 20, true, 0);
  cache.put("big", big);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.find("big"), big);
  cache.put("a", a);
  EXPECT_EQ(cache.find("big"), nullptr);

  // A size of a picture: found for its source only, forgotten with it.
  auto small = BitmapData::create(5, 5, true, 0);
  cache.put("a@5x5", small, a);
  EXPECT_EQ(cache.find("a@5x5", a), small);
  EXPECT_TRUE(cache.holds("a", a.get()));
  EXPECT_FALSE(cache.holds("a", small.get()));
  EXPECT_EQ(cache.find("a@5x5", tile()), nullptr) << "another source";
  cache.put("a@5x5", small, a);
  cache.erase("a");
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);

  // Written into by a holder: spoilt, and never handed out again.
  cache.put("b", b);
  b->setPixel32(1, 1, 0xFF00FF00);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(tally.spoilt, 1);
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace

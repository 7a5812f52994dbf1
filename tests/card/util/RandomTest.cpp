#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "card/util/Random.h"
#include "platform/core/Random.h"

namespace {

using card::util::Random;

static_assert(!std::is_default_constructible_v<Random>, "only class operations: no instances");

// Specs that leave a single choice give a fixed colour, channel by channel,
// each written as two hexadecimal digits before they are read together.
TEST(RandomTest, ColorJoinsItsChannelsAsTwoDigitHex) {
  struct Case {
    const char *r, *g, *b;
    uint32_t expected;
  };
  for (const Case& k : std::vector<Case>{
           {"5", "10", "255", 0x050AFF},  // below 16: a leading "0"
           {"0", "0", "0", 0x000000},
           {"16", "15", "1-1", 0x100F01},  // a range of one value
           {"7-5", "0", "0", 0x060000},    // "7-5" spans 7 down to 6, the 6 only
           {"256", "0", "0", 0x01000000},  // three digits get a "0" too: "0100"
           {"5-4", "0", "0", 0},           // a range with no value: no colour
       }) {
    SCOPED_TRACE(std::string(k.r) + " " + k.g + " " + k.b);
    auto c = Random::color(k.r, k.g, k.b);
    ASSERT_TRUE(c.ok()) << c.error();
    EXPECT_EQ(*c, k.expected);
  }
  // "-3" is "" to 3, and "" reads as 0.
  std::set<uint32_t> seen;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    platform::seedRandom(seed);
    auto c = Random::color("-3", "0", "0");
    ASSERT_TRUE(c.ok());
    seen.insert(*c);
  }
  EXPECT_EQ(seen, (std::set<uint32_t>{0x000000, 0x010000, 0x020000, 0x030000}));
  EXPECT_FALSE(Random::color("1-2-3").ok()) << "a spec whose only piece is skipped gives no bounds";
  EXPECT_TRUE(Random::color("1-2-3,9").ok()) << "the other pieces still count";
}

TEST(RandomTest, TheDefaultColourCoversEveryChannelValue) {
  platform::seedRandom(5);
  std::set<uint32_t> low, high;
  for (int i = 0; i < 4000; ++i) {
    auto c = Random::color();
    ASSERT_TRUE(c.ok());
    ASSERT_LE(*c, 0xFFFFFFu);
    low.insert(*c & 0xFF);
    high.insert(*c >> 16);
  }
  EXPECT_EQ(low.size(), 256u);
  EXPECT_EQ(high.size(), 256u);
}

TEST(RandomTest, RangesPickFromTheirPoolsAndRefuseABadList) {
  platform::seedRandom(3);
  EXPECT_FALSE(Random::ranges({}).ok());
  EXPECT_FALSE(Random::ranges({1}).ok());
  EXPECT_FALSE(Random::ranges({1, 2, 3}).ok());
  auto none = Random::ranges({5, 5});
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(*none) << "a pool without values gives no number";

  // 0 to 1 and 1 to 1 again: 1 goes in twice; 9 down to 7 is swapped.
  std::map<double, int> counts;
  for (int i = 0; i < 3000; ++i) {
    auto v = Random::ranges({0, 2, 1, 2, 9, 7});
    ASSERT_TRUE(v.ok() && *v);
    counts[**v]++;
  }
  EXPECT_EQ(counts.size(), 4u);
  for (double v : {0.0, 1.0, 7.0, 8.0}) EXPECT_GT(counts[v], 0) << v;
  EXPECT_GT(counts[1.0], counts[0.0] * 3 / 2);

  for (int i = 0; i < 200; ++i) {
    auto v = Random::ranges({3, 4}, false);
    ASSERT_TRUE(v.ok() && *v);
    EXPECT_GE(**v, 3);
    EXPECT_LT(**v, 4);
  }
}

TEST(RandomTest, CharactersComeFromTheirSpec) {
  platform::seedRandom(9);
  struct Case {
    const char* spec;
    std::string allowed;
  };
  for (const Case& k : std::vector<Case>{{"A", "A"},
                                         {"x-z", "xyz"},
                                         {"z-x", "y"},  // z to x+1, swapped: y alone
                                         {"0-1,q", "01q"},
                                         {"ab-cd", "abc"}}) {  // first characters only
    SCOPED_TRACE(k.spec);
    std::set<char> seen;
    for (int i = 0; i < 300; ++i) {
      auto s = Random::string(k.spec);
      ASSERT_TRUE(s.ok());
      ASSERT_EQ(s->size(), 1u);
      seen.insert((*s)[0]);
    }
    EXPECT_EQ(seen, std::set<char>(k.allowed.begin(), k.allowed.end()));
  }
  auto word = Random::bit(12);
  ASSERT_TRUE(word.ok());
  ASSERT_EQ(word->size(), 12u);
  for (char c : *word) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
  EXPECT_EQ(*Random::bit(4, "k"), "kkkk");
  EXPECT_EQ(*Random::bit(0, "k"), "");
  EXPECT_FALSE(Random::string("a-b-c").ok());
  EXPECT_FALSE(Random::bit(3, "a-b-c").ok());
  EXPECT_EQ(*Random::string(""), "") << "an empty piece has no first character";
}

TEST(RandomTest, TheSimpleDrawsStayInTheirBounds) {
  platform::seedRandom(21);
  std::set<int64_t> integers, ranged;
  std::set<int> waves;
  int trues = 0;
  for (int i = 0; i < 2000; ++i) {
    const double n = Random::number(3);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 3);
    integers.insert(Random::integer(4));
    ranged.insert(static_cast<int64_t>(Random::range(2, 5)));
    const double unfloored = Random::range(-1, 1, false);
    EXPECT_GE(unfloored, -1);
    EXPECT_LT(unfloored, 1);
    waves.insert(Random::wave());
    trues += Random::boolean() ? 1 : 0;
  }
  EXPECT_EQ(integers, (std::set<int64_t>{0, 1, 2, 3}));
  EXPECT_EQ(ranged, (std::set<int64_t>{2, 3, 4}));
  EXPECT_EQ(waves, (std::set<int>{-1, 1}));
  EXPECT_GT(trues, 800);
  EXPECT_LT(trues, 1200);
}

}  // namespace

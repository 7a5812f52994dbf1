#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/core/KeyedHash.h"
#include "support/CollidingKeys.h"

namespace {

// The reference values of SipHash-2-4 under the key 00 01 ... 0f for the
// messages 00 01 ... (n - 1).
TEST(KeyedHash, GivesSipHashReferenceValues) {
  std::array<uint8_t, 16> key{};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i);
  const std::pair<size_t, uint64_t> cases[] = {
      {0, 0x726fdb47dd0e0e31},
      {1, 0x74f839c593dc67fd},
      {15, 0xa129ca6149be45e5},
      {63, 0x958a324ceb064572},
  };
  for (const auto& [n, expected] : cases) {
    std::string message;
    for (size_t i = 0; i < n; ++i) message += static_cast<char>(i);
    EXPECT_EQ(platform::sipHash24(key, message), expected) << n;
  }
}

// Keys made to share the standard library's string hash, as a hostile
// answer sends them, do not share this process's keyed hash.
TEST(KeyedHash, KeysMadeToCollideUnderTheStandardHashDoNotCollideUnderIt) {
  const auto keys = testsupport::collidingKeys(200);
  ASSERT_EQ(keys.size(), 200u) << "the standard library's string hash is not the one the keys are made for";
  std::set<size_t> standard;
  std::set<uint64_t> keyed;
  for (const std::string& k : keys) {
    standard.insert(std::hash<std::string>{}(k));
    keyed.insert(platform::keyedHash(k));
  }
  EXPECT_EQ(standard.size(), 1u);
  EXPECT_EQ(keyed.size(), keys.size());
  EXPECT_EQ(platform::keyedHash(keys[0]), platform::keyedHash(std::string(keys[0])));
}

}  // namespace

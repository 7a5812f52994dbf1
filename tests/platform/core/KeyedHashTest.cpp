#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/KeyedHash.h"
#include "support/CollidingKeys.h"

namespace {

// SipHash with any number of rounds, written from the algorithm's
// description apart from the code under test: the message padded into
// words first, then the words taken in. It gives the published SipHash-2-4
// values below, so its SipHash-1-3 is the one to hold the hash to.
uint64_t referenceSipHash(int blockRounds, int finalRounds, const std::array<uint8_t, 16>& key,
                          const std::string& message) {
  auto word = [](const uint8_t* bytes) {
    uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w |= uint64_t{bytes[i]} << (8 * i);
    return w;
  };
  std::vector<uint8_t> padded(message.begin(), message.end());
  while (padded.size() % 8 != 7) padded.push_back(0);
  padded.push_back(static_cast<uint8_t>(message.size()));
  uint64_t v[4] = {word(key.data()) ^ 0x736f6d6570736575ull, word(key.data() + 8) ^ 0x646f72616e646f6dull,
                   word(key.data()) ^ 0x6c7967656e657261ull, word(key.data() + 8) ^ 0x7465646279746573ull};
  auto rotate = [](uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
  auto sipRound = [&] {
    v[0] += v[1], v[2] += v[3];
    v[1] = rotate(v[1], 13) ^ v[0], v[3] = rotate(v[3], 16) ^ v[2];
    v[0] = rotate(v[0], 32);
    v[2] += v[1], v[0] += v[3];
    v[1] = rotate(v[1], 17) ^ v[2], v[3] = rotate(v[3], 21) ^ v[0];
    v[2] = rotate(v[2], 32);
  };
  for (size_t at = 0; at < padded.size(); at += 8) {
    const uint64_t m = word(padded.data() + at);
    v[3] ^= m;
    for (int r = 0; r < blockRounds; ++r) sipRound();
    v[0] ^= m;
  }
  v[2] ^= 0xff;
  for (int r = 0; r < finalRounds; ++r) sipRound();
  return v[0] ^ v[1] ^ v[2] ^ v[3];
}

std::array<uint8_t, 16> countingKey(uint8_t from) {
  std::array<uint8_t, 16> key{};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(from + i);
  return key;
}

std::string countingMessage(size_t n) {
  std::string message;
  for (size_t i = 0; i < n; ++i) message += static_cast<char>(i);
  return message;
}

// The published SipHash-2-4 values under the key 00 01 ... 0f for the
// messages 00 01 ... (n - 1): the reference above is SipHash.
TEST(KeyedHash, TheReferenceGivesThePublishedSipHashValues) {
  const std::pair<size_t, uint64_t> cases[] = {
      {0, 0x726fdb47dd0e0e31},
      {1, 0x74f839c593dc67fd},
      {15, 0xa129ca6149be45e5},
      {63, 0x958a324ceb064572},
  };
  for (const auto& [n, expected] : cases)
    EXPECT_EQ(referenceSipHash(2, 4, countingKey(0), countingMessage(n)), expected) << n;
}

// SipHash-1-3 for every length across a few blocks (each place of the
// last block's bytes, a message of whole blocks), under two keys, and for
// bytes with the top bit set.
TEST(KeyedHash, GivesSipHash13) {
  for (uint8_t from : {uint8_t{0}, uint8_t{0xf0}}) {
    const auto key = countingKey(from);
    for (size_t n = 0; n <= 64; ++n) {
      const std::string message = countingMessage(n);
      EXPECT_EQ(platform::sipHash13(key, message), referenceSipHash(1, 3, key, message)) << n;
    }
    const std::string high(13, '\xe9');
    EXPECT_EQ(platform::sipHash13(key, high), referenceSipHash(1, 3, key, high));
  }
  // The first values Rust's standard library checks its SipHash-1-3 with
  // (key 00 01 ... 0f; the messages "" and 00).
  EXPECT_EQ(platform::sipHash13(countingKey(0), ""), 0xabac0158050fc4dcu);
  EXPECT_EQ(platform::sipHash13(countingKey(0), countingMessage(1)), 0xc9f49bf37d57ca93u);
}

// An id hashes as the text of its eight bytes does, so a table of ids is
// as unpredictable as one of texts.
TEST(KeyedHash, HashesAnIdAsTheTextOfItsBytes) {
  for (uint64_t id : {uint64_t{0}, uint64_t{1}, uint64_t{4242}, uint64_t{0x8000000000000001}, ~uint64_t{0}}) {
    std::string bytes;
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>(id >> (8 * i));
    EXPECT_EQ(platform::keyedIdHash(id), platform::keyedHash(bytes)) << id;
  }
  const platform::KeyedHash hash;
  EXPECT_EQ(hash(int32_t{-7}), platform::keyedIdHash(static_cast<uint64_t>(int64_t{-7})));
  EXPECT_NE(hash(1), hash(2));
}

// Keys made to share the standard library's string hash, as a hostile
// answer sends them, do not share this process's keyed hash; nor do ids
// that the standard library's integer hash (the id itself) puts into one
// bucket of a table of 1,024.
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

  std::set<uint64_t> buckets;
  for (uint64_t id = 0; id < 200; ++id) buckets.insert(platform::keyedIdHash(id * 1024) % 1024);
  EXPECT_GT(buckets.size(), 150u);
}

}  // namespace

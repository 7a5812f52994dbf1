/*
 * Checks DES in ECB and CBC mode three ways: against fixed cipher texts, by decrypting what was
 * encrypted, and on input that must be refused. Keys, vectors and expected bytes are written as
 * hex text and converted by a small local helper. Results come back as ErrorOr, so the tests
 * either check ok() before they dereference one or call value() where success is expected.
 */
#include <gtest/gtest.h>

#include "platform/codec/Des.h"

using namespace platform;

namespace {

Bytes hex(const std::string& text) {
  Bytes out;
  // Takes two digits a step, so "85e8" gives 0x85, 0xe8. A lone last digit is dropped, and a pair
  // such as "zz" makes std::stoi throw.
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

}  // namespace

TEST(Des, KnownAnswers) {
  // Stops the test here with the reason when DES cannot be used, before any vector is tried.
  ASSERT_TRUE(Des::available().ok()) << Des::available().error();
  // The classic single-block vector; the second block is the PKCS#5 padding.
  auto one = Des::encryptEcb(hex("133457799bbcdff1"), hex("0123456789abcdef"));
  ASSERT_TRUE(one.ok()) << one.error();
  EXPECT_EQ(*one, hex("85e813540f0ab405fdf2e174492922f8"));

  // The FIPS 81 examples, "Now is the time for all ", padded with a block of 08s.
  const Bytes key = hex("0123456789abcdef");
  const Bytes iv = hex("1234567890abcdef");
  // These are 24 characters, exactly three blocks, so padding adds a whole fourth block and each
  // cipher text is 32 bytes.
  const Bytes plain = toBytes("Now is the time for all ");
  auto ecb = Des::encryptEcb(key, plain);
  ASSERT_TRUE(ecb.ok()) << ecb.error();
  EXPECT_EQ(*ecb, hex("3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53086f9a1d74c94d4e"));
  auto cbc = Des::encryptCbc(key, iv, plain);
  ASSERT_TRUE(cbc.ok()) << cbc.error();
  EXPECT_EQ(*cbc, hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277"));

  EXPECT_EQ(Des::decryptEcb(key, *ecb).value(), plain);
  EXPECT_EQ(Des::decryptCbc(key, iv, *cbc).value(), plain);
}

TEST(Des, EveryLengthRoundTrips) {
  const Bytes key = toBytes("k3y!k3y!");
  const Bytes iv = toBytes("initvect");
  // Runs from no bytes through one short of a block (7), whole blocks (8, 16) and one over (17).
  for (size_t n = 0; n <= 17; ++n) {
    Bytes plain(n, static_cast<uint8_t>('a' + n));
    auto ecb = Des::encryptEcb(key, plain);
    auto cbc = Des::encryptCbc(key, iv, plain);
    ASSERT_TRUE(ecb.ok() && cbc.ok());
    // Padding is added even to whole blocks: n = 7 gives 8 bytes, n = 8 gives 16, and n = 0 still
    // gives 8.
    EXPECT_EQ(ecb->size(), (n / 8 + 1) * 8);
    EXPECT_EQ(Des::decryptEcb(key, *ecb).value(), plain) << n;
    EXPECT_EQ(Des::decryptCbc(key, iv, *cbc).value(), plain) << n;
  }
}

TEST(Des, BadInputGivesAnError) {
  const Bytes key = hex("0123456789abcdef");
  const Bytes iv = hex("1234567890abcdef");
  const Bytes cipher = Des::encryptCbc(key, iv, toBytes("Now is the time for all ")).value();
  // The calls run while the table is being built, so each row already holds its result. With the
  // last block lost, the text ends in a space, 0x20, which is no padding length from 1 to 8.
  const struct {
    const char* what;
    ErrorOr<Bytes> result;
    const char* expected;
  } cases[] = {
      {"short key", Des::encryptEcb(Bytes(7, 1), toBytes("x")), "key must be 8 bytes"},
      {"long key", Des::decryptEcb(Bytes(16, 1), Bytes(8, 0)), "key must be 8 bytes"},
      {"short iv", Des::encryptCbc(key, Bytes(7, 0), toBytes("x")), "initialisation vector"},
      {"no iv", Des::decryptCbc(key, {}, cipher), "initialisation vector"},
      {"empty cipher text", Des::decryptEcb(key, {}), "multiple of 8"},
      {"ragged cipher text", Des::decryptCbc(key, iv, Bytes(cipher.begin(), cipher.end() - 1)), "multiple of 8"},
      {"wrong key", Des::decryptCbc(hex("fedcba9876543210"), iv, cipher), "padding"},
      {"last block lost", Des::decryptCbc(key, iv, Bytes(cipher.begin(), cipher.end() - 8)), "padding"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.result.ok()) << c.what;
    // Looks for a part of the message only, so the words around it may change.
    EXPECT_NE(c.result.error().find(c.expected), std::string::npos) << c.what << ": " << c.result.error();
  }
}

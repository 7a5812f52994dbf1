/*
 * Checks the peak-war packet codec without any connection. Outgoing packets are compared byte for
 * byte with written-out hex, and incoming ones are built by small local writers and given to the
 * readers. Battle payloads get the most attention: they come plain or zlib-compressed, and the
 * tests cover malformed counts, text and streams as well as the limits on depth, width, rounds and
 * inflated size. The readers report a refusal as an empty result, and for payloads also through a
 * reason text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/peakWar/PeakWarPackets.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Settings.h"

namespace {

using card::peakWar::BattleConnection;
using card::peakWar::PeakWarPackets;
using platform::ByteArray;

// Two lower-case digits for each byte with single spaces between and none at the end, so the
// result can be compared directly with the expected texts.
std::string hex(const ByteArray& b) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < b.length(); ++i) {
    if (i) out += ' ';
    out += digits[b.data()[i] >> 4];
    out += digits[b.data()[i] & 15];
  }
  return out;
}

// The size is passed along so that zero bytes survive, and the byte order is set because the
// packets' numbers are little-endian.
ByteArray body(const std::string& bytes) {
  ByteArray b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  b.setEndian(ByteArray::Endian::Little);
  return b;
}

// A string of the chat codec: 16-bit little-endian length, UTF-8 bytes.
std::string str(const std::string& s) {
  // Written by hand, not with the codec, so a mistake there cannot cancel itself out. "ab" becomes
  // 02 00 61 62.
  return std::string{static_cast<char>(s.size() & 0xff), static_cast<char>(s.size() >> 8)} + s;
}
std::string i32(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  return out;
}
std::string i16(int16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }

// Neighbouring fields differ, so a mix-up shows in the bytes: time 300 is 2c 01 in the login and
// btime 301 is 2d 01 in the entry.
BattleConnection record() {
  BattleConnection r;
  r.uid = "u9";
  r.nick = "Ann";
  r.host = "s1";
  r.time = 300;
  r.sign = "sg";
  r.btime = 301;
  r.uid1 = "a";
  r.uid2 = "b";
  r.battleId = "B7";
  r.bsign = "bs";
  r.battleType = 2;
  r.reconnect = 1;
  return r;
}

TEST(PeakWarPacketsTest, EveryOutgoingPacketIsOneWholeLittleEndianFrame) {
  struct Case {
    const char* what;
    ByteArray packet;
    const char* bytes;
  };
  // Each text is length, type, fields. The login's 13 is 19 bytes: 2 for the type, 4 + 3 + 3 for
  // the strings, 4 for the time and 3 for the signature. In the chat line the string length counts
  // UTF-8 bytes, so two characters give 3.
  const Case cases[] = {
      {"4000 match login", PeakWarPackets::matchLogin("u1", "N", "h", 7, "s"),
       "13 00 00 00 a0 0f 02 00 75 31 01 00 4e 01 00 68 07 00 00 00 01 00 73"},
      {"4004 relaxed matching with the level", PeakWarPackets::relaxMatching(42), "06 00 00 00 a4 0f 2a 00 00 00"},
      {"4005 arena matching", PeakWarPackets::arenaMatching(1, 2, 3, 4, -1),
       "16 00 00 00 a5 0f 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 ff ff ff ff"},
      {"5000 fight login", PeakWarPackets::fightLogin(record()),
       "17 00 00 00 88 13 02 00 75 39 03 00 41 6e 6e 02 00 73 31 2c 01 00 00 02 00 73 67"},
      {"5004 enter battle", PeakWarPackets::enterBattle(record()),
       "1c 00 00 00 8c 13 2d 01 00 00 01 00 61 01 00 62 02 00 42 37 02 00 62 73 02 00 00 00 01 00 00 00"},
      {"5007 playback state", PeakWarPackets::playStatus(3), "06 00 00 00 8f 13 03 00 00 00"},
      {"5009 manual hand choice", PeakWarPackets::handChoice("c1,c2,", true),
       "0e 00 00 00 91 13 06 00 63 31 2c 63 32 2c 01 00 00 00"},
      {"5009 automatic play", PeakWarPackets::handChoice("", false), "08 00 00 00 91 13 00 00 00 00 00 00"},
      {"5011 surrender", PeakWarPackets::playerState(5), "04 00 00 00 93 13 05 00"},
      {"5013 chat line in UTF-8", PeakWarPackets::chat("hé"), "07 00 00 00 95 13 03 00 68 c3 a9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hex(c.packet), c.bytes) << c.what;
    // Reads only the lowest byte of the length, which is enough while these packets stay below 256
    // bytes.
    EXPECT_EQ(c.packet.length(), 4 + static_cast<size_t>(c.packet.data()[0])) << c.what << ": the length counts type and body";
  }
}

TEST(PeakWarPacketsTest, TheMatchFoundPacketFillsTheRecordAndACutOneIsRefused) {
  // The single time in the packet, 55, has to fill both time and btime of the record.
  const std::string bytes = str("10.0.0.5") + i32(7001) + i32(55) + str("sig") + str("B1") + str("bsig") + str("u1") +
                            str("Ann") + str("h1") + str("u2") + str("Bob") + str("h2");
  ByteArray b = body(bytes);
  auto r = PeakWarPackets::readMatchFound(b);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->fightHost, "10.0.0.5");
  EXPECT_EQ(r->port, 7001);
  EXPECT_EQ(r->time, 55);
  EXPECT_EQ(r->btime, 55) << "the entry's time is the packet's time";
  EXPECT_EQ(r->sign, "sig");
  EXPECT_EQ(r->battleId, "B1");
  EXPECT_EQ(r->bsign, "bsig");
  EXPECT_EQ(r->uid1 + r->nick1 + r->host1, "u1Annh1");
  EXPECT_EQ(r->uid2 + r->nick2 + r->host2, "u2Bobh2");

  // The cuts leave nothing, stop inside the first string, where 3 of its 8 bytes remain, and take
  // one byte off the last string.
  for (size_t cut : {size_t{0}, size_t{5}, bytes.size() - 1}) {
    ByteArray shorter = body(bytes.substr(0, cut));
    EXPECT_FALSE(PeakWarPackets::readMatchFound(shorter)) << "cut at " << cut;
  }
}

// A payload is a 16-bit form flag, 0 for plain or 1 for zlib, then a 32-bit count of the bytes
// that follow, then those bytes.
TEST(PeakWarPacketsTest, BattlePayloadsArePlainOrZlibAndBadOnesAreDroppedWithAReason) {
  const std::string json = R"({"status":1,"data":{"BattleId":"B1"}})";
  for (bool zlib : {false, true}) {
    ByteArray p = PeakWarPackets::payload(json, zlib);
    EXPECT_EQ(p.data()[0], zlib ? 1 : 0) << "the form flag";
    // Starts filled so that the check for an empty text proves that a successful read clears it.
    std::string why = "x";
    auto parsed = PeakWarPackets::readPayload(p, &why);
    ASSERT_TRUE(parsed) << (zlib ? "zlib" : "plain") << ": " << why;
    EXPECT_EQ((*parsed)["data"]["BattleId"], "B1");
    EXPECT_EQ(why, "");
  }
  // The plain form byte for byte.
  EXPECT_EQ(hex(PeakWarPackets::payload("{}", false)), "00 00 02 00 00 00 7b 7d");

  // Kept for the cap check at the end, where the same stream is refused once and then read.
  const std::string deflated = [&] {
    auto z = platform::Zlib::compress(platform::Bytes(json.begin(), json.end()));
    return std::string(z.value().begin(), z.value().end());
  }();
  struct Bad {
    const char* what;
    std::string bytes;
    // Whether the refusal must give a reason. An empty text is turned away without one, in the
    // plain and the zlib form alike.
    bool reason;
  };
  // The count must match the remaining bytes exactly: for the two bytes of {} both 10 and 1 are
  // refused, and so is a negative count.
  const Bad bad[] = {
      {"a head cut short", i16(0) + "\x01", true},
      {"a count above the bytes", i16(0) + i32(10) + "{}", true},
      {"a count below the bytes", i16(0) + i32(1) + "{}", true},
      {"a negative count", i16(0) + i32(-2) + "{}", true},
      {"text that is no JSON", i16(0) + i32(3) + "{x}", true},
      {"JSON that is no object", i16(0) + i32(2) + "[]", true},
      {"a stream that does not inflate", i16(1) + i32(4) + "abcd", true},
      {"an empty text", i16(0) + i32(0), false},
      {"a zlib stream of an empty text", [] {
         auto z = platform::Zlib::compress({});
         return i16(1) + i32(static_cast<int32_t>(z.value().size())) + std::string(z.value().begin(), z.value().end());
       }(), false},
  };
  for (const Bad& c : bad) {
    ByteArray b = body(c.bytes);
    std::string why;
    EXPECT_FALSE(PeakWarPackets::readPayload(b, &why)) << c.what;
    EXPECT_EQ(!why.empty(), c.reason) << c.what << ": " << why;
  }

  // Inflation stops at the cap the setting names.
  platform::Settings::instance().set(PeakWarPackets::MAX_INFLATED_SETTING, "16");
  // The text is 37 bytes long, more than the 16 the setting now allows.
  ByteArray big = body(i16(1) + i32(static_cast<int32_t>(deflated.size())) + deflated);
  std::string why;
  EXPECT_FALSE(PeakWarPackets::readPayload(big, &why));
  EXPECT_NE(why.find("inflate"), std::string::npos) << why;
  platform::Settings::instance().erase(PeakWarPackets::MAX_INFLATED_SETTING);
  // The same bytes are read once the setting is gone, so the cap alone caused the refusal. A new
  // array is used because reading moves the position.
  ByteArray again = body(i16(1) + i32(static_cast<int32_t>(deflated.size())) + deflated);
  EXPECT_TRUE(PeakWarPackets::readPayload(again));
}

// The payloads a hostile fight server can send: nested past the limit of
// every answer, wider than one object may be, or a few kilobytes that
// inflate to millions of rounds. Each is refused with its reason; a battle
// of ordinary depth and length is read.
TEST(PeakWarPacketsTest, PayloadsPastTheAnswerLimitsAreRefusedWithAReason) {
  const std::string head = R"({"status":1,"data":{)";
  // The brackets are balanced, so the text is valid JSON and only its depth can be the reason.
  std::string deep = head + R"("BattleId":)" + std::string(200000, '[') + std::string(200000, ']') + "}}";
  std::string wide = head;
  // Each member has its own name, since repeated names would not make the object wider.
  for (int i = 0; i < 20000; ++i) wide += "\"k" + std::to_string(i) + "\":0,";
  wide += R"("BattleId":"B1"}})";
  std::string rounds = head + R"("Battle":[)";
  for (int i = 0; i < 2500000; ++i) rounds += "{},";
  rounds += "{}]}}";
  struct Case {
    const char* what;
    // A reference, to spare copying texts of up to several megabytes; the strings above outlive
    // the cases.
    const std::string& json;
  };
  const Case cases[] = {{"200,000 deep", deep}, {"20,000 members", wide}, {"2.5 million rounds", rounds}};
  for (const Case& c : cases) {
    for (bool zlib : {false, true}) {
      ByteArray p = PeakWarPackets::payload(c.json, zlib);
      // The size picks out the rounds case, the longest by far. Its repeated {}, is about 7.5
      // million bytes of text but shrinks to under 16 KB, so a limit on the packet's size would
      // not catch it.
      if (zlib && c.json.size() == rounds.size()) {
        EXPECT_LT(p.length(), 16u * 1024) << "a few kilobytes on the wire";
      }
      std::string why;
      EXPECT_FALSE(PeakWarPackets::readPayload(p, &why)) << c.what << (zlib ? " zlib" : " plain");
      EXPECT_FALSE(why.empty()) << c.what;
    }
  }

  // A payload within the limits: 100 nested arrays and 1000 rounds, 999 from the loop and the last
  // one added without a comma.
  std::string fine = head + R"("BattleId":)" + std::string(100, '[') + std::string(100, ']') + R"(,"Battle":[)";
  for (int i = 0; i < 999; ++i) fine += R"({"Round":1,"Opps":[{"UUID":"a","Opp":1}]},)";
  fine += R"({"Round":2}]}})";
  ByteArray p = PeakWarPackets::payload(fine, true);
  std::string why;
  auto parsed = PeakWarPackets::readPayload(p, &why);
  ASSERT_TRUE(parsed) << why;
  EXPECT_EQ((*parsed)["data"]["Battle"].size(), 1000u);
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "card/chat/ChatDecoder.h"
#include "card/chat/ChatFrames.h"
#include "card/chat/ChatUtil.h"

using card::chat::ChatDecoder;
using card::chat::ChatFrames;
using card::chat::ChatPack;
using card::chat::ChatUtil;
using platform::ByteArray;

namespace {

std::string hex(const std::string& spaced) {
  std::string out;
  std::string digits;
  for (char c : spaced)
    if (c != ' ') digits.push_back(c);
  for (size_t i = 0; i + 1 < digits.size(); i += 2) out.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return out;
}

ByteArray bytes(const std::string& s) { return ByteArray(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

TEST(ChatWireTest, EverySentFrameHasItsGoldenBytes) {
  struct Case {
    const char* what;
    std::string frame;
    const char* golden;
  };
  const std::vector<Case> cases{
      {"heartbeat", ChatFrames::heartbeat(), "02000000 0100"},
      {"login", ChatFrames::login("k", "7", "Al"), "0c000000 6400 01006b 010037 0200416c"},
      {"friend list", ChatFrames::friendList({"1", "22"}), "0d000000 6700 02000000 010031 02003232"},
      {"join", ChatFrames::joinChannel("Legion_5"), "0c000000 6b00 0800 4c6567696f6e5f35"},
      {"channel line", ChatFrames::channelMessage(101, "chat_world", "hi"),
       "16000000 6e00 65000000 0a00636861745f776f726c64 02006869"},
      {"private line, two-byte character", ChatFrames::privateMessage(101, "42", "\xc3\xa9"),
       "0e000000 6f00 65000000 02003432 0200c3a9"},
      {"leave", ChatFrames::exitChannel("x"), "05000000 7600 010078"},
      {"duel invitation", ChatFrames::fightInvite("1", "A", 1, 10001, "2", "B"),
       "14000000 e903 010031 010041 0100 11270000 010032 010042"},
      {"invitation answer", ChatFrames::dealFightInvite("1", 2), "09000000 ec03 010031 02000000"},
      {"start sync", ChatFrames::fightSynchronization("1", "b9"), "09000000 ee03 010031 02006239"},
      {"playback position", ChatFrames::playStatusSynchronization("1", 3), "09000000 f003 010031 03000000"},
      {"rounds applied", ChatFrames::dealStatusSynchronization("1"), "05000000 f203 010031"},
      {"duel over", ChatFrames::pvpFightOver("1"), "05000000 f403 010031"},
      {"own duel state", ChatFrames::pvpOnLineStatusUpdate("1", 5), "07000000 f603 010031 0500"},
      {"duel chat line", ChatFrames::pvpSendMsg("1", "gg"), "09000000 f703 010031 02006767"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame, hex(c.golden)) << c.what;
  EXPECT_EQ(ChatFrames::friendList({}), "") << "an empty friend list is never sent";
}

// Each received body decodes into its record; one byte short, it decodes
// into nothing.
TEST(ChatWireTest, EveryReceivedRecordDecodesFromItsGoldenBytes) {
  using namespace card::chat;
  struct Case {
    int16_t id;
    const char* body;
    std::function<void(const ChatPack&)> check;
  };
  const std::vector<Case> cases{
      {5, "01000000", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatErrorPack&>(p).error_type, 1); }},
      {104, "02000000 010031 02003232",
       [](const ChatPack& p) {
         EXPECT_EQ(dynamic_cast<const ChatFriendPack&>(p).arr_friend, (std::vector<std::string>{"1", "22"}));
       }},
      {105, "010037", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatFriendStatusPack&>(p).friendid, "7"); }},
      {106, "010037", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatFriendStatusPack&>(p).friendid, "7"); }},
      {108, "010078", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatChannelStatusPack&>(p).channelName, "x"); }},
      {109, "010078", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatChannelStatusPack&>(p).channelName, "x"); }},
      {119, "010078", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatChannelStatusPack&>(p).channelName, "x"); }},
      {120, "010078", [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatChannelStatusPack&>(p).channelName, "x"); }},
      {112, "66000000 010030 0300537973 0a00636861745f776f726c64 010041",
       [](const ChatPack& p) {
         const auto& r = dynamic_cast<const ChatChannelPack&>(p);
         EXPECT_EQ(r.message_type, 102);
         EXPECT_EQ(r.src_uid, "0");
         EXPECT_EQ(r.src_name, "Sys");
         EXPECT_EQ(r.channel_name, "chat_world");
         EXPECT_EQ(r.message, "A");
       }},
      {113, "64000000 010030 010053 010037 0600667269656e64",
       [](const ChatPack& p) {
         const auto& r = dynamic_cast<const ChatChatPack&>(p);
         EXPECT_EQ(r.message_type, 100);
         EXPECT_EQ(r.src_uid, "0");
         EXPECT_EQ(r.src_name, "S");
         EXPECT_EQ(r.dst_uid, "7");
         EXPECT_EQ(r.message, "friend");
       }},
      {117, "0a00 323031362d30372d3034",
       [](const ChatPack& p) { EXPECT_EQ(dynamic_cast<const ChatDisablePack&>(p).expire_time, "2016-07-04"); }},
  };
  for (const Case& c : cases) {
    std::string body = hex(c.body);
    auto pack = ChatDecoder::decode(c.id, bytes(body));
    ASSERT_TRUE(pack) << c.id;
    EXPECT_EQ(pack->type, c.id);
    c.check(*pack);
    EXPECT_FALSE(ChatDecoder::decode(c.id, bytes(body.substr(0, body.size() - 1)))) << c.id << " cut short";
  }
}

TEST(ChatWireTest, DuelRecordsCarryTheirFieldsByName) {
  using card::chat::ChatPvpPack;
  struct Case {
    int16_t id;
    const char* body;
    const char* json;
  };
  const std::vector<Case> cases{
      {1002, "0a00 0100", R"({"type":1002,"time":10,"status":1})"},
      {1003, "1e00 010031 0000 11270000 010041", R"({"type":1003,"time":30,"uid":"1","sex":0,"avatar":10001,"userName":"A"})"},
      {1005, "010031 010032 0100", R"({"type":1005,"uid1":"1","uid2":"2","status":1})"},
      {1007, "02006239 0300", R"({"type":1007,"battleId":"b9","status":3})"},
      {1009, "010031 0500", R"({"type":1009,"uid":"1","countDown":5})"},
      {1011, "010031", R"({"type":1011,"uid":"1"})"},
      {1013, "010031 0200", R"({"type":1013,"uid":"1","status":2})"},
      {1016, "010031 02006767", R"({"type":1016,"srcuid":"1","message":"gg"})"},
  };
  for (const Case& c : cases) {
    std::string body = hex(c.body);
    auto pack = ChatDecoder::decode(c.id, bytes(body));
    ASSERT_TRUE(pack) << c.id;
    EXPECT_EQ(dynamic_cast<const ChatPvpPack&>(*pack).fields().dump(), c.json);
    EXPECT_FALSE(ChatDecoder::decode(c.id, bytes(body.substr(0, body.size() - 1)))) << c.id << " cut short";
  }
  // What the client sends itself, and ids nobody lists, have no record.
  for (int16_t id : {1001, 1004, 1, 100, 3, 999, 1017})
    EXPECT_FALSE(ChatDecoder::decode(id, bytes(hex("010031 0000 00000000")))) << id;
}

TEST(ChatWireTest, StringsSurviveTheCodecWhateverTheirScript) {
  const std::vector<std::string> texts{"", "chat_world", "\xe4\xbd\xa0\xe5\xa5\xbd", "{\"RankAwards\":[1,2]}",
                                       "<a href=\"event:x\">y</a>", std::string(3, '\0')};
  ByteArray b;
  b.setEndian(ByteArray::Endian::Little);
  for (const auto& t : texts) ChatUtil::writeString(b, t);
  b.setPosition(0);
  for (const auto& t : texts) EXPECT_EQ(ChatUtil::readString(b), t);
  EXPECT_TRUE(b.ok());
  EXPECT_EQ(b.bytesAvailable(), 0u);

  // Too long for the length field: cut at a whole character.
  std::string longText(ChatUtil::kMaxStringBytes - 1, 'a');
  longText += "\xc3\xa9";
  ByteArray l;
  l.setEndian(ByteArray::Endian::Little);
  ChatUtil::writeString(l, longText);
  l.setPosition(0);
  EXPECT_EQ(ChatUtil::readString(l), longText.substr(0, ChatUtil::kMaxStringBytes - 1));
}

TEST(ChatWireTest, TheWordFilterMasksForbiddenWords) {
  EXPECT_TRUE(ChatUtil::hasWrongWord("what the FUCK"));
  EXPECT_FALSE(ChatUtil::hasWrongWord("good game"));
  EXPECT_EQ(ChatUtil::filter("Shit happens, shit"), "**** happens, ****");
  EXPECT_EQ(ChatUtil::filter("good game"), "good game");
}

}  // namespace

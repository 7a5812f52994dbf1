/*
 * Turns packet values into bytes and back. The outgoing builders pass a lambda that writes their
 * fields to packet, which adds the length and type around them; the order of writes in each lambda
 * is the wire order. In the other direction, readMatchFound and readPayload consume a body from
 * its current position and return nothing when it fails their checks. Payload and frame build the
 * input those readers and the frame layer take.
 */
#include "card/controller/peakWar/PeakWarPackets.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "card/chat/ChatUtil.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::peakWar {

using platform::ByteArray;
using platform::Json;
using chat::ChatUtil;

namespace {

// The length is unknown until the body is written, so a zero holds its place and is overwritten
// afterwards. It does not count its own four bytes: a playStatus packet is 4 + 2 + 4 = 10 bytes
// and carries length 6. The body runs before this returns, so the callers' lambdas may capture by
// reference.
ByteArray packet(int16_t type, const std::function<void(ByteArray&)>& body) {
  ByteArray b;
  b.setEndian(ByteArray::Endian::Little);
  b.writeInt(0);
  b.writeShort(type);
  if (body) body(b);
  const size_t end = b.length();
  b.setPosition(0);
  b.writeInt(static_cast<int32_t>(end - 4));
  b.setPosition(0);
  return b;
}

void fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

}  // namespace

size_t PeakWarPackets::maxInflated() {
  const int64_t v = platform::Settings::instance().getInt(MAX_INFLATED_SETTING, static_cast<int64_t>(kMaxInflated));
  // A setting of zero, below zero or above 1 GiB is not clamped but replaced by the 8 MiB default.
  return v > 0 && v <= (int64_t{1} << 30) ? static_cast<size_t>(v) : kMaxInflated;
}

ByteArray PeakWarPackets::matchLogin(const std::string& uid, const std::string& nick, const std::string& host,
                                     int32_t time, const std::string& sign) {
  return packet(MATCH_LOGIN, [&](ByteArray& b) {
    ChatUtil::writeString(b, uid);
    ChatUtil::writeString(b, nick);
    ChatUtil::writeString(b, host);
    b.writeInt(time);
    ChatUtil::writeString(b, sign);
  });
}

ByteArray PeakWarPackets::relaxMatching(int32_t level) {
  return packet(RELAX_MATCHING, [&](ByteArray& b) { b.writeInt(level); });
}

ByteArray PeakWarPackets::arenaMatching(int32_t level, int32_t victory, int32_t topLevel, int32_t star,
                                        int32_t kingScore) {
  return packet(ARENA_MATCHING, [&](ByteArray& b) {
    for (int32_t v : {level, victory, topLevel, star, kingScore}) b.writeInt(v);
  });
}

ByteArray PeakWarPackets::fightLogin(const BattleConnection& r) {
  return packet(FIGHT_LOGIN, [&](ByteArray& b) {
    ChatUtil::writeString(b, r.uid);
    ChatUtil::writeString(b, r.nick);
    ChatUtil::writeString(b, r.host);
    b.writeInt(r.time);
    ChatUtil::writeString(b, r.sign);
  });
}

ByteArray PeakWarPackets::enterBattle(const BattleConnection& r) {
  return packet(ENTER_BATTLE, [&](ByteArray& b) {
    // The battle time goes out here, while fightLogin sends the login time; readMatchFound sets
    // both from the one time in its packet.
    b.writeInt(r.btime);
    ChatUtil::writeString(b, r.uid1);
    ChatUtil::writeString(b, r.uid2);
    ChatUtil::writeString(b, r.battleId);
    ChatUtil::writeString(b, r.bsign);
    b.writeInt(r.battleType);
    b.writeInt(r.reconnect);
  });
}

ByteArray PeakWarPackets::playStatus(int32_t round) {
  return packet(PLAY_STATUS, [&](ByteArray& b) { b.writeInt(round); });
}

ByteArray PeakWarPackets::handChoice(const std::string& cards, bool manual) {
  return packet(HAND_CHOICE, [&](ByteArray& b) {
    ChatUtil::writeString(b, cards);
    b.writeInt(manual ? 1 : 0);
  });
}

ByteArray PeakWarPackets::playerState(int16_t status) {
  return packet(PLAYER_STATE, [&](ByteArray& b) { b.writeShort(status); });
}

ByteArray PeakWarPackets::chat(const std::string& text) {
  return packet(CHAT, [&](ByteArray& b) { ChatUtil::writeString(b, text); });
}

std::optional<BattleConnection> PeakWarPackets::readMatchFound(ByteArray& body) {
  BattleConnection r;
  r.fightHost = ChatUtil::readString(body);
  r.port = body.readInt();
  r.time = body.readInt();
  r.sign = ChatUtil::readString(body);
  r.battleId = ChatUtil::readString(body);
  r.bsign = ChatUtil::readString(body);
  r.uid1 = ChatUtil::readString(body);
  r.nick1 = ChatUtil::readString(body);
  r.host1 = ChatUtil::readString(body);
  r.uid2 = ChatUtil::readString(body);
  r.nick2 = ChatUtil::readString(body);
  r.host2 = ChatUtil::readString(body);
  // A single check after the last read covers the whole record, so no field may be acted on before
  // it.
  if (!body.ok()) return std::nullopt;
  r.btime = r.time;
  return r;
}

std::optional<Json> PeakWarPackets::readPayload(ByteArray& body, std::string* why) {
  // Cleared first, so that a reason left from an earlier call cannot be mistaken for this one; the
  // empty-text return below depends on it.
  fail(why, "");
  const int16_t flag = body.readShort();
  const int32_t count = body.readInt();
  if (!body.ok()) {
    fail(why, "payload head cut short");
    return std::nullopt;
  }
  // The count must match the rest of the body exactly, so trailing bytes are refused as well as
  // missing ones. For the plain text {"a":1} the count is 7 and the body 13 bytes long. The sign
  // is tested before the cast, which would turn a negative count into a huge one.
  if (count < 0 || static_cast<size_t>(count) != body.bytesAvailable()) {
    fail(why, "payload count " + std::to_string(count) + " but " + std::to_string(body.bytesAvailable()) +
                  " bytes follow");
    return std::nullopt;
  }
  platform::Bytes bytes = body.readBytes(body.bytesAvailable());
  // Any flag other than PAYLOAD_ZLIB is read as plain text.
  if (flag == PAYLOAD_ZLIB) {
    auto inflated = platform::Zlib::uncompress(bytes, maxInflated());
    if (!inflated) {
      fail(why, "payload does not inflate: " + inflated.error());
      return std::nullopt;
    }
    bytes = std::move(inflated.value());
  }
  // Tested after inflating, so a compressed empty text also ends here, with no reason given.
  if (bytes.empty()) return std::nullopt;
  // The limits of every answer: a payload nested past them would overflow
  // the stack of the readers after this one.
  auto parsed = ria::HttpLoader::parseAnswer(platform::toString(bytes), kMaxPayloadValues);
  if (!parsed) {
    fail(why, "payload is no JSON object within the limits: " + parsed.error());
    return std::nullopt;
  }
  const Json& battle = platform::member(platform::member(*parsed, "data"), "Battle");
  // Exactly 5000 rounds still pass and 5001 do not. A Battle that is not an array skips this
  // check, so callers cannot take its type for granted.
  if (battle.is_array() && battle.size() > kMaxRounds) {
    fail(why, "payload holds " + std::to_string(battle.size()) + " rounds, more than " + std::to_string(kMaxRounds));
    return std::nullopt;
  }
  return std::move(*parsed);
}

ByteArray PeakWarPackets::payload(const std::string& json, bool zlib) {
  platform::Bytes bytes(json.begin(), json.end());
  if (zlib) bytes = platform::Zlib::compress(bytes).value();
  ByteArray b;
  b.setEndian(ByteArray::Endian::Little);
  b.writeShort(zlib ? PAYLOAD_ZLIB : PAYLOAD_PLAIN);
  // The count is that of the bytes sent, taken after compression, as readPayload compares it
  // before inflating.
  b.writeInt(static_cast<int32_t>(bytes.size()));
  b.writeBytes(bytes);
  b.setPosition(0);
  return b;
}

ByteArray PeakWarPackets::frame(int16_t type, const ByteArray& body) {
  // Copies the body from offset 0 whatever its position. An empty body gives a 6-byte frame with
  // length 2, the type alone.
  return packet(type, [&](ByteArray& b) { b.writeBytes(body, 0, body.length()); });
}

}  // namespace card::peakWar

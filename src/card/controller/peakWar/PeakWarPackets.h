#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "card/controller/peakWar/BattleConnection.h"
#include "platform/codec/ByteArray.h"
#include "platform/core/Json.h"

namespace card::peakWar {

// The byte forms of the peak war's packets on the "matching" and
// "fighting" connections. Every outgoing packet is one little-endian
// buffer holding the whole frame (int32 length of type and body, int16
// type, body), so it leaves with one write and one flush; strings use the
// chat's string codec. The readers take a frame body positioned at its
// start and say when it was cut short.
class PeakWarPackets {
 public:
  // Match server.
  static constexpr int16_t MATCH_LOGIN = 4000;
  static constexpr int16_t MATCH_LOGIN_ANSWER = 4001;
  static constexpr int16_t MATCH_HEARTBEAT = 4002;
  static constexpr int16_t MATCH_HEARTBEAT_ANSWER = 4003;
  static constexpr int16_t RELAX_MATCHING = 4004;
  static constexpr int16_t ARENA_MATCHING = 4005;
  static constexpr int16_t MATCHING_STATE = 4006;
  static constexpr int16_t MATCHING_ENDED = 4007;
  static constexpr int16_t MATCH_FOUND = 4008;
  // Fight server.
  static constexpr int16_t FIGHT_LOGIN = 5000;
  static constexpr int16_t FIGHT_LOGIN_ANSWER = 5001;
  static constexpr int16_t FIGHT_HEARTBEAT = 5002;
  static constexpr int16_t FIGHT_HEARTBEAT_ANSWER = 5003;
  static constexpr int16_t ENTER_BATTLE = 5004;
  static constexpr int16_t ENTRY_ANSWER = 5005;
  static constexpr int16_t BATTLE_START = 5006;
  static constexpr int16_t PLAY_STATUS = 5007;
  static constexpr int16_t PLAYER_PLAYED = 5008;
  static constexpr int16_t HAND_CHOICE = 5009;
  static constexpr int16_t ROUND_DATA = 5010;
  static constexpr int16_t PLAYER_STATE = 5011;
  static constexpr int16_t PLAYER_STATE_PUSH = 5012;
  static constexpr int16_t CHAT = 5013;
  static constexpr int16_t CHAT_PUSH = 5014;
  static constexpr int16_t RE_ENTRY = 5015;
  // Either server.
  static constexpr int16_t SERVER_ERROR = 5;

  // Payload form flags.
  static constexpr int16_t PAYLOAD_PLAIN = 0;
  static constexpr int16_t PAYLOAD_ZLIB = 1;
  // The cap on an inflated battle payload unless the setting names another.
  static constexpr size_t kMaxInflated = size_t{8} << 20;
  static constexpr const char* MAX_INFLATED_SETTING = "peakwar_max_payload_bytes";
  static size_t maxInflated();
  // What a payload may hold beyond the request layer's depth and width
  // limits: values in all, and rounds in its battle (data.Battle).
  static constexpr size_t kMaxPayloadValues = 500000;
  static constexpr size_t kMaxRounds = 5000;

  static platform::ByteArray matchLogin(const std::string& uid, const std::string& nick, const std::string& host,
                                        int32_t time, const std::string& sign);
  static platform::ByteArray relaxMatching(int32_t level);
  static platform::ByteArray arenaMatching(int32_t level, int32_t victory, int32_t topLevel, int32_t star,
                                           int32_t kingScore);
  static platform::ByteArray fightLogin(const BattleConnection& record);
  static platform::ByteArray enterBattle(const BattleConnection& record);
  static platform::ByteArray playStatus(int32_t round);
  static platform::ByteArray handChoice(const std::string& cards, bool manual);
  static platform::ByteArray playerState(int16_t status);
  static platform::ByteArray chat(const std::string& text);

  // 4008: the record's server, signatures and players (the rest stays as
  // the caller sets it); none when the body is cut short.
  static std::optional<BattleConnection> readMatchFound(platform::ByteArray& body);

  // A battle payload (int16 flag, int32 byte count, the bytes to the end of
  // the body): the UTF-8 JSON object it holds. None, with the reason in
  // why, when the head is cut short, the count disagrees with the bytes,
  // the bytes do not inflate within the cap, the text is no JSON object or
  // passes the limits every answer is read within (nesting, members of one
  // object) or the payload's own (values, rounds); an empty text gives
  // none with why left empty.
  static std::optional<platform::Json> readPayload(platform::ByteArray& body, std::string* why = nullptr);

  // The payload's byte form (the fake servers and tests).
  static platform::ByteArray payload(const std::string& json, bool zlib);

  // A frame around a body (tests and the fake servers).
  static platform::ByteArray frame(int16_t type, const platform::ByteArray& body);
};

}  // namespace card::peakWar

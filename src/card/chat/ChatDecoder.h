#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "card/chat/ChatPacks.h"
#include "platform/codec/ByteArray.h"

namespace card::chat {

// Turns the body of a received packet into its record. The heartbeat
// answer (2), the login answer (101) and the team-maze packets (above 1999)
// are the client's own business and have no record here.
class ChatDecoder {
 public:
  static constexpr int16_t HEARTBEAT_ANSWER = 2;
  static constexpr int16_t LOGIN_ANSWER = 101;
  static constexpr int16_t TEAM_MAZE_FIRST = 2000;

  // Whether the id has a record.
  static bool knows(int16_t id);
  // The record, or nullptr for an id without one or a body shorter than
  // its fields (why goes to `error`). Bytes after the fields are ignored.
  static std::unique_ptr<ChatPack> decode(int16_t id, platform::ByteArray body, std::string* error = nullptr);
  // The login answer's result; -1 for a body too short to hold it.
  static int32_t loginResult(platform::ByteArray body);
};

}  // namespace card::chat

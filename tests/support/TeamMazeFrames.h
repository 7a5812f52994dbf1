/*
 * Builds message bodies by joining encoded fields, so the order of the terms is the wire layout
 * and must match what the client reads.
 */
#pragma once
#include <cstdint>
#include <string>

#include "support/ChatServerFrames.h"

namespace testsupport {

// The team-maze lobby's server bodies, for the tests and the fake chat
// server (the same little-endian fields the client reads).
struct TeamMazeFrames {
  using F = ChatServerFrames;
  static std::string room(int32_t id, const std::string& uid, const std::string& name, int32_t legionId = 0,
                          const std::string& legion = "meiyou", int16_t cnd = 0, int16_t num = 1) {
    return F::i32(id) + F::str(uid) + F::str(name) + F::i32(legionId) + F::str(legion) + F::i16(cnd) + F::i16(num);
  }
  static std::string joined(const std::string& uid, const std::string& name, int16_t sex = 0, int32_t avatar = 0,
                            int16_t level = 10, int16_t prof = 3) {
    return F::str(uid) + F::str(name) + F::i16(sex) + F::i32(avatar) + F::i16(level) + F::i16(prof);
  }
  // Extends the joined() body, so a field added there shows up here too. leader and ready come
  // early in the parameters but last in the body.
  static std::string member(const std::string& uid, const std::string& name, int16_t leader, int16_t ready,
                            int16_t sex = 0, int32_t avatar = 0, int16_t level = 10, int16_t prof = 3) {
    return joined(uid, name, sex, avatar, level, prof) + F::i16(leader) + F::i16(ready);
  }
  // The tower and team ids travel as JSON text inside one string field,
  // {"towerId":2,"phpTeamID":7} for 2 and 7, followed by the room id as a plain integer.
  static std::string runStart(int32_t towerId, int32_t tid, int32_t roomId) {
    return F::str("{\"towerId\":" + std::to_string(towerId) + ",\"phpTeamID\":" + std::to_string(tid) + "}") +
           F::i32(roomId);
  }
};

}  // namespace testsupport

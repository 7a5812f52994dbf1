#pragma once
#include <cstdint>
#include <string>

namespace testsupport {

// The frames a chat server sends, for the fake chat servers of the tests
// (strings in the chat's codec: a 16-bit little-endian length and UTF-8).
struct ChatServerFrames {
  static std::string frame(int16_t id, const std::string& body);
  static std::string i16(int16_t v);
  static std::string i32(int32_t v);
  static std::string str(const std::string& s);

  static std::string heartbeatAnswer() { return frame(2, ""); }
  static std::string loginAnswer(int32_t result) { return frame(101, i32(result)); }
  static std::string error(int32_t type) { return frame(5, i32(type)); }
  static std::string channelLine(int32_t type, const std::string& srcUid, const std::string& srcName,
                                 const std::string& channel, const std::string& text) {
    return frame(112, i32(type) + str(srcUid) + str(srcName) + str(channel) + str(text));
  }
  static std::string privateLine(int32_t type, const std::string& srcUid, const std::string& srcName,
                                 const std::string& dstUid, const std::string& text) {
    return frame(113, i32(type) + str(srcUid) + str(srcName) + str(dstUid) + str(text));
  }
};

}  // namespace testsupport

#pragma once
#include <string>
#include <string_view>

#include "platform/codec/ByteArray.h"

namespace card::chat {

// The chat's string codec and its word filter.
//
// A string travels as a 16-bit length in the buffer's byte order (the chat
// connections are little-endian) and that many bytes of UTF-8: the same
// form on the home and cross-server chat, in the team-maze packets and on
// the peak war's connections, so every peer reads what another wrote.
class ChatUtil {
 public:
  static constexpr size_t kMaxStringBytes = 65535;

  // Appends text at the buffer's position. A text longer than the length
  // field can say is cut at the last whole character that fits, so the
  // frame stays readable (no line the chat window makes comes near it).
  static void writeString(platform::ByteArray& buffer, std::string_view text);
  // Reads one string and stands after it. A string cut short reads as ""
  // and sets the buffer's failure flag; malformed UTF-8 becomes U+FFFD.
  static std::string readString(platform::ByteArray& buffer);

  // The text with every forbidden word masked by "*", one per byte.
  static std::string filter(std::string_view text);
  // The text holds a forbidden word (letters compared without case).
  static bool hasWrongWord(std::string_view text);
};

}  // namespace card::chat

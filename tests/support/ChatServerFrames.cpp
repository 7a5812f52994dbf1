#include "support/ChatServerFrames.h"

namespace testsupport {

std::string ChatServerFrames::i16(int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  return std::string{static_cast<char>(u & 0xff), static_cast<char>(u >> 8)};
}

std::string ChatServerFrames::i32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
  return out;
}

std::string ChatServerFrames::str(const std::string& s) { return i16(static_cast<int16_t>(s.size())) + s; }

std::string ChatServerFrames::frame(int16_t id, const std::string& body) {
  return i32(static_cast<int32_t>(body.size() + 2)) + i16(id) + body;
}

}  // namespace testsupport

#include "card/chat/ChatUtil.h"

#include <array>
#include <cctype>

namespace card::chat {

namespace {

// A short list of words no chat line, nickname or legion name may carry.
constexpr std::array<std::string_view, 6> kWrongWords{"fuck", "shit", "bitch", "cunt", "nigger", "faggot"};

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Where a cut at or before max bytes keeps every UTF-8 sequence whole.
size_t utf8Cut(std::string_view text, size_t max) {
  if (text.size() <= max) return text.size();
  size_t at = max;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

}  // namespace

void ChatUtil::writeString(platform::ByteArray& buffer, std::string_view text) {
  buffer.writeUTF(text.substr(0, utf8Cut(text, kMaxStringBytes)));
}

std::string ChatUtil::readString(platform::ByteArray& buffer) { return buffer.readUTF(); }

std::string ChatUtil::filter(std::string_view text) {
  std::string out(text);
  const std::string low = lowered(text);
  for (std::string_view w : kWrongWords) {
    for (size_t at = low.find(w); at != std::string::npos; at = low.find(w, at + w.size()))
      out.replace(at, w.size(), std::string(w.size(), '*'));
  }
  return out;
}

bool ChatUtil::hasWrongWord(std::string_view text) {
  const std::string low = lowered(text);
  for (std::string_view w : kWrongWords)
    if (low.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace card::chat

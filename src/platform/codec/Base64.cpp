/*
 * Turns bytes into Base64 text and back. Both encode overloads share one template that takes three
 * bytes at a time, and encodeUrl edits its result afterwards. decode works one character at a time
 * through a reverse table built at compile time, gathering six bits from each until a group of
 * four yields three bytes. A short last group is judged and flushed after the loop.
 */
#include "platform/codec/Base64.h"

#include <array>

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 0..63 for alphabet characters, -1 for anything else.
constexpr std::array<int8_t, 256> makeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kTable = makeTable();

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

template <class It>
std::string encodeRange(It begin, It end, size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  auto it = begin;
  while (it != end) {
    // The cast to uint8_t keeps a negative char from spreading its sign bits over the whole group.
    // A lone "A" (0x41) gives n = 0x410000, so the first two indexes are 16 and 16 and the text is
    // "QQ==".
    uint32_t n = static_cast<uint8_t>(*it++) << 16;
    int have = 1;
    if (it != end) n |= static_cast<uint8_t>(*it++) << 8, ++have;
    if (it != end) n |= static_cast<uint8_t>(*it++), ++have;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += have > 1 ? kAlphabet[(n >> 6) & 63] : '=';
    out += have > 2 ? kAlphabet[n & 63] : '=';
  }
  return out;
}

// Quotes printable ASCII and spells other bytes in hex, so no raw control byte gets into an error
// text.
std::string describe(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
  static const char* hex = "0123456789abcdef";
  return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

}  // namespace

std::string Base64::encode(const Bytes& data) { return encodeRange(data.begin(), data.end(), data.size()); }
std::string Base64::encode(std::string_view data) { return encodeRange(data.begin(), data.end(), data.size()); }

ErrorOr<Bytes> Base64::decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3 + 3);
  uint32_t group = 0;
  int inGroup = 0;  // alphabet characters in the current group of four
  int padding = 0;  // '=' seen; only blanks and more '=' may follow one
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (isBlank(c)) continue;
    if (c == '=') {
      // Padding only completes a group of 2 or 3 characters, at most "==".
      if (inGroup < 2 || inGroup + padding >= 4) return ErrorText{"misplaced '=' at offset " + std::to_string(i)};
      ++padding;
      continue;
    }
    // Indexed as unsigned char: a plain char above 0x7f may be negative and would fall outside the
    // table.
    int v = kTable[static_cast<unsigned char>(c)];
    if (v < 0) return ErrorText{"invalid Base64 character " + describe(c) + " at offset " + std::to_string(i)};
    if (padding > 0) return ErrorText{"data after '=' padding at offset " + std::to_string(i)};
    group = (group << 6) | static_cast<uint32_t>(v);
    if (++inGroup == 4) {
      out.push_back(static_cast<uint8_t>(group >> 16));
      out.push_back(static_cast<uint8_t>(group >> 8));
      out.push_back(static_cast<uint8_t>(group));
      group = 0;
      inGroup = 0;
    }
  }
  // A padded group is only complete with its full padding ("xx==" or "xxx=").
  if (padding > 0 && inGroup + padding != 4) return ErrorText{"incomplete '=' padding"};
  if (inGroup == 1) return ErrorText{"truncated Base64: a last group of one character"};
  // Two characters hold 12 bits and the low 4 are dropped: "QQ" gives 1040, and 1040 >> 4 is 65,
  // "A". Three characters hold 18 bits and lose the low 2.
  if (inGroup == 2) {
    out.push_back(static_cast<uint8_t>(group >> 4));
  } else if (inGroup == 3) {
    out.push_back(static_cast<uint8_t>(group >> 10));
    out.push_back(static_cast<uint8_t>(group >> 2));
  }
  return out;
}

ErrorOr<std::string> Base64::decodeText(std::string_view text) {
  auto bytes = decode(text);
  if (!bytes) return ErrorText{bytes.error()};
  return toString(*bytes);
}

// decode does not take this form back once it holds '-' or '_', since its table knows only '+' and
// '/'.
std::string Base64::encodeUrl(std::string_view data) {
  std::string s = encode(data);
  while (!s.empty() && s.back() == '=') s.pop_back();
  for (char& c : s) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return s;
}

}  // namespace platform

/*
 * Converts text to and from percent-encoded form byte by byte, and cuts the origin out of an
 * address. Both decoders share one loop and differ only in whether escapes of reserved characters
 * survive. Malformed escapes pass through, so decoding reports no failure.
 */
#include "platform/codec/UrlCode.h"

#include <cctype>
#include <cstring>

namespace platform {

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string percentEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

namespace {
// Every valid "%XX" escape becomes its byte, except, with keepReserved,
// those of the reserved characters.
std::string decode(const std::string& text, bool keepReserved) {
  static const char* kReserved = ";/?:@&=+$,#";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the "%": in "%4", i + 2 equals the size, so the text is copied
    // unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        const char c = static_cast<char>(hi * 16 + lo);
        // strchr also matches the terminating zero of kReserved, so without the c != 0 test "%00"
        // would stay encoded.
        if (keepReserved && c != 0 && std::strchr(kReserved, c)) {
          out.append(text, i, 3);
        } else {
          out.push_back(c);
        }
        // Skips the two digits, so a decoded "%" is not read again: "%2541" gives "%41".
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}
}  // namespace

std::string decodeUri(const std::string& text) { return decode(text, true); }
std::string percentDecode(const std::string& text) { return decode(text, false); }

std::string originOf(const std::string& address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos || scheme == 0) return "";
  size_t end = address.find_first_of("/?#", scheme + 3);
  if (end == std::string::npos) end = address.size();
  if (end == scheme + 3) return "";
  std::string origin = address.substr(0, end);
  for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return origin;
}

}  // namespace platform

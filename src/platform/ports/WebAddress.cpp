/*
 * Decides from the text alone whether an address may be opened and reduces it to one origin text
 * that can be compared. The basic check comes first; the origin is built only from an address that
 * passed it, with further checks on host and port. The log name, the membership test and the list
 * reader all rest on that origin and take an empty text to mean none. Nothing is looked up or kept
 * between calls.
 */
#include "platform/ports/WebAddress.h"

#include <cctype>

namespace platform {

namespace {
// Returns false so that a check can set the reason and leave in one statement; why may be null.
bool refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

// Only s is folded to lower case, so prefix must be given in lower case or nothing will match.
bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= s.size()) return false;
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

bool isWebAddress(const std::string& url, std::string* why) {
  if (url.empty()) return refuse(why, "empty address");
  if (url.size() > 8192) return refuse(why, "address too long");
  for (char ch : url) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return refuse(why, "address contains a control character or blank");
  }
  size_t rest;
  if (startsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (startsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return refuse(why, "only http and https addresses are opened");
  }
  size_t end = url.find_first_of("/?#", rest);
  std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  // "http://trusted.example@evil.example/" goes to evil.example, while a
  // person reads the host before the "@": no address carries user
  // information, wherever it came from.
  if (authority.find('@') != std::string::npos) return refuse(why, "address carries user information");
  if (authority.empty() || authority[0] == ':') return refuse(why, "address has no host");
  return true;
}

std::string webOrigin(const std::string& url) {
  if (!isWebAddress(url)) return "";
  const bool secure = startsWithNoCase(url, "https://");
  const size_t rest = secure ? 8 : 7;
  const size_t end = url.find_first_of("/?#", rest);
  const std::string authority = lower(url.substr(rest, end == std::string::npos ? std::string::npos : end - rest));
  // Browsers would take the part after "@" as the host; the part before it
  // reads like a host to a person. Such an address is trusted by nobody.
  if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return "";
  std::string host = authority, port;
  // The colons inside a bracketed IPv6 host are not port separators, so the port is sought after
  // the "]": "[::1]:8080" splits into "[::1]" and "8080".
  if (!host.empty() && host[0] == '[') {
    const size_t close = host.find(']');
    if (close == std::string::npos) return "";
    if (close + 1 < host.size()) {
      if (host[close + 1] != ':') return "";
      port = host.substr(close + 2);
    }
    host = host.substr(0, close + 1);
  } else if (const size_t colon = host.rfind(':'); colon != std::string::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  // A trailing dot names the same host; an empty label names none.
  if (!host.empty() && host.back() == '.') host.pop_back();
  if (host.empty()) return "";
  // One trailing dot is already gone, so "a.example." has become "a.example", while "a.." is still
  // "a." and is refused.
  if (host[0] != '[' && (host.front() == '.' || host.back() == '.' || host.find("..") != std::string::npos)) return "";
  if (port.empty()) {
    port = secure ? "443" : "80";
  } else {
    // The length limit comes before stol, which would throw on a number too large for it.
    if (!allDigits(port) || port.size() > 5) return "";
    const long n = std::stol(port);
    if (n < 1 || n > 65535) return "";
    // Writing the number back drops leading zeros, so "0443" and "443" give the same origin.
    port = std::to_string(n);
  }
  return std::string(secure ? "https" : "http") + "://" + host + ":" + port;
}

std::string pageForLog(const std::string& url) {
  if (std::string origin = webOrigin(url); !origin.empty()) return origin;
  // A scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
  const size_t colon = url.find(':');
  // The test colon > 0 guarantees that url[0] exists.
  bool scheme =
      colon != std::string::npos && colon > 0 && colon <= 32 && std::isalpha(static_cast<unsigned char>(url[0]));
  for (size_t i = 0; scheme && i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    scheme = std::isalnum(c) || c == '+' || c == '-' || c == '.';
  }
  return scheme ? lower(url.substr(0, colon)) + ":..." : "(an address)";
}

bool originIn(const std::string& url, const std::vector<std::string>& origins) {
  const std::string mine = webOrigin(url);
  // Without this, an address with no origin would match any list entry that has none either, as
  // both read as empty.
  if (mine.empty()) return false;
  for (const std::string& o : origins)
    if (webOrigin(o) == mine) return true;
  return false;
}

std::vector<std::string> originList(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = text.find_first_of(", \t\r\n", i);
    const std::string item = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // Neighbouring separators, as in "a, b", yield an empty item, which has no origin and drops
    // out here. Order and duplicates are kept.
    if (std::string o = webOrigin(item); !o.empty()) out.push_back(o);
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return out;
}

}  // namespace platform

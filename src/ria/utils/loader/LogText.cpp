#include "ria/utils/loader/LogText.h"

#include <algorithm>
#include <cctype>

namespace ria {

namespace {

constexpr size_t kMinSecretLength = 4;
constexpr size_t kMaxNameLength = 64;

bool nameChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '-' || c == '.';
}

// Where a query or form value ends.
bool valueEnd(char c) {
  return c == '&' || c == '"' || c == '\'' || c == ',' || c == ';' || c == '}' || c == ')' || c == '<' ||
         std::isspace(static_cast<unsigned char>(c));
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string maskKnown(std::string text, std::vector<std::string> secrets) {
  // Longer secrets first, so that one holding another is masked whole.
  std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const auto& s : secrets) {
    if (s.size() < kMinSecretLength) continue;
    size_t at = 0;
    while ((at = text.find(s, at)) != std::string::npos) {
      text.replace(at, s.size(), LogText::kMask);
      at += std::char_traits<char>::length(LogText::kMask);
    }
  }
  return text;
}

// End of the JSON string that starts with the quote at i (the index of its
// closing quote), or npos when it does not close within limit characters.
size_t stringEnd(const std::string& s, size_t i, size_t limit) {
  for (size_t j = i + 1; j < s.size() && j - i <= limit; ++j) {
    if (s[j] == '\\') {
      ++j;
    } else if (s[j] == '"') {
      return j;
    }
  }
  return std::string::npos;
}

}  // namespace

bool LogText::secretName(const std::string& name) {
  std::string n;
  n.reserve(name.size());
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const char* kParts[] = {"password", "passwd", "pwd", "secret", "token", "key", "sign", "session", "auth"};
  for (const char* p : kParts)
    if (n.find(p) != std::string::npos) return true;
  return n == "pass" || n == "pw" || n == "sid";
}

std::string LogText::scrub(const std::string& text, const std::vector<std::string>& secrets) {
  std::string s = maskKnown(text, secrets);
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    char c = s[i];
    if (nameChar(c) && (i == 0 || !nameChar(s[i - 1]))) {
      size_t j = i;
      while (j < n && nameChar(s[j])) ++j;
      out.append(s, i, j - i);
      if (j < n && s[j] == '=' && secretName(s.substr(i, j - i))) {
        out += '=';
        out += kMask;
        size_t k = j + 1;
        while (k < n && !valueEnd(s[k])) ++k;
        i = k;
      } else {
        i = j;
      }
      continue;
    }
    if (c == '"') {
      size_t close = stringEnd(s, i, kMaxNameLength + 1);
      if (close != std::string::npos) {
        size_t k = close + 1;
        while (k < n && blank(s[k])) ++k;
        if (k < n && s[k] == ':' && secretName(s.substr(i + 1, close - i - 1))) {
          ++k;
          while (k < n && blank(s[k])) ++k;
          out.append(s, i, k - i);
          if (k < n && s[k] == '"') {
            size_t end = stringEnd(s, k, n);
            k = end == std::string::npos ? n : end + 1;
          } else {
            while (k < n && s[k] != ',' && s[k] != '}' && s[k] != ']' && !blank(s[k])) ++k;
          }
          out += '"';
          out += kMask;
          out += '"';
          i = k;
          continue;
        }
      }
      // Not a member name: go on inside the string, which may hold a query.
      out += c;
      ++i;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::string LogText::cap(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t end = maxBytes;
  // Step back over continuation bytes so no character is cut in half.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string LogText::prepare(const std::string& text, const std::vector<std::string>& secrets, size_t maxBytes) {
  if (text.size() <= maxBytes * 4) return cap(scrub(text, secrets), maxBytes);
  std::string window = text.substr(0, maxBytes * 4);
  // A secret cut in half by the window's edge would escape the masking of
  // whole secrets: mask what is left of it too.
  for (const auto& s : secrets) {
    if (s.size() < kMinSecretLength) continue;
    for (size_t k = std::min(s.size() - 1, window.size()); k > 0; --k) {
      if (window.compare(window.size() - k, k, s, 0, k) == 0) {
        window.replace(window.size() - k, k, kMask);
        break;
      }
    }
  }
  return cap(scrub(window, secrets), maxBytes);
}

}  // namespace ria

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzsupport {

// The fuzz input cut into its parts at each "\n--\n" (the dictionaries
// carry the separator, so that the fuzzer moves whole answers).
inline std::vector<std::string> splitParts(const uint8_t* data, size_t size, size_t most) {
  std::vector<std::string> parts(1);
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const std::string kCut = "\n--\n";
  size_t from = 0;
  for (size_t at; parts.size() < most && (at = text.find(kCut, from)) != std::string::npos; from = at + kCut.size()) {
    parts.back() = text.substr(from, at - from);
    parts.emplace_back();
  }
  parts.back() = text.substr(from);
  return parts;
}

// A part cut into its lines at each "\n" (the last one may be empty).
inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

}  // namespace fuzzsupport

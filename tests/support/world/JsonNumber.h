#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// A whole number of an answer's object, written as a number or as text;
// 0 when the key is missing or holds anything else.
inline long long jsonNumber(const nlohmann::ordered_json& obj, const char* key) {
  if (!obj.is_object() || !obj.contains(key)) return 0;
  const nlohmann::ordered_json& v = obj[key];
  if (v.is_number()) return v.get<long long>();
  if (v.is_string()) {
    try {
      return std::stoll(v.get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

}  // namespace testsupport

#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// Small readers the world's remembered state shares.
// A request parameter, or "" without it.
inline std::string worldParam(const std::map<std::string, std::string>& params, const char* name) {
  auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

// An id as text, whether the answer wrote it as a text or a whole number.
inline std::string worldIdText(const nlohmann::ordered_json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return {};
}

}  // namespace testsupport

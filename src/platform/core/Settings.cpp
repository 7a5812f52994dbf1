#include "platform/core/Settings.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace platform {

Settings& Settings::instance() {
  static Settings s;
  return s;
}

std::string Settings::get(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

int64_t Settings::getInt(const std::string& name, int64_t fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  double d = 0;
  if (!parseNumber(it->second, d) || it->second.empty()) return fallback;
  return static_cast<int64_t>(d);
}

bool Settings::has(const std::string& name) const { return values_.count(name) > 0; }
void Settings::set(const std::string& name, const std::string& value) { values_[name] = value; }
void Settings::erase(const std::string& name) { values_.erase(name); }
void Settings::clear() { values_.clear(); }
void Settings::markSecret(const std::string& name) { secrets_.insert(name); }
bool Settings::isSecret(const std::string& name) const { return secrets_.count(name) > 0; }

bool Settings::setAssignment(const std::string& assignment) {
  auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  set(assignment.substr(0, eq), assignment.substr(eq + 1));
  return true;
}

std::string Settings::loadText(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && text[first] == '{') {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "settings file is not a JSON object";
    for (auto& [k, v] : j.items()) set(k, toText(v));
    return "";
  }
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    if (!setAssignment(line.substr(b))) return "settings line " + std::to_string(n) + " has no NAME=VALUE";
  }
  return "";
}

std::string Settings::loadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return "cannot read settings file " + path;
  std::stringstream ss;
  ss << f.rdbuf();
  return loadText(ss.str());
}

void Settings::loadEnvironment(char** envp) {
  static const char prefix[] = "CARD_SET_";
  for (char** e = envp; e && *e; ++e) {
    if (std::strncmp(*e, prefix, sizeof prefix - 1) == 0) setAssignment(*e + sizeof prefix - 1);
  }
}

std::string Settings::describe() const {
  std::string out;
  for (auto& [k, v] : values_) out += k + "=" + (isSecret(k) ? std::string("********") : v) + "\n";
  return out;
}

}  // namespace platform

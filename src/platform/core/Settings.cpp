/*
 * Keeps the settings as texts under lower-case names and converts them only when they are read.
 * The file, environment and assignment loaders all end in set(), which overwrites, so the order in
 * which the caller runs them decides which source wins. Kinds, secret marks and reported names
 * live in tables of their own under the same lowered names. checkValues() and unknownNames()
 * compare those tables with the values present at that moment, so they belong after the
 * declarations and the loading.
 */
#include "platform/core/Settings.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/JsonReader.h"
#include "platform/core/Quote.h"
#include "platform/core/Value.h"
#include "platform/storage/RegularFile.h"

namespace platform {

Settings& Settings::instance() {
  static Settings s;
  return s;
}

std::string Settings::normalName(const std::string& name) {
  std::string out = name;
  // Only A to Z change, whatever the locale; other bytes stay as they are.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Settings::get(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(normalName(name));
  return it == values_.end() ? fallback : it->second;
}

int64_t Settings::getInt(const std::string& name, int64_t fallback) const {
  auto it = values_.find(normalName(name));
  if (it == values_.end()) return fallback;
  double d = 0;
  // An empty text counts as unset here, though parseNumber would give 0 for it.
  if (!parseNumber(it->second, d) || it->second.empty()) return fallback;
  // A value no 64-bit integer holds (1e30, inf, NaN) is no value at all:
  // converting it would be undefined.
  if (!(d > -9.2e18 && d < 9.2e18)) return fallback;
  // Cuts the fraction off towards zero: "2.9" gives 2, "-2.9" gives -2.
  return static_cast<int64_t>(d);
}

bool Settings::getFlag(const std::string& name, bool fallback) const {
  auto it = values_.find(normalName(name));
  if (it == values_.end()) return fallback;
  return SettingKind::parseFlag(it->second).value_or(fallback);
}

bool Settings::has(const std::string& name) const { return values_.count(normalName(name)) > 0; }
void Settings::set(const std::string& name, const std::string& value) { values_[normalName(name)] = value; }
void Settings::erase(const std::string& name) { values_.erase(normalName(name)); }
// Only the values go; kinds, secret marks and names already reported stay.
void Settings::clear() { values_.clear(); }
void Settings::markSecret(const std::string& name) { secrets_.insert(normalName(name)); }
bool Settings::isSecret(const std::string& name) const { return secrets_.count(normalName(name)) > 0; }

bool Settings::setAssignment(const std::string& assignment) {
  auto eq = assignment.find('=');
  // The first '=' divides, so "a=b=c" sets a to "b=c" and "a=" sets an empty text; "=x" has no
  // name and is refused.
  if (eq == std::string::npos || eq == 0) return false;
  set(assignment.substr(0, eq), assignment.substr(eq + 1));
  return true;
}

std::string Settings::loadText(const std::string& fileText) {
  // Editors on some systems begin a UTF-8 file with a byte-order mark.
  static const std::string kBom = "\xEF\xBB\xBF";
  const std::string text = fileText.rfind(kBom, 0) == 0 ? fileText.substr(kBom.size()) : fileText;
  size_t first = text.find_first_not_of(" \t\r\n");
  // A list is sent to the JSON reader too, so that it gets the message about an object rather than
  // one about a line.
  if (first != std::string::npos && (text[first] == '{' || text[first] == '[')) {
    Json j = parseJson(text);
    if (j.is_discarded()) return "settings file is not valid JSON";
    if (!j.is_object()) return "settings file is JSON but not an object of names to values";
    // Values become texts, so true is kept as "true" and 5 as "5", just as a line NAME=VALUE would
    // give them.
    for (auto& [k, v] : j.items()) set(k, toText(v));
    return "";
  }
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // getline leaves the '\r' of a CRLF line end, which would otherwise become part of the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    // '#' starts a comment only as the first character after blanks; later in a line it belongs to
    // the value.
    if (b == std::string::npos || line[b] == '#') continue;
    // Stops at the first bad line; the settings of the lines before it remain set.
    if (!setAssignment(line.substr(b))) return "settings line " + std::to_string(n) + " has no NAME=VALUE";
  }
  return "";
}

std::string Settings::loadFile(const std::string& path) {
  ErrorOr<std::string> text = readRegularFile(path);
  if (!text) return "settings file: " + text.error();
  std::string error = loadText(*text);
  return error.empty() ? error : path + ": " + error;
}

void Settings::declare(const std::string& name, const SettingKind& kind) {
  // SettingKind has no default constructor, so operator[] would not compile; declaring a name
  // again replaces its kind.
  kinds_.insert_or_assign(normalName(name), kind);
}

std::vector<std::string> Settings::unknownNames() {
  std::vector<std::string> out;
  for (const auto& [name, value] : values_) {
    // warned_ remembers what was given out, so a second call returns only names that are new
    // since.
    if (kinds_.count(name) || warned_.count(name)) continue;
    warned_.insert(name);
    out.push_back(name);
  }
  return out;
}

std::string Settings::checkValues() const {
  for (const auto& [name, value] : values_) {
    auto kind = kinds_.find(name);
    if (kind == kinds_.end()) continue;
    const std::string wanted = kind->second.problem(value);
    if (wanted.empty()) continue;
    // A secret's message reads "needs a whole number from 1 to 9, got a value that is not one".
    const std::string got = isSecret(name) ? std::string("a value that is not one") : quoteForMessage(value);
    return "the setting " + quoteForMessage(name) + " needs " + wanted + ", got " + got;
  }
  return "";
}

void Settings::loadEnvironment(char** envp) {
  static const char prefix[] = "CARD_SET_";
  for (char** e = envp; e && *e; ++e) {
    // sizeof counts the closing NUL, hence the - 1: nine characters are compared and skipped, and
    // CARD_SET_HTTP_ROOT=x is passed on as HTTP_ROOT=x.
    if (std::strncmp(*e, prefix, sizeof prefix - 1) == 0) setAssignment(*e + sizeof prefix - 1);
  }
}

std::string Settings::describe() const {
  std::string out;
  for (auto& [k, v] : values_) out += k + "=" + (isSecret(k) ? std::string("********") : v) + "\n";
  return out;
}

}  // namespace platform

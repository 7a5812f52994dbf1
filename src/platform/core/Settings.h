#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SettingKind.h"

namespace platform {

// Process-wide settings: server addresses, storage folder, keys. Code reads a
// setting with the value it would otherwise have built in as the default.
// Sources, later ones winning: a settings file, CARD_SET_<NAME> environment
// variables, and --set NAME=VALUE on the command line. Names are one rule
// for every source: letters in any case name the same setting
// (CARD_SET_HTTP_ROOT sets http_root), and are kept in lower case.
class Settings {
 public:
  static Settings& instance();

  // The value of a setting, or the default when nobody set it.
  std::string get(const std::string& name, const std::string& fallback = "") const;
  int64_t getInt(const std::string& name, int64_t fallback) const;
  // A flag (on/off, true/false, 1/0 in any case); the fallback when unset or
  // when the value is none of those.
  bool getFlag(const std::string& name, bool fallback) const;
  bool has(const std::string& name) const;
  void set(const std::string& name, const std::string& value);
  void erase(const std::string& name);
  void clear();

  // Marks a name as secret: describe() shows it masked. Secrets are never logged.
  void markSecret(const std::string& name);
  bool isSecret(const std::string& name) const;

  // A settings file is a JSON object of names to values, or lines of
  // NAME=VALUE ('#' starts a comment); a leading byte-order mark is skipped,
  // and a text that begins with '{' or '[' is JSON. Returns an error text,
  // empty on success.
  std::string loadFile(const std::string& path);
  std::string loadText(const std::string& text);
  void loadEnvironment(char** envp);
  // "NAME=VALUE"; returns false when the text has no '='.
  bool setAssignment(const std::string& assignment);

  // All settings as "name=value" lines, secrets masked; for diagnostics.
  std::string describe() const;

  // The names the program reads with the kind of value each takes, so that
  // a mistyped name can be pointed out and a value it cannot use refused.
  void declare(const std::string& name, const SettingKind& kind = SettingKind::text());
  // Names set by a source but never declared, each given once per process.
  std::vector<std::string> unknownNames();
  // Every declared setting's value against its kind: one line for the first
  // value that is not of its kind (a secret's value is not shown), empty
  // when all are.
  std::string checkValues() const;

  // The name as the settings keep it: in lower case.
  static std::string normalName(const std::string& name);

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, SettingKind> kinds_;
  std::set<std::string> secrets_;
  std::set<std::string> warned_;
};

}  // namespace platform

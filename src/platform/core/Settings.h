#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Process-wide settings: server addresses, storage folder, keys. Code reads a
// setting with the value it would otherwise have built in as the default.
// Sources, later ones winning: a settings file, CARD_SET_<NAME> environment
// variables, and --set NAME=VALUE on the command line.
class Settings {
 public:
  static Settings& instance();

  // The value of a setting, or the default when nobody set it.
  std::string get(const std::string& name, const std::string& fallback = "") const;
  int64_t getInt(const std::string& name, int64_t fallback) const;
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

  // The names the program reads, so that a mistyped one can be pointed out.
  void declare(const std::string& name);
  // Names set by a source but never declared, each given once per process.
  std::vector<std::string> unknownNames();

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> secrets_;
  std::set<std::string> known_;
  std::set<std::string> warned_;
};

}  // namespace platform

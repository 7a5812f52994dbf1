#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/KeyedHash.h"

namespace card::config {

// The client's own texts by key, for the edition's one language, with the
// font names and the filling of "$0", "$1" placeholders. The table is data:
// lang/<language>.json in the assets folder, a JSON object of key to text.
class LanConfig {
 public:
  // Keyed by the keys of a file.
  using Table = std::unordered_map<std::string, std::string, platform::KeyedHash, std::equal_to<>>;

  static inline Table LAN;
  // Names of the embedded text font and number font; the start-up sets them.
  static inline std::string FONT_MB;
  static inline std::string FONT_NUM;
  // Loading hints are the keys "hint1" to "hint<HINT_NUM>".
  static inline int HINT_NUM = 37;

  // The text of a key; "TODO" followed by the key when the table has none
  // (an empty text is a text, and stays empty).
  static std::string get(const std::string& key);

  // The text with "$0" replaced by the first value, "$1" by the second and
  // so on; numbers are written as decimal text. Every occurrence of a
  // placeholder is filled; a placeholder without a value is left as it is;
  // the values themselves are not searched for placeholders.
  template <class... V>
  static std::string replace(const std::string& text, const V&... values) {
    return replaceList(text, {placeholderText(values)...});
  }
  static std::string replaceList(const std::string& text, const std::vector<std::string>& values);

  // Replaces the table with the texts of a JSON file. Returns an error text,
  // empty on success; on error the table is left empty, so every text shows
  // as "TODO" + key instead of the client stopping. Entries whose value is
  // not a text are skipped (and logged).
  static std::string loadFile(const std::string& path);
  static std::string loadText(const std::string& text, const std::string& source = "text");
  // The edition's table: lang/<language>.json in the assets folder
  // (platform::Assets::folder()).
  static std::string loadEdition(const std::string& language = "EN");
  // The file loadEdition reads, for messages.
  static std::string editionFile(const std::string& language);

 private:
  static std::string placeholderText(const std::string& s) { return s; }
  static std::string placeholderText(const char* s) { return s ? s : ""; }
  static std::string placeholderText(std::string_view s) { return std::string(s); }
  static std::string placeholderText(bool b) { return b ? "true" : "false"; }
  static std::string placeholderText(const platform::Json& v);
  template <std::integral N>
  static std::string placeholderText(N n) {
    return std::to_string(n);
  }
  template <std::floating_point N>
  static std::string placeholderText(N n) {
    return formatNumber(static_cast<double>(n));
  }
  static std::string formatNumber(double d);
};

}  // namespace card::config

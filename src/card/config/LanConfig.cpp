/*
 * Keeps one shared table of texts by key and fills numbered placeholders in them. Loading passes
 * from a language code to a path, then to the file's text, then to parsed JSON, and each stage may
 * end with an error text instead. The old table is dropped before a stage's checks, so a failed
 * load also loses the texts loaded earlier.
 */
#include "card/config/LanConfig.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/assets/Assets.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"

namespace card::config {

namespace fs = std::filesystem;

namespace {
constexpr const char* kCategory = "config";
// Tables are small; anything this big is not one.
constexpr std::uintmax_t kMaxTableBytes = 16u << 20;

fs::path assetsFolder() { return platform::Assets::instance().folder(); }

// Edition names are plain codes ("EN"); anything else could leave the folder.
bool isLanguageCode(const std::string& language) {
  if (language.empty() || language.size() > 16) return false;
  for (char c : language) {
    // Neither "." nor "/" passes, so a code like "../EN" is refused before a path is built from
    // it.
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}
}  // namespace

std::string LanConfig::get(const std::string& key) {
  auto it = LAN.find(key);
  // Looking up with find keeps a missing key from being added to the table.
  return it == LAN.end() ? "TODO" + key : it->second;
}

std::string LanConfig::replaceList(const std::string& text, const std::vector<std::string>& values) {
  if (values.empty()) return text;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // A "$" at the end of the text or before anything but a digit is no placeholder and is copied
    // like other characters.
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      // The whole run of digits names the value, so that "$10" is never
      // "$1" followed by "0".
      size_t end = i + 1;
      size_t index = 0;
      bool tooBig = false;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        // Stops the index from growing once it exceeds the number of values, so a long run of
        // digits cannot overflow it. The loop still walks to the end of the run: with two values,
        // "$123" gives 1, then 12, then sets tooBig, and "$123" is copied unchanged.
        if (index > values.size()) tooBig = true;
        if (!tooBig) index = index * 10 + static_cast<size_t>(text[end] - '0');
        ++end;
      }
      if (!tooBig && index < values.size()) {
        out += values[index];
        i = end;
        continue;
      }
      out.append(text, i, end - i);
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::string LanConfig::placeholderText(const platform::Json& v) { return platform::toText(v); }
std::string LanConfig::formatNumber(double d) { return platform::formatNumber(d); }

std::string LanConfig::loadText(const std::string& text, const std::string& source) {
  LAN.clear();
  platform::Json j = platform::parseJson(text);
  if (j.is_discarded()) return "localisation table " + source + " is not valid JSON";
  if (!j.is_object()) return "localisation table " + source + " is not a JSON object of texts";
  // Filled aside and moved into LAN only after the last entry, so LAN stays empty until the whole
  // object has been gone through.
  Table table;
  table.reserve(j.size());
  size_t skipped = 0;
  for (auto& [key, value] : j.items()) {
    if (!value.is_string()) {
      ++skipped;
      continue;
    }
    table[key] = value.get<std::string>();
  }
  if (skipped) {
    platform::Log::warn(kCategory, "localisation table " + source + ": " + std::to_string(skipped) +
                                       " entries are not texts and were skipped");
  }
  LAN = std::move(table);
  return "";
}

std::string LanConfig::loadFile(const std::string& path) {
  LAN.clear();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return "cannot read localisation table " + path;
  auto size = fs::file_size(path, ec);
  if (ec || size > kMaxTableBytes) return "localisation table " + path + " is too large";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read localisation table " + path;
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return "cannot read localisation table " + path;
  return loadText(ss.str(), path);
}

// Does not check the language code; loadEdition does so before it calls this.
std::string LanConfig::editionFile(const std::string& language) {
  return (assetsFolder() / "lang" / (language + ".json")).string();
}

std::string LanConfig::loadEdition(const std::string& language) {
  if (!isLanguageCode(language)) {
    // This path never reaches loadFile, so the table is emptied here to keep the rule that an
    // error leaves no texts.
    LAN.clear();
    return "no localisation table for the language \"" + language + "\"";
  }
  return loadFile(editionFile(language));
}

}  // namespace card::config

#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace demoscripts {

// The demo scripts under scripts/ and the pictures they write. The
// pictures under docs/screenshots are exactly what these scripts write
// (scripts/card-screenshots.sh runs them all), so the docs and the scripts
// are checked against each other here.

// The folder the repository is in.
inline std::filesystem::path sourceDir() {
  return std::filesystem::path(CARD_TEST_DATA_DIR).parent_path().parent_path();
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The file names of scripts/demo*.script, sorted.
inline std::vector<std::string> scriptNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(sourceDir() / "scripts")) {
    const std::string n = e.path().filename().string();
    if (n.rfind("demo", 0) == 0 && e.path().extension() == ".script") names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The prefix every picture and dump of a demo script is written under: the
// folder scripts/run-client.sh lists after a headless run.
inline const std::string kShotPrefix = "screenshots/";

// A script line without its leading and trailing blanks.
inline std::string trimmed(const std::string& line) {
  const size_t a = line.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = line.find_last_not_of(" \t\r");
  return line.substr(a, b - a + 1);
}

// The argument of a "<verb> ARG" line, or "" for another line.
inline std::string argumentOf(const std::string& line, const std::string& verb) {
  const std::string t = trimmed(line);
  if (t.rfind(verb + " ", 0) != 0) return "";
  return trimmed(t.substr(verb.size() + 1));
}

// The pictures a script writes: the FILE of each "screenshot FILE" line, in
// the script's order.
inline std::vector<std::string> screenshotsOf(const std::string& scriptText) {
  std::vector<std::string> files;
  std::istringstream in(scriptText);
  for (std::string line; std::getline(in, line);)
    if (std::string file = argumentOf(line, "screenshot"); !file.empty()) files.push_back(file);
  return files;
}

}  // namespace demoscripts

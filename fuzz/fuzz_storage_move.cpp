// Arbitrary folders, files and links planted where the storage move looks
// (an earlier version's folder in the data home, the new folder, the folder
// the move gathers the entries in, the key files beside them) and beside
// them, then the move of the earlier version's data. No crash; every file's
// bytes are still somewhere after it (it renames, never copies or
// deletes), nothing new appears outside the data home (no link is followed
// out of it), a move that stops or does nothing leaves every file, folder
// and link as it was, and a finished move leaves a plain folder without
// the move's mark. Only a folder of gathered entries that the move marked
// (or an empty one) becomes the storage folder. What it says of a stop is
// one line.
//
// Input: one planting a line, "KIND PATH [REST]": "file PATH TEXT" a file,
// "dir PATH" a folder, "link PATH TARGET" a link to TARGET (a path like
// PATH, there or not), "mark PATH [TEXT]" the move's mark in the folder
// PATH (without TEXT what the move writes there). Paths are below this
// run's folder: "share" is the data home, "outside" a folder beside it;
// "..", "." and absolute paths are not planted.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "StorageFolder.h"
#include "support/Check.h"
#include "support/Parts.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using card::StorageFolder;

// A path of the input below the run's folder, or empty when it would leave
// it.
fs::path below(const fs::path& root, const std::string& path) {
  if (path.empty() || path.size() > 200 || path.front() == '/') return {};
  fs::path out = root;
  for (const fs::path& part : fs::path(path)) {
    if (part.empty() || part == "." || part == "..") return {};
    out /= part;
  }
  return out;
}

std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Everything below a folder, links not followed: each path with what it
// is ("f" and the bytes, "l" and the target, "d").
std::map<std::string, std::string> tree(const fs::path& root) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string name = p.lexically_relative(root).string();
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      out[name] = "l" + fs::read_symlink(p, ec).string();
    } else if (S_ISDIR(st.st_mode)) {
      out[name] = "d";
    } else {
      out[name] = "f" + readAll(p);
    }
  }
  return out;
}

// The bytes of every file and the target of every link, as many times as
// they are there; the move's marks aside (the move writes and removes its
// own).
std::vector<std::string> contents(const std::map<std::string, std::string>& t) {
  std::vector<std::string> out;
  for (const auto& [name, what] : t)
    if (what != "d" && fs::path(name).filename() != StorageFolder::kMovingMark) out.push_back(what);
  std::sort(out.begin(), out.end());
  return out;
}

void plant(const fs::path& root, const std::string& line, const std::string& earlier) {
  const size_t sp = line.find(' ');
  if (sp == std::string::npos) return;
  const std::string kind = line.substr(0, sp);
  const std::string rest = line.substr(sp + 1);
  const size_t sp2 = rest.find(' ');
  const fs::path path = below(root, rest.substr(0, sp2));
  const std::string tail = sp2 == std::string::npos ? "" : rest.substr(sp2 + 1);
  if (path.empty()) return;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (kind == "file") {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << tail;
  } else if (kind == "dir") {
    fs::create_directories(path, ec);
  } else if (kind == "link") {
    const fs::path target = below(root, tail);
    if (!target.empty()) fs::create_symlink(target, path, ec);
  } else if (kind == "mark") {
    fs::create_directories(path, ec);
    std::ofstream(path / StorageFolder::kMovingMark, std::ios::binary | std::ios::trunc)
        << (sp2 == std::string::npos ? earlier + "\n" : tail);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  const fs::path root = fs::path(fuzzsupport::TempFolder::path()) / "move";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root / "share", ec);
  fs::create_directories(root / "outside", ec);
  const std::string earlier = (root / "share" / StorageFolder::kEarlierName).string();
  const std::string folder = (root / "share" / StorageFolder::kName).string();

  const std::vector<std::string> lines =
      fuzzsupport::splitLines(std::string(reinterpret_cast<const char*>(data), size));
  for (size_t n = 0; n < lines.size() && n < 64; ++n) plant(root, lines[n], earlier);

  const auto before = tree(root);
  const StorageFolder::Move move = StorageFolder::moveEarlier(earlier, folder);
  const auto after = tree(root);

  check(!(move.moved && !move.error.empty()));
  check(move.error.find('\n') == std::string::npos);
  // Renamed, never copied nor lost.
  check(contents(before) == contents(after));
  // Nothing goes where a link out of the data home points.
  for (const auto& [name, what] : after)
    if (name.rfind("outside/", 0) == 0) check(before.count(name) == 1);
  if (!move.moved) {
    check(before == after);
  } else {
    // Only a folder of gathered entries that the move marked as its own
    // (or an empty one) becomes the storage folder.
    const std::string aside = "share/" + std::string(StorageFolder::kName) + ".moving";
    if (const auto at = before.find(aside); at != before.end()) {
      check(at->second == "d");
      const auto mark = before.find(aside + "/" + StorageFolder::kMovingMark);
      const auto next = before.upper_bound(aside);
      const bool empty = next == before.end() || next->first.rfind(aside + "/", 0) != 0;
      check(empty || (mark != before.end() && mark->second == "f" + earlier + "\n"));
    }
    struct stat st {};
    check(::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    check(!fs::exists(fs::symlink_status(fs::path(folder) / StorageFolder::kMovingMark)));
    check(!fs::exists(fs::symlink_status(folder + ".moving")));
  }
  fs::remove_all(root, ec);
  return 0;
}

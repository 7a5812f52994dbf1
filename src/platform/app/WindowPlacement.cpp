/*
 * Reads a window placement from JSON, fits it to a screen and writes it back, and also parses a
 * size given as text. load() demands a valid size but lets every other value fall back to its
 * default, so save() may leave out the place and the frame. Numbers are range-checked as long long
 * before they are narrowed to int. fittedTo() changes a copy and leaves the kept placement as it
 * was.
 */
#include "platform/app/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/storage/RegularFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Window positions are kept to what any screen arrangement can have.
constexpr int kMaxPosition = 1 << 16;

bool sizeAllowed(long long v) { return v >= WindowPlacement::kMinSize && v <= WindowPlacement::kMaxSize; }
}  // namespace

std::optional<WindowPlacement> WindowPlacement::load(const std::string& path, std::string& error) {
  // Cleared first, so nullopt with an empty error means that there was simply no file.
  error.clear();
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return std::nullopt;
  ErrorOr<std::string> text = readRegularFile(path, kMaxFileBytes);
  if (!text) {
    error = "cannot read the kept window size " + path + ": " + text.error();
    return std::nullopt;
  }
  // With exceptions off, broken text gives a discarded value. That is no object, so whole() finds
  // nothing in it and the size check below refuses the file.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  auto whole = [&j](const char* key) -> std::optional<long long> {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    // Only JSON integers pass: 960 is taken, 960.0 and "960" are not.
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<long long>();
  };
  const auto w = whole("width"), h = whole("height");
  if (!w || !h || !sizeAllowed(*w) || !sizeAllowed(*h)) {
    error = "the kept window size " + path + " is not one and is ignored";
    return std::nullopt;
  }
  WindowPlacement p;
  p.width = static_cast<int>(*w);
  p.height = static_cast<int>(*h);
  const auto x = whole("x"), y = whole("y");
  // The place is taken as a pair or not at all. The bounds are exclusive (65535 passes, 65536 does
  // not), and negative values are allowed, as a screen may lie left of or above the origin.
  if (x && y && *x > -kMaxPosition && *x<kMaxPosition&& * y> - kMaxPosition && *y < kMaxPosition) {
    p.x = static_cast<int>(*x);
    p.y = static_cast<int>(*y);
  }
  // j is surely an object from here on, since both sizes were found in it.
  if (auto it = j.find("frame"); it != j.end() && it->is_object()) {
    auto side = [&it](const char* key) {
      auto v = it->find(key);
      if (v == it->end() || !v->is_number_integer()) return 0LL;
      const long long n = v->get<long long>();
      // A bad side becomes 0 by itself; the other sides are still used.
      return n >= 0 && n <= kMaxFrameSide ? n : 0LL;
    };
    p.frame = {static_cast<int>(side("top")), static_cast<int>(side("left")), static_cast<int>(side("bottom")),
               static_cast<int>(side("right"))};
  }
  if (auto it = j.find("maximized"); it != j.end() && it->is_boolean()) p.maximized = it->get<bool>();
  if (auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) p.fullscreen = it->get<bool>();
  return p;
}

WindowPlacement WindowPlacement::fittedTo(const Area& usable) const {
  WindowPlacement p = *this;
  // An area without a size says nothing about the screen, so the placement stays as it is.
  if (usable.width <= 0 || usable.height <= 0) return p;
  // The kept place is the frame's corner, so the frame's sides count with
  // the inside; a screen smaller than the smallest window still gets the
  // smallest.
  const int across = frame.left + frame.right, down = frame.top + frame.bottom;
  p.width = std::min(p.width, std::max(usable.width - across, kMinSize));
  p.height = std::min(p.height, std::max(usable.height - down, kMinSize));
  if (p.x && p.y) {
    // On an area from 0 and 1920 wide, a 960 wide inside with 2 of frame has its corner at 958 at
    // most, so a kept x of 1500 becomes 958. The outer max comes last on purpose: a window wider
    // than the area starts at the area's left edge instead of beyond it.
    p.x = std::max(usable.x, std::min(*p.x, usable.x + usable.width - (p.width + across)));
    p.y = std::max(usable.y, std::min(*p.y, usable.y + usable.height - (p.height + down)));
  }
  return p;
}

std::string WindowPlacement::save(const std::string& path) const {
  if (path.empty()) return "no folder to keep the window size in";
  nlohmann::json j = {{"width", width}, {"height", height}, {"maximized", maximized}, {"fullscreen", fullscreen}};
  if (x && y) {
    j["x"] = *x;
    j["y"] = *y;
  }
  if (frame.top || frame.left || frame.bottom || frame.right)
    j["frame"] = {{"top", frame.top}, {"left", frame.left}, {"bottom", frame.bottom}, {"right", frame.right}};
  std::error_code ec;
  const fs::path file(path);
  // A failure here is not looked at, because opening the file below then fails and is reported.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // In the same folder as the real file, so the rename stays within one file system and replaces
  // the old file in one step.
  const std::string aside = path + ".new";
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << "\n";
    // Closed before the check, so that an error in writing out the buffered text is noticed too.
    out.close();
    if (!out) {
      fs::remove(aside, ec);
      return "cannot write " + aside;
    }
  }
  fs::rename(aside, file, ec);
  if (ec) {
    fs::remove(aside, ec);
    return "cannot keep the window size in " + path;
  }
  return "";
}

// "960x640" gives 960 and 640. The outputs are written only after both numbers pass, so on false
// the caller's values are unchanged.
bool WindowPlacement::parseSize(const std::string& text, int& width, int& height) {
  const size_t cross = text.find('x');
  if (cross == std::string::npos || cross == 0 || cross + 1 >= text.size()) return false;
  auto number = [](const std::string& digits, long long& out) {
    // Six digits hold every allowed size and keep stoll from throwing on overflow. A sign, a space
    // or a second 'x' fails the digit check.
    if (digits.empty() || digits.size() > 6) return false;
    for (char c : digits)
      if (c < '0' || c > '9') return false;
    out = std::stoll(digits);
    return true;
  };
  long long w = 0, h = 0;
  if (!number(text.substr(0, cross), w) || !number(text.substr(cross + 1), h)) return false;
  if (!sizeAllowed(w) || !sizeAllowed(h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::string WindowPlacement::defaultPath(const std::string& app) {
  // A relative XDG_CONFIG_HOME counts as unset, as the XDG folders rule says.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/" + app + "/window.json";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/" + app + "/window.json";
  return "";
}

}  // namespace platform

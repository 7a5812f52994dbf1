#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Where the window stood and how big it was when the client last ended,
// kept for the next start in a small JSON file of the user's config folder.
struct WindowPlacement {
  // Sizes a window may take; a kept size outside them is not used.
  static constexpr int kMinSize = 160;
  static constexpr int kMaxSize = 16384;

  // The file is a few lines; anything much bigger is not one, and is not read.
  static constexpr size_t kMaxFileBytes = 4096;

  // A screen's area, in the window system's coordinates.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // The size of the window's inside (what the stage is drawn on).
  int width = 960;
  int height = 640;
  // Where the window's outer top-left corner goes, its frame's where a
  // window manager draws one: that is where the window system places a new
  // window, so a window opens where it was closed. Unset: the window
  // system places it (centred).
  std::optional<int> x, y;
  bool maximized = false;
  // Closed while full screen: it opens full screen again, and width,
  // height, x and y are what it had before, for when it leaves full screen.
  bool fullscreen = false;
  // The frame a window manager drew round the inside when the window was
  // last seen (title bar, borders), in pixels: the whole window, frame and
  // inside, is what must fit on the screen. None without a window manager.
  struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  Frame frame;
  // A frame's side wider than this is not one.
  static constexpr int kMaxFrameSide = 512;

  // The kept placement; nullopt when there is none (no file yet) or the file
  // is not one (error says why: a damaged file is reported, then ignored).
  static std::optional<WindowPlacement> load(const std::string& path, std::string& error);
  // The placement made to fit a screen's usable area: the whole window,
  // its frame included, no bigger than the area and placed inside it (a
  // place that is unset stays unset).
  WindowPlacement fittedTo(const Area& usable) const;
  // Written aside and renamed, so that a crash never leaves half a file;
  // an error text, empty on success. Folders above it are made.
  std::string save(const std::string& path) const;

  // "WIDTHxHEIGHT" (as --window takes it) into width and height; false
  // when the text is not such a size within the bounds.
  static bool parseSize(const std::string& text, int& width, int& height);
  // The file in the user's config folder: $XDG_CONFIG_HOME/<app>/window.json,
  // else ~/.config/<app>/window.json; empty without either.
  static std::string defaultPath(const std::string& app);
};

}  // namespace platform

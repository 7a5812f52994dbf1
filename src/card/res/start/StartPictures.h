#pragma once
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace card::start {

// The pictures of the start-up screens: the loader's splash (portrait), the
// border that fills the screen around the game area, and the logo screen's
// background, logo and tap prompt. A file of the same name in the assets
// folder wins; without one the picture is drawn in code.
class StartPictures {
 public:
  static constexpr const char* SPLASH = "img_splash";
  static constexpr const char* BORDER = "img_border";
  static constexpr const char* LOGO_BACKGROUND = "logoImg_backGround";
  static constexpr const char* LOGO = "logoImg_logo";
  static constexpr const char* PUSH_TEXT = "logoImg_pushTxt";
  // The game's name as the logo shows it: the window's title too.
  static constexpr const char* GAME_NAME = "CARD BATTLE";

  // The border is this big; its middle 960 by 640 is transparent.
  static constexpr int kBorderWidth = 1440;
  static constexpr int kBorderHeight = 960;
  // The icon is drawn this big, then scaled.
  static constexpr double kIconArt = 256;

  // A fresh copy of the picture, owned by the caller; nullptr only when a
  // file of that name exists but cannot be read.
  static std::shared_ptr<platform::BitmapData> get(const std::string& name);
  // The program's icon, size by size pixels: the logo's crossed cards on
  // its shield, square.
  static std::shared_ptr<platform::BitmapData> icon(int size);
  // Registers the drawn pictures in the asset registry unless it has them.
  static void ensureRegistered();
};

}  // namespace card::start

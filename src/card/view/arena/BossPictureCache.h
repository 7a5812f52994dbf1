#pragma once
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace card::arena {

// Where the journey bosses' pictures are kept in the file cache. A picture
// is filed under its folder and a digest of its whole address, so that two
// addresses never share a file (not even two whose last parts agree) and
// nothing of the address becomes a path. Only an address the shared check
// of pictures answers name allows is fetched (PageHosts::pictureAllowed).
// A cached file counts only when it is one whole raw picture of a size the
// cache accepts; a file that is not is removed, so that the picture is
// fetched again.
class BossPictureCache {
 public:
  // The boss pictures of the detail panel, and the figures.
  static constexpr const char* ICON_FOLDER = "gveBossIcon/";
  static constexpr const char* FIGURE_FOLDER = "gveBossFigure/";
  // No boss picture of the game is near this on a side; a bigger download
  // is taken as no picture.
  static constexpr int kMaxSide = 2048;

  // The file cache name of the address in the folder; empty when the
  // address is empty or no digest can be made (the picture is then only
  // fetched, never kept).
  static std::string nameFor(const std::string& folder, const std::string& address);
  // The picture kept under the name, or none (a damaged file is removed).
  static std::shared_ptr<platform::BitmapData> read(const std::string& name);
  // Keeps the picture under the name; a failing save is ignored.
  static void save(const std::string& name, const platform::BitmapData& picture);
  // The downloaded bytes as a picture, or none when they are no picture or
  // a picture larger than kMaxSide on a side.
  static std::shared_ptr<platform::BitmapData> decode(const std::string& bytes);
};

}  // namespace card::arena
